// The video access layer on the in-memory screen: both copy modes, adapter
// detection, the cursor, scrolling and the bell switch.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "screen/memory/memory_device.h"
#include "screen/platform.h"
#include "screen/video.h"
#include "screen/window.h"

namespace {

class VideoLayer : public ::testing::TestWithParam<int16_t> {
protected:
    void SetUp() override {
        platform_select(memory_device);
        memory_screen_reset();
        vio_mode = GetParam();
    }
    void TearDown() override { vio_mode = VIO_SYNCED; }

    static std::vector<uint8_t> numbered_cells(int count) {
        std::vector<uint8_t> cells;
        for (int i = 0; i < count; ++i) {
            cells.push_back(static_cast<uint8_t>('a' + i % 26));
            cells.push_back(static_cast<uint8_t>(0x10 + i));
        }
        return cells;
    }
};

TEST_P(VideoLayer, ARunContinuesIntoTheNextRow) {
    std::vector<uint8_t> cells = numbered_cells(20);
    write_screen_cells(3, 70, cells.data(), 20);
    for (int i = 0; i < 20; ++i) {
        int row = i < 10 ? 3 : 4;
        int col = i < 10 ? 70 + i : i - 10;
        EXPECT_EQ(memory_char_at(row, col), cells[i * 2]) << i;
        EXPECT_EQ(memory_attr_at(row, col), cells[i * 2 + 1]) << i;
    }
    EXPECT_EQ(memory_char_at(3, 69), ' ');
    EXPECT_EQ(memory_char_at(4, 10), ' ');

    std::vector<uint8_t> back(40, 0);
    read_screen_cells(3, 70, back.data(), 20);
    EXPECT_EQ(back, cells);
}

TEST_P(VideoLayer, ACountOfZeroTransfersNothing) {
    std::vector<uint8_t> cells = numbered_cells(1);
    write_screen_cells(0, 0, cells.data(), 0);
    EXPECT_EQ(memory_char_at(0, 0), ' ');
    uint8_t back[2] = {9, 9};
    read_screen_cells(0, 0, back, 0);
    EXPECT_EQ(back[0], 9);
    EXPECT_EQ(back[1], 9);
}

TEST_P(VideoLayer, AWriteRunningPastTheLastCellKeepsToTheScreen) {
    std::vector<uint8_t> cells = numbered_cells(5);
    write_screen_cells(24, 78, cells.data(), 5);
    EXPECT_EQ(memory_char_at(24, 78), 'a');
    EXPECT_EQ(memory_char_at(24, 79), 'b');
}

INSTANTIATE_TEST_SUITE_P(BothModes, VideoLayer, ::testing::Values(VIO_BLOCK, VIO_SYNCED),
                         [](const ::testing::TestParamInfo<int16_t>& param_info) {
                             return std::string(param_info.param == VIO_BLOCK ? "Block" : "Synced");
                         });

TEST(VideoMode, BlockCopyFollowsScreenColsWhileTheSyncedCopyDoesNot) {
    platform_select(memory_device);
    memory_screen_reset();
    uint8_t cell[2] = {'z', 0x70};
    screen_cols = 40;
    vio_mode = VIO_BLOCK;
    write_screen_cells(1, 0, cell, 1);
    vio_mode = VIO_SYNCED;
    write_screen_cells(1, 1, cell, 1);
    screen_cols = 80;
    EXPECT_EQ(memory_char_at(0, 40), 'z');
    EXPECT_EQ(memory_char_at(1, 1), 'z');
}

TEST(VideoMode, AnInvalidModeEndsTheProgramWithItsMessage) {
    uint8_t cell[2] = {'z', 0x70};
    for (int16_t mode : {int16_t(0), int16_t(3)}) {
        EXPECT_EXIT(
            {
                platform_select(memory_device);
                dup2(STDERR_FILENO, STDOUT_FILENO);  // the message goes to standard output
                vio_mode = mode;
                write_screen_cells(0, 0, cell, 1);
            },
            ::testing::ExitedWithCode(1), "\nTERMINAL ERROR: Invalid Video I/O Mode \\(ZV_VIO\\)\n")
            << mode;
    }
}

struct AdapterCase {
    uint16_t equipment;
    uint8_t ega_info;
    int16_t result;
};

class VideoAdapter : public ::testing::TestWithParam<AdapterCase> {};

TEST_P(VideoAdapter, IsClassifiedFromTheEquipmentWord) {
    platform_select(memory_device);
    memory_screen_reset(GetParam().equipment, GetParam().ega_info);
    EXPECT_EQ(detect_adapter(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Cases, VideoAdapter,
                         ::testing::Values(AdapterCase{0x10, 0, ADAPTER_COLOUR},
                                           AdapterCase{0x20, 0, ADAPTER_COLOUR},
                                           AdapterCase{0x22F, 1, ADAPTER_COLOUR},
                                           AdapterCase{0x30, 1, ADAPTER_MONO},
                                           AdapterCase{0x00, 0, ADAPTER_OWN_BIOS_MONO},
                                           AdapterCase{0x00, 0xFE, ADAPTER_OWN_BIOS_MONO},
                                           AdapterCase{0x00, 1, ADAPTER_OWN_BIOS_COLOUR}),
                         [](const ::testing::TestParamInfo<AdapterCase>& param_info) {
                             char name[32];
                             std::snprintf(name, sizeof name, "equipment_%04X_ega_%02X",
                                           param_info.param.equipment, param_info.param.ega_info);
                             return std::string(name);
                         });

TEST(VideoMonoSchemes, ReplaceEveryColourScheme) {
    int16_t saved[SCHEME_COUNT][SCHEME_ENTRIES];
    std::copy(&colour_schemes[0][0], &colour_schemes[0][0] + SCHEME_COUNT * SCHEME_ENTRIES, &saved[0][0]);
    use_mono_schemes();
    for (int s = 0; s < SCHEME_COUNT; ++s)
        for (int e = 0; e < SCHEME_ENTRIES; ++e) EXPECT_EQ(colour_schemes[s][e], mono_schemes[s][e]);
    std::copy(&saved[0][0], &saved[0][0] + SCHEME_COUNT * SCHEME_ENTRIES, &colour_schemes[0][0]);
}

TEST(VideoCursor, HiddenThenShownAtTheTopLeft) {
    platform_select(memory_device);
    memory_screen_reset();
    hide_cursor();
    EXPECT_EQ(memory_cursor_row(), 25);
    EXPECT_EQ(memory_cursor_col(), 81);
    set_hardware_cursor(0, 0);
    EXPECT_EQ(memory_cursor_row(), 0);
    EXPECT_EQ(memory_cursor_col(), 0);
}

TEST(VideoScroll, BlankingALineUsesTheGivenAttribute) {
    platform_select(memory_device);
    memory_screen_reset();
    video_memory()[(5 * 80 + 3) * 2] = 'q';
    scroll_rect_up(5, 0, 5, 79, 0, 0x1F);
    EXPECT_EQ(memory_char_at(5, 3), ' ');
    EXPECT_EQ(memory_attr_at(5, 79), 0x1F);
    EXPECT_EQ(memory_attr_at(4, 79), 0x07);
}

TEST(VideoBeep, SoundsOnlyWhileEnabled) {
    platform_select(memory_device);
    memory_screen_reset();
    beep();
    beep_enabled = 0;
    beep();
    beep_enabled = 1;
    EXPECT_EQ(memory_bell_count(), 1);
}

}  // namespace
