// A fresh library on a fresh in-memory screen, and ways to look at both.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "screen/memory/memory_device.h"
#include "screen/screen.h"
#include "tests/support/fresh_library.h"

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        start_fresh_library();
        screen_row = 0;
        screen_col = 0;
    }
    void TearDown() override { give_back_library(); }

    static void put_screen_cell(int row, int col, uint8_t code, uint8_t attr) {
        video_memory()[(row * 80 + col) * 2] = code;
        video_memory()[(row * 80 + col) * 2 + 1] = attr;
    }

    // Every cell a letter of its row in an attribute of its column, so that a
    // misplaced cell never matches by chance.
    static void paint_pattern() {
        for (int r = 0; r < 25; ++r)
            for (int c = 0; c < 80; ++c) put_screen_cell(r, c, uint8_t('a' + r), uint8_t(1 + c % 15));
    }

    static std::vector<uint8_t> screen_snapshot() {
        return std::vector<uint8_t>(video_memory(), video_memory() + 4000);
    }

    static std::string screen_text(int row, int left, int right) {
        std::string text;
        for (int c = left; c <= right; ++c) text += char(memory_char_at(row, c));
        return text;
    }

    static uint8_t image_char(int row, int col) { return screen_image[(row * 80 + col) * 2]; }
    static uint8_t image_attr(int row, int col) { return screen_image[(row * 80 + col) * 2 + 1]; }

    static bool screen_matches_image() { return std::memcmp(video_memory(), screen_image, 4000) == 0; }

    // Cells whose screen content differs from `before` outside the given
    // rectangle: what an operation wrote where it had no business.
    static int changed_outside(const std::vector<uint8_t>& before, int top, int left, int bottom, int right) {
        int changed = 0;
        for (int r = 0; r < 25; ++r)
            for (int c = 0; c < 80; ++c) {
                if (r >= top && r <= bottom && c >= left && c <= right) continue;
                int i = (r * 80 + c) * 2;
                if (video_memory()[i] != before[i] || video_memory()[i + 1] != before[i + 1]) ++changed;
            }
        return changed;
    }

    // Window whose whole buffer holds one character in one attribute.
    static int16_t filled_window(int16_t top, int16_t left, int16_t bottom, int16_t right, char code,
                                 uint16_t flags = WF_BORDER | WF_VISIBLE) {
        int16_t n = create_window_ex(top, left, bottom, right, nullptr, uint16_t(flags & ~WF_VISIBLE), 0, 0);
        WindowRecord* w = get_window_record(n);
        for (int i = 0; i < w->buffer_rows * w->buffer_cols; ++i) w->buffer[i * 2] = uint8_t(code);
        if (flags & WF_VISIBLE) show_window(n);
        return n;
    }
};

// The library started over a patterned screen, which becomes the background.
class StartedOverPattern : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        paint_pattern();
        start_windows(1);
        background = screen_snapshot();
    }
    std::vector<uint8_t> background;
};
