// WF_OPEN is the table's own record of an open window: flags given by a
// caller can never make the counts and the stacking order disagree with it.
#include "window_test_fixture.h"

#include "screen/output.h"

namespace {

using WindowFlags = StartedOverPattern;

// Flags in which a caller claims that a window is already open. The tests pass them when creating
// a window and when defining a record, and later store the same bits through the flags accessor.
// Each time open_count, stacked_count and stacking_order must follow the real opening, showing and
// closing, and not the bit that was passed in.
constexpr uint16_t ASKED_OPEN = WF_OPEN | WF_BORDER | WF_VISIBLE;

TEST_F(WindowFlags, CreationAskedToOpenOpensAndDraws) {
    const int16_t n = create_window_ex(2, 2, 6, 30, nullptr, ASKED_OPEN, 0, 0);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(open_count, 1);
    EXPECT_EQ(stacked_count, 1);
    EXPECT_EQ(stacking_order[1], n);
    EXPECT_EQ(memory_char_at(2, 2), 0xC9) << "its border is drawn";
    window_print_at(n, 0, 0, "seen");
    // Text at the window's row 0, column 0 appears at screen row 3, column 3, one cell inside the
    // border.
    EXPECT_EQ(screen_text(3, 3, 6), "seen");
}

TEST_F(WindowFlags, CountsNeverGoBelowZeroAfterClosingSuchWindows) {
    // The faulting run: two such windows, both closed, then one more.
    const int16_t a = create_window_ex(2, 2, 6, 30, nullptr, ASKED_OPEN, 0, 0);
    const int16_t b = create_window_ex(10, 2, 14, 30, nullptr, ASKED_OPEN, 0, 0);
    ASSERT_EQ(close_window(a), 0);
    ASSERT_EQ(close_window(b), 0);
    EXPECT_EQ(open_count, 0);
    EXPECT_EQ(stacked_count, 0);
    EXPECT_EQ(close_window(a), -1) << "a closed window is closed once";
    EXPECT_EQ(open_count, 0);

    // Counts that had dropped below zero would give this window a wrong place in stacking_order,
    // so its count, its place and its output are checked together.
    const int16_t c = create_window(4, 40, 8, 70, nullptr);
    EXPECT_EQ(open_count, 1);
    EXPECT_EQ(stacked_count, 1);
    EXPECT_EQ(stacking_order[1], c);
    window_print_at(c, 0, 0, "printed");
    EXPECT_EQ(screen_text(5, 41, 47), "printed") << "output still reaches the screen";
}

TEST_F(WindowFlags, DefinedRecordIsNotOpenUntilOpened) {
    ASSERT_EQ(init_window_record(7, ASKED_OPEN, 2, 2, 6, 30, ' ', 7, 7, 7, 7, 7, 7, nullptr, 0, 0), 0);
    // Defining fills the slot but leaves it closed, and get_window_record hands out open windows
    // only.
    EXPECT_EQ(get_window_record(7), nullptr);
    EXPECT_EQ(open_count, 0);
    ASSERT_EQ(open_window(7), 0);
    EXPECT_EQ(open_count, 1);
    EXPECT_EQ(stacked_count, 1);
}

TEST_F(WindowFlags, WindowMadeVisibleByHandLeavesTheStackAlone) {
    const int16_t hidden = create_window_ex(2, 2, 6, 30, nullptr, WF_BORDER, 0, 0);
    const int16_t shown = create_window(10, 2, 14, 30, nullptr);
    uint16_t flags = WF_OPEN | WF_BORDER | WF_VISIBLE;
    // Storing WF_VISIBLE through the accessor does not stack the window. Closing it must therefore
    // not take one off stacked_count, or the place of the window that is really shown would be
    // lost.
    ASSERT_EQ(access_window_flags(hidden, &flags, WINDOW_ACCESS_SET), 0);
    ASSERT_EQ(close_window(hidden), 0);
    EXPECT_EQ(stacked_count, 1);
    EXPECT_EQ(stacking_order[1], shown);
    ASSERT_EQ(close_window(shown), 0);
    EXPECT_EQ(stacked_count, 0);
    EXPECT_EQ(open_count, 0);
}

// Flag words a program may write from a literal, none of them with WF_OPEN
// (and one with every bit): set mode keeps the window open whatever it gets.
// Those without WF_VISIBLE come last, since they leave the window's picture.
constexpr uint16_t written_flag_words[] = {
    WF_BORDER | WF_VISIBLE | WF_CURSOR, WF_BORDER | WF_VISIBLE | WF_SCROLLBARS, WF_VISIBLE, 0xFFFE, 0xFFFF, 0,
};

TEST_F(WindowFlags, FlagsSetFromALiteralKeepTheWindowOpen) {
    for (uint16_t written : written_flag_words) {
        SCOPED_TRACE(written);
        // More windows, one after another, than the stacking order has places.
        for (int round = 0; round < 60; ++round) {
            const int16_t n = create_window(2, 2, 6, 30, nullptr);
            ASSERT_EQ(n, 1) << "the number comes back each round";
            uint16_t flags = written;
            ASSERT_EQ(access_window_flags(n, &flags, WINDOW_ACCESS_SET), 0);
            ASSERT_EQ(access_window_flags(n, &flags, WINDOW_ACCESS_GET), 0);
            EXPECT_EQ(flags, written | WF_OPEN);
            ASSERT_EQ(close_window(n), 0);
            ASSERT_EQ(open_count, 0);
            ASSERT_EQ(stacked_count, 0);
        }
        // A window hidden through its flags is not drawn again, nor taken off.
        if (written & WF_VISIBLE) {
            EXPECT_EQ(screen_snapshot(), background) << "every window left the screen";
        }
    }
}

TEST_F(WindowFlags, HiddenWindowMadeVisibleByHandIsStackedWhenSelected) {
    const int16_t shown = create_window(10, 2, 14, 30, nullptr);
    const int16_t hidden = create_window_ex(2, 2, 6, 30, nullptr, WF_BORDER, 0, 0);
    uint16_t flags = WF_BORDER | WF_VISIBLE;
    ASSERT_EQ(access_window_flags(hidden, &flags, WINDOW_ACCESS_SET), 0);
    select_window(shown);
    ASSERT_EQ(select_window(hidden), shown);
    ASSERT_EQ(stacked_count, 2);
    EXPECT_EQ(stacking_order[1], shown) << "the window below keeps its place";
    EXPECT_EQ(stacking_order[2], hidden);
    EXPECT_EQ(memory_char_at(2, 2), 0xC9) << "and it is drawn";
    ASSERT_EQ(close_window(hidden), 0);
    ASSERT_EQ(close_window(shown), 0);
    EXPECT_EQ(stacked_count, 0);
    EXPECT_EQ(screen_snapshot(), background);
}

}  // namespace
