// Opening and closing effects: whatever the steps, each ends with exactly the
// composed picture on the screen and writes nowhere outside the window.
#include "window_test_fixture.h"

namespace {

using Effects = StartedOverPattern;

struct Shape {
    int16_t top, left, bottom, right;
    uint16_t border;
};

const uint16_t effects[] = {WF_EFFECT_PLAIN, WF_EFFECT_EXPLODE, WF_EFFECT_DIAGONAL, WF_EFFECT_ROLL};

const Shape shapes[] = {
    {10, 10, 24, 69, WF_BORDER},  // 15 x 60
    {4, 5, 6, 64, WF_BORDER},     // 3 x 60
    {0, 0, 24, 79, 0},            // whole screen
    {7, 7, 7, 7, 0},              // one cell
    {3, 0, 3, 79, 0},             // one row
    {0, 40, 24, 40, 0},           // one column
    {12, 30, 13, 31, 0},          // 2 x 2
    {5, 50, 9, 53, WF_BORDER},    // narrow
    {2, 2, 22, 7, WF_BORDER},     // tall and narrow
};

TEST_F(Effects, ShowAndHideEndInThePicture) {
    for (uint16_t effect : effects)
        for (const Shape& s : shapes) {
            SCOPED_TRACE(testing::Message() << "effect " << effect << " at " << s.top << "," << s.left << ","
                                            << s.bottom << "," << s.right);
            int16_t n = filled_window(s.top, s.left, s.bottom, s.right, '#',
                                      uint16_t(WF_VISIBLE | s.border | effect));
            ASSERT_GT(n, 0);
            EXPECT_TRUE(screen_matches_image());
            EXPECT_EQ(changed_outside(background, s.top, s.left, s.bottom, s.right), 0);
            ASSERT_EQ(hide_window(n), 0);
            EXPECT_EQ(screen_snapshot(), background);
            ASSERT_EQ(show_window(n), 0);
            EXPECT_TRUE(screen_matches_image());
            ASSERT_EQ(close_window(n), 0);
            EXPECT_EQ(screen_snapshot(), background);
        }
}

// The screen around the window is made to differ from the image, so that a
// step copying any cell outside the window's rectangle shows.
TEST_F(Effects, StepsWriteOnlyInsideTheWindow) {
    // Held open so that no creation captures the marked screen as background.
    ASSERT_GT(create_window_ex(0, 0, 0, 0, nullptr, 0, 0, 0), 0);
    for (uint16_t effect : effects)
        for (const Shape& s : shapes) {
            SCOPED_TRACE(testing::Message() << "effect " << effect << " at " << s.top << "," << s.left << ","
                                            << s.bottom << "," << s.right);
            int16_t n = filled_window(s.top, s.left, s.bottom, s.right, '#', uint16_t(s.border | effect));
            ASSERT_GT(n, 0);
            for (int r = 0; r < 25; ++r)
                for (int c = 0; c < 80; ++c) put_screen_cell(r, c, '~', 0x5A);
            std::vector<uint8_t> marked = screen_snapshot();
            ASSERT_EQ(show_window(n), 0);
            EXPECT_EQ(changed_outside(marked, s.top, s.left, s.bottom, s.right), 0);
            marked = screen_snapshot();
            ASSERT_EQ(close_window(n), 0);
            EXPECT_EQ(changed_outside(marked, s.top, s.left, s.bottom, s.right), 0);
        }
}

TEST_F(Effects, ClosingOverAnotherWindowUncoversIt) {
    for (uint16_t effect : effects) {
        SCOPED_TRACE(effect);
        int16_t low = filled_window(2, 2, 20, 70, 'L');
        std::vector<uint8_t> with_low = screen_snapshot();
        int16_t high = filled_window(6, 10, 16, 60, 'H', uint16_t(WF_BORDER | WF_VISIBLE | effect));
        EXPECT_TRUE(screen_matches_image());
        close_window(high);
        EXPECT_EQ(screen_snapshot(), with_low);
        close_window(low);
    }
}

struct FrozenCase {
    uint16_t effect;
    bool reaches_screen;
};

// Only the plain copies honour the frozen display; the animated steps write anyway.
TEST_F(Effects, AnimatedStepsIgnoreTheFrozenDisplay) {
    const FrozenCase cases[] = {{WF_EFFECT_PLAIN, false}, {WF_EFFECT_EXPLODE, true}, {WF_EFFECT_ROLL, true}};
    for (const FrozenCase& c : cases) {
        SCOPED_TRACE(c.effect);
        freeze_display();
        int16_t n = filled_window(5, 5, 10, 30, '#', uint16_t(WF_VISIBLE | c.effect));
        EXPECT_EQ(memory_char_at(7, 10) == '#', c.reaches_screen);
        close_window(n);
        thaw_display();
        EXPECT_EQ(screen_snapshot(), background);
    }
}

TEST_F(Effects, DiagonalFramesStayOffTheImage) {
    freeze_display();
    int16_t n = filled_window(5, 5, 12, 30, '#', uint16_t(WF_VISIBLE | WF_EFFECT_DIAGONAL));
    // The last frame drawn is still on the screen; the image holds the window.
    EXPECT_EQ(memory_char_at(5, 5), 0xDA);
    EXPECT_EQ(image_char(5, 5), '#');
    EXPECT_EQ(image_char(5, 6), '#');
    thaw_display();
    EXPECT_TRUE(screen_matches_image());
    close_window(n);
}

}  // namespace
