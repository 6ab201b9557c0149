// The mouse on the browse screen: the wheel, a click on a list row, a double
// click that marks; elsewhere mouse events do nothing.
#include "tests/selector/listmule_run_fixture.h"

namespace {

struct MouseStep {
    int key;  // a KC_MOUSE_ code, or a key
    int row, col;
};

class BrowseMouse : public ListMuleRun {
protected:
    // Runs on a list of `lines` with the steps, then the input runs out.
    void run_steps(int lines, const std::vector<MouseStep>& steps) {
        for (const MouseStep& step : steps) {
            if (is_mouse_key(static_cast<int16_t>(step.key)))
                memory_feed_mouse(step.key, step.row, step.col);
            else
                memory_feed_key(step.key);
        }
        ASSERT_EQ(run(numbered_list(lines), {}), 1);
    }
};

TEST_F(BrowseMouse, MovesMarksAndIgnoresWhatIsNotOnALine) {
    const struct {
        const char* name;
        int lines;
        std::vector<MouseStep> steps;
        int current, row, count;
    } cases[] = {
        {"wheel down three lines a notch",
         50,
         {{KC_MOUSE_WHEEL_DOWN, 5, 5}, {KC_MOUSE_WHEEL_DOWN, 5, 5}},
         7,
         6,
         0},
        {"wheel past the page edge scrolls", 50, std::vector<MouseStep>(9, {KC_MOUSE_WHEEL_DOWN, 0, 0}), 28,
         23, 0},
        {"wheel up", 50, {{KC_MOUSE_WHEEL_DOWN, 0, 0}, {KC_MOUSE_WHEEL_UP, 0, 0}}, 1, 0, 0},
        {"wheel stops at the end", 5, {{KC_MOUSE_WHEEL_DOWN, 0, 0}, {KC_MOUSE_WHEEL_DOWN, 0, 0}}, 5, 4, 0},
        {"click on a row", 50, {{KC_MOUSE_CLICK, 17, 40}}, 18, 17, 0},
        {"click above the highlight", 50, {{KC_MOUSE_CLICK, 20, 0}, {KC_MOUSE_CLICK, 2, 79}}, 3, 2, 0},
        {"click below the last line", 3, {{KC_MOUSE_CLICK, 10, 5}}, 1, 0, 0},
        {"click on the status line", 50, {{KC_MOUSE_CLICK, 24, 5}}, 1, 0, 0},
        {"click right of the screen", 50, {{KC_MOUSE_CLICK, 5, 80}}, 1, 0, 0},
        {"double click marks", 50, {{KC_MOUSE_CLICK, 4, 3}, {KC_MOUSE_DOUBLE_CLICK, 4, 3}}, 5, 4, 1},
        {"double click again unmarks",
         50,
         {{KC_MOUSE_DOUBLE_CLICK, 4, 3}, {KC_MOUSE_DOUBLE_CLICK, 4, 3}},
         5,
         4,
         0},
        {"double click off the lines", 3, {{KC_MOUSE_DOUBLE_CLICK, 9, 3}}, 1, 0, 0},
        {"nothing in the help window",
         50,
         {{KC_F1, 0, 0}, {KC_MOUSE_CLICK, 9, 9}, {KC_MOUSE_WHEEL_DOWN, 9, 9}, {'x', 0, 0}},
         1,
         0,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        snapshots().clear();
        memory_screen_reset();
        run_steps(c.lines, c.steps);
        const Snapshot& s = last();
        EXPECT_EQ(number_of(s.current), c.current);
        EXPECT_EQ(s.page_row, c.row);
        EXPECT_EQ(s.cursor_row, c.row);
        EXPECT_EQ(s.count, c.count);
        EXPECT_EQ(s.ch(c.row, 0), c.count ? 0xFB : ' ');
        EXPECT_EQ(line_number(s, c.row), c.current) << "the page shows the line on its row";
        EXPECT_EQ(s.bells, 0);
        discard_line_list();
    }
}

}  // namespace
