// The windows example on a real terminal: four overlapping windows in colour
// schemes of their own, the top one scrolled by keys with its scroll mark
// following, moved with the move key, and the terminal given back at the end.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "harness.h"

namespace {

constexpr char32_t TOP_LEFT = U'\u2554';
constexpr char32_t MARK = U'\u256C';  // the scroll mark on the left border

struct Title {
    int row, col;
    std::string text;
};

// Each window's title on its top border, its corner and where its text starts.
void expect_windows(const TerminalSession& t) {
    const Title titles[] = {{1, 16, "PLAIN"}, {4, 37, "EXPLODE"}, {8, 57, "DIAGONAL"}, {13, 26, "ROLL"}};
    std::set<int> border_attributes;
    for (const Title& title : titles) {
        SCOPED_TRACE(title.text);
        EXPECT_EQ(t.text(title.row, title.col, int(title.text.size())), title.text) << t.dump();
        border_attributes.insert(pc_attribute_of(t.cell(title.row, title.col)));
    }
    EXPECT_EQ(border_attributes.size(), 4u) << "each window has a scheme of its own";
    EXPECT_EQ(t.cell(1, 2).ch, TOP_LEFT);
    EXPECT_EQ(t.cell(13, 6).ch, TOP_LEFT);
    EXPECT_EQ(t.text(3, 5, 25), "Opens and closes at once.");
}

// The ROLL window with its top-left corner at (top, left) shows list line
// `first` on its first row and its mark on border row `mark`.
void expect_list(const TerminalSession& t, int top, int left, int first, int mark) {
    EXPECT_EQ(t.cell(top, left).ch, TOP_LEFT) << t.dump();
    char line[16];
    std::snprintf(line, sizeof line, "Line %2d of 40", first);
    EXPECT_EQ(t.text(top + 1, left + 2, 13), line) << t.dump();
    for (int row = top + 1; row < top + 9; row++) {
        EXPECT_EQ(t.cell(row, left).ch == MARK, row == top + 1 + mark) << "border row " << row;
    }
}

void press(TerminalSession& t, VTermKey key, int times = 1) {
    for (int i = 0; i < times; i++) t.send_key(key);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
}

TEST(ExampleWindows, OverlapScrollMoveAndClose) {
    TerminalSession t(EXAMPLE_WINDOWS_PATH);
    ASSERT_TRUE(t.wait_text(13, "ROLL")) << t.failure();
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    expect_windows(t);
    expect_list(t, 13, 6, 1, 0);

    press(t, VTERM_KEY_DOWN, 9);  // the view follows the cursor past its last row
    expect_list(t, 13, 6, 10, 1);
    const int bells = t.bell_count();
    press(t, VTERM_KEY_UP, 10);  // back to line 1, and once more is refused
    expect_list(t, 13, 6, 1, 0);
    EXPECT_EQ(t.bell_count(), bells + 1);

    press(t, VTermKey(VTERM_KEY_FUNCTION(2)));
    ASSERT_TRUE(t.wait_text(24, "Use Arrows to Move Window")) << t.failure();
    press(t, VTERM_KEY_UP, 2);
    press(t, VTERM_KEY_LEFT);
    press(t, VTERM_KEY_ENTER);
    expect_list(t, 11, 5, 1, 0);
    EXPECT_EQ(t.row_text(24), "");
    EXPECT_EQ(t.row_text(22), "") << "the old place shows what lay under it";

    t.send_key(VTERM_KEY_ESCAPE);
    ASSERT_TRUE(t.wait_exit()) << t.failure();
    EXPECT_EQ(t.exit_status(), 0);
    EXPECT_EQ(t.terminal_left_changed(), "");
    EXPECT_EQ(t.row_text(0), "Windows example");
    EXPECT_EQ(t.row_text(13), "");
}

}  // namespace
