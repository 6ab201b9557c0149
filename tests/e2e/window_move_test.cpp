// The window move key on a real terminal: in MULESET F2 drags and resizes the
// settings window; in LISTMULE, which switches the move key off, F2 is the
// statistics key.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"

namespace {

const VTermKey KEY_F2 = VTermKey(VTERM_KEY_FUNCTION(2));
const std::string MOVE_TEXT = " Use Arrows to Move Window -- Press End to Change Size -- Return to Quit";
const std::string SIZE_TEXT = " Use Arrows to Change Size -- Press End to Move Window -- Return to Quit";

using Cells = std::vector<std::pair<char32_t, int>>;

Cells snapshot(const TerminalSession& t) {
    Cells cells;
    for (int r = 0; r < t.rows(); r++)
        for (int c = 0; c < t.cols(); c++) cells.emplace_back(t.cell(r, c).ch, pc_attribute_of(t.cell(r, c)));
    return cells;
}

void send_repeated(TerminalSession& t, VTermKey key, int times) {
    for (int i = 0; i < times; i++) t.send_key(key);
}

struct Rect {
    int top, left, bottom, right;
};

// The settings window after the drag: its border at the new place, the
// interior showing what the top-left of the old interior showed, and the
// console text of the start-up around it.
void expect_moved_window(const TerminalSession& t, const Cells& before, Rect moved) {
    const int row_shift = moved.top, col_shift = moved.left;  // it started at 0, 0
    const int border_attr = before[0].second;
    const std::string title = "MULESET  Version 1.8";
    const int title_col = moved.left + 1 + (moved.right - moved.left - 1 - int(title.size())) / 2;
    EXPECT_EQ(t.text(moved.top, title_col, int(title.size())), title);
    int wrong = 0;
    for (int r = 0; r < 25; r++) {
        for (int c = 0; c < 80; c++) {
            const TermCell cell = t.cell(r, c);
            const bool inside = r >= moved.top && r <= moved.bottom && c >= moved.left && c <= moved.right;
            const bool on_rows = r == moved.top || r == moved.bottom;
            const bool on_cols = c == moved.left || c == moved.right;
            std::pair<char32_t, int> want;
            if (!inside) {
                continue;  // the start-up text, checked below
            } else if (on_rows && on_cols) {
                want = {r == moved.top ? (c == moved.left ? U'\u2554' : U'\u2557')
                                       : (c == moved.left ? U'\u255A' : U'\u255D'),
                        border_attr};
            } else if (on_rows) {
                if (r == moved.top && c >= title_col && c < title_col + int(title.size())) continue;
                want = {U'\u2550', border_attr};
            } else if (on_cols) {
                want = {U'\u2551', border_attr};
            } else {
                want = before[size_t((r - row_shift) * 80 + c - col_shift)];
            }
            if (cell.ch != want.first || pc_attribute_of(cell) != want.second) ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0) << t.dump();
    // Around the window only the console text from before the windows shows.
    EXPECT_EQ(t.row_text(0), "MULESET  Version 1.8");
    EXPECT_EQ(t.row_text(1), std::string("Compiled on ") + __DATE__ + ".");
    for (int r = 2; r < 25; r++) {
        if (r >= moved.top && r <= moved.bottom) {
            EXPECT_EQ(t.text(r, 0, moved.left), std::string(size_t(moved.left), ' ')) << "row " << r;
            EXPECT_EQ(t.text(r, moved.right + 1, 79 - moved.right),
                      std::string(size_t(79 - moved.right), ' '))
                << "row " << r;
        } else {
            EXPECT_EQ(t.row_text(r), "") << "row " << r;
        }
    }
}

TEST(ProgramWindowMove, MulesetDragsAndResizesItsSettingsWindowWithF2) {
    TerminalSession t(MULESET_PATH);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    const Cells before = snapshot(t);
    const int cursor_row = t.cursor_row(), cursor_col = t.cursor_col();

    t.send_key(KEY_F2);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    EXPECT_EQ(t.text(24, 3, int(MOVE_TEXT.size())), MOVE_TEXT);
    EXPECT_EQ(t.cell(0, 0).ch, U'\u250C') << "the outline lies over the window";
    EXPECT_EQ(t.cell(23, 79).ch, U'\u2502');
    const Cells outline_at_start = snapshot(t);

    // The window fills the screen: it cannot move until it is smaller.
    for (VTermKey key : {VTERM_KEY_UP, VTERM_KEY_DOWN, VTERM_KEY_LEFT, VTERM_KEY_RIGHT}) t.send_key(key);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    EXPECT_TRUE(snapshot(t) == outline_at_start) << t.dump();

    t.send_key(VTERM_KEY_END);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    EXPECT_EQ(t.text(24, 3, int(SIZE_TEXT.size())), SIZE_TEXT);
    send_repeated(t, VTERM_KEY_UP, 5);
    send_repeated(t, VTERM_KEY_LEFT, 10);
    t.send_key(VTERM_KEY_END);
    send_repeated(t, VTERM_KEY_DOWN, 3);
    send_repeated(t, VTERM_KEY_RIGHT, 4);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    EXPECT_EQ(t.text(24, 3, int(MOVE_TEXT.size())), MOVE_TEXT);
    EXPECT_EQ(t.cell(3, 4).ch, U'\u250C');
    EXPECT_EQ(t.cell(22, 73).ch, U'\u2518');

    t.send_key(VTERM_KEY_ENTER);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    expect_moved_window(t, before, {3, 4, 22, 73});
    EXPECT_TRUE(t.cursor_visible());
    EXPECT_EQ(t.cursor_row(), cursor_row + 3);
    EXPECT_EQ(t.cursor_col(), cursor_col + 4);

    t.send_key(VTERM_KEY_ESCAPE);
    ASSERT_TRUE(t.wait_exit()) << t.failure();
    EXPECT_EQ(t.exit_status(), 1);
    EXPECT_EQ(t.terminal_left_changed(), "");
}

std::string sample_text() {
    std::ifstream in(EXAMPLES_DIR "/sample.lst", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ProgramWindowMove, ListmuleF2ShowsTheStatisticsAndNeverDrags) {
    LaunchOptions options;
    options.args = {"list.lst"};
    options.files = {{"list.lst", sample_text()}};
    TerminalSession t(LISTMULE_PATH, options);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    const Cells before = snapshot(t);

    t.send_key(KEY_F2);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    EXPECT_EQ(t.text(12, 12, 30), "Statistics for Selected files:") << t.dump();
    EXPECT_FALSE(t.row_contains(24, "Use Arrows")) << t.dump();

    t.send_key(KEY_F2);  // an ordinary key inside the statistics too: it closes them
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    EXPECT_TRUE(snapshot(t) == before) << t.dump();

    t.send_key(VTERM_KEY_ESCAPE);
    ASSERT_TRUE(t.wait_exit()) << t.failure();
    EXPECT_EQ(t.exit_status(), 1);
}

}  // namespace
