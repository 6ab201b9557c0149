// The screen library on a real terminal: a bordered window with a title shows
// the right glyphs and colours, and the terminal is given back afterwards.
#include <gtest/gtest.h>

#include "harness.h"

namespace {

struct Glyph {
    int row, col;
    char32_t ch;
    int attribute;
};

// Window 1 at rows 5-15, columns 10-50: colour scheme 1, double border.
void expect_window(const TerminalSession& t, int border, int text) {
    const Glyph glyphs[] = {
        {5, 10, U'\u2554', border},  {5, 50, U'\u2557', border},  {15, 10, U'\u255A', border},
        {15, 50, U'\u255D', border}, {5, 11, U'\u2550', border},  {15, 49, U'\u2550', border},
        {6, 10, U'\u2551', border},  {14, 50, U'\u2551', border}, {5, 27, U'E', border},
        {5, 33, U'E', border},       {5, 26, U'\u2550', border},  {5, 34, U'\u2550', border},
        {6, 11, U' ', text},         {14, 49, U' ', text},        {8, 14, U'P', text},
    };
    for (const Glyph& g : glyphs) {
        SCOPED_TRACE(std::to_string(g.row) + "," + std::to_string(g.col));
        TermCell cell = t.cell(g.row, g.col);
        EXPECT_EQ(cell.ch, g.ch);
        EXPECT_EQ(pc_attribute_of(cell), g.attribute);
    }
    EXPECT_EQ(t.text(5, 27, 7), "EXAMPLE");
    EXPECT_EQ(t.text(8, 14, 13), "Press any key");
    EXPECT_EQ(t.text(0, 0, 14), "Window example");
    EXPECT_EQ(t.cursor_row(), 8);
    EXPECT_EQ(t.cursor_col(), 27);
    EXPECT_TRUE(t.cursor_visible());
}

void expect_terminal_given_back(TerminalSession& t) {
    t.send_key(VTERM_KEY_ENTER);
    ASSERT_TRUE(t.wait_exit()) << t.failure();
    EXPECT_EQ(t.exit_status(), 0);
    EXPECT_EQ(t.terminal_left_changed(), "");
    EXPECT_EQ(t.row_text(0), "Window example");
    EXPECT_EQ(t.row_text(5), "");
}

TEST(ExampleWindow, ShowsABorderedWindowInColourAndRestoresTheTerminal) {
    TerminalSession t(EXAMPLE_WINDOW_PATH);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    EXPECT_TRUE(t.alternate_screen());
    expect_window(t, 0x70, 0x1E);
    expect_terminal_given_back(t);
}

TEST(ExampleWindow, ShowsTheMonochromeAttributesUnderNoColor) {
    LaunchOptions options;
    options.no_color = true;
    TerminalSession t(EXAMPLE_WINDOW_PATH, options);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    expect_window(t, 0x0F, 0x07);
    expect_terminal_given_back(t);
}

}  // namespace
