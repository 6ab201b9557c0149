// The in-memory device: emulated BIOS scrolling, the console mirror and the
// scripted keyboard that every in-process test relies on.
#include <gtest/gtest.h>

#include <string>

#include "screen/memory/memory_device.h"
#include "screen/platform.h"
#include "tests/support/test_name.h"

namespace {

class MemoryDevice : public ::testing::Test {
protected:
    void SetUp() override {
        platform_select(memory_device);
        memory_screen_reset();
    }

    // Row r filled with the letter 'A' + r in attribute r + 1.
    static void fill_rows() {
        for (int r = 0; r < 25; ++r)
            for (int c = 0; c < 80; ++c) {
                video_memory()[(r * 80 + c) * 2] = static_cast<uint8_t>('A' + r);
                video_memory()[(r * 80 + c) * 2 + 1] = static_cast<uint8_t>(r + 1);
            }
    }

    static std::string row_text(int row, int left, int right) {
        std::string text;
        for (int c = left; c <= right; ++c) text += static_cast<char>(memory_char_at(row, c));
        return text;
    }
};

TEST_F(MemoryDevice, ResetBlanksTheScreenAndSetsTheAdapter) {
    video_memory()[0] = 'X';
    platform_set_cursor(5, 6);
    platform_bell();
    memory_screen_reset(0x30, 1);
    EXPECT_EQ(memory_char_at(0, 0), ' ');
    EXPECT_EQ(memory_attr_at(24, 79), 0x07);
    EXPECT_EQ(memory_cursor_row(), 0);
    EXPECT_EQ(memory_cursor_col(), 0);
    EXPECT_EQ(memory_bell_count(), 0);
    EXPECT_EQ(platform_equipment_word(), 0x30);
    EXPECT_EQ(platform_ega_info_byte(), 1);
}

TEST_F(MemoryDevice, StatusPortBitZeroToggles) {
    uint8_t first = platform_read_status_port(0x3DA) & 1;
    EXPECT_NE(platform_read_status_port(0x3DA) & 1, first);
    EXPECT_EQ(platform_read_status_port(0x3DA) & 1, first);
}

struct ScrollCase {
    const char* name;
    bool up;
    int lines;
    // Expected first letters of rows 2..6 in columns 10..20 afterwards; '.'
    // is a blank in the fill attribute.
    const char* band;
};

class BiosScroll : public MemoryDevice, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(BiosScroll, MovesOnlyTheRectangleAndBlanksWhatItVacates) {
    const ScrollCase& sc = GetParam();
    fill_rows();
    if (sc.up)
        platform_scroll_up(2, 10, 6, 20, sc.lines, 0x1E);
    else
        platform_scroll_down(2, 10, 6, 20, sc.lines, 0x1E);
    for (int i = 0; i < 5; ++i) {
        int row = 2 + i;
        char want = sc.band[i];
        for (int c = 10; c <= 20; ++c) {
            SCOPED_TRACE(std::string(sc.name) + " row " + std::to_string(row) + " col " + std::to_string(c));
            if (want == '.') {
                EXPECT_EQ(memory_char_at(row, c), ' ');
                EXPECT_EQ(memory_attr_at(row, c), 0x1E);
            } else {
                EXPECT_EQ(memory_char_at(row, c), want);
                EXPECT_EQ(memory_attr_at(row, c), want - 'A' + 1);
            }
        }
        // Cells beside the rectangle keep their own row's contents.
        EXPECT_EQ(memory_char_at(row, 9), 'A' + row);
        EXPECT_EQ(memory_char_at(row, 21), 'A' + row);
    }
    EXPECT_EQ(memory_char_at(1, 15), 'B');
    EXPECT_EQ(memory_char_at(7, 15), 'H');
}

INSTANTIATE_TEST_SUITE_P(Cases, BiosScroll,
                         ::testing::Values(ScrollCase{"up1", true, 1, "DEFG."},
                                           ScrollCase{"up2", true, 2, "EFG.."},
                                           ScrollCase{"up0 blanks", true, 0, "....."},
                                           ScrollCase{"up beyond height blanks", true, 9, "....."},
                                           ScrollCase{"down1", false, 1, ".CDEF"},
                                           ScrollCase{"down3", false, 3, "...CD"},
                                           ScrollCase{"down0 blanks", false, 0, "....."}),
                         [](const ::testing::TestParamInfo<ScrollCase>& param_info) {
                             return test_name_of(param_info.param.name);
                         });

TEST_F(MemoryDevice, ScrollOfARectangleReachingPastTheScreenStaysInside) {
    fill_rows();
    platform_scroll_up(20, 70, 30, 90, 1, 0x07);
    EXPECT_EQ(memory_char_at(20, 75), 'V');
    EXPECT_EQ(memory_char_at(24, 79), ' ');
    EXPECT_EQ(memory_char_at(24, 69), 'Y');
}

TEST_F(MemoryDevice, ConsoleOutputIsMirroredAtTheCursorKeepingAttributes) {
    video_memory()[(1 * 80 + 2) * 2 + 1] = 0x4F;
    platform_set_cursor(1, 0);
    testing::internal::CaptureStdout();
    console_printf("ab%s\r\nxy\tz", "c");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "abc\r\nxy\tz");
    EXPECT_EQ(row_text(1, 0, 3), "abc ");
    EXPECT_EQ(memory_attr_at(1, 2), 0x4F);
    EXPECT_EQ(row_text(2, 0, 8), "xy      z");
    EXPECT_EQ(memory_cursor_row(), 2);
    EXPECT_EQ(memory_cursor_col(), 9);
}

TEST_F(MemoryDevice, ConsoleOutputWrapsAtTheRightEdgeAndScrollsAtTheBottom) {
    fill_rows();
    platform_set_cursor(24, 78);
    testing::internal::CaptureStdout();
    console_write("123\n");
    testing::internal::GetCapturedStdout();
    // "12" ended row 24, which scrolled up to row 23; "3" then began the
    // new bottom row, and the line feed scrolled once more.
    EXPECT_EQ(row_text(22, 78, 79), "12");
    EXPECT_EQ(row_text(23, 0, 1), "3 ");
    EXPECT_EQ(row_text(24, 0, 79), std::string(80, ' '));
    EXPECT_EQ(memory_char_at(0, 0), 'C');
    EXPECT_EQ(memory_cursor_row(), 24);
    EXPECT_EQ(memory_cursor_col(), 0);
}

TEST_F(MemoryDevice, ConsoleOutputAtTheParkedCursorStaysOnTheScreen) {
    platform_set_cursor(25, 81);
    testing::internal::CaptureStdout();
    console_write("x");
    testing::internal::GetCapturedStdout();
    // Written in the last cell, which then scrolled the screen.
    EXPECT_EQ(memory_char_at(23, 79), 'x');
    EXPECT_EQ(memory_cursor_row(), 24);
    EXPECT_EQ(memory_cursor_col(), 0);
}

TEST_F(MemoryDevice, FedKeysComeOutAsConsoleCharactersThenEscapeForever) {
    int chars[] = {'a', 0, 0x3B};
    memory_feed_chars(chars, 3);
    memory_feed_key(13);
    memory_feed_key(256 + 0x48);
    EXPECT_EQ(memory_chars_left(), 6);
    int expected[] = {'a', 0, 0x3B, 13, 0, 0x48};
    for (int want : expected) {
        EXPECT_NE(console_char_waiting(), 0);
        EXPECT_EQ(console_read_char(), want);
    }
    EXPECT_EQ(console_char_waiting(), 0);
    EXPECT_NE(console_wait_char(10), 0);
    EXPECT_EQ(console_read_char(), 27);
    EXPECT_EQ(console_read_char(), 27);
}

TEST_F(MemoryDevice, ResetDropsInputThatWasNotRead) {
    memory_feed_key('q');
    memory_screen_reset();
    EXPECT_EQ(memory_chars_left(), 0);
    EXPECT_EQ(console_read_char(), 27);
}

TEST_F(MemoryDevice, CursorAndBellAreRecorded) {
    platform_set_cursor(25, 81);
    EXPECT_EQ(memory_cursor_row(), 25);
    EXPECT_EQ(memory_cursor_col(), 81);
    platform_bell();
    platform_bell();
    EXPECT_EQ(memory_bell_count(), 2);
}

}  // namespace
