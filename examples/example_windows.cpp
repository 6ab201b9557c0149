// Overlapping windows, each opened and closed with one of the four effects,
// in colour schemes of their own. The top window's buffer is longer than the
// window, so its border carries scroll marks; Up and Down scroll it, F2
// drags or sizes it, Esc closes the windows one by one.
#include <cstdio>

#include "screen/screen.h"

namespace {

struct Pane {
    int16_t top, left, bottom, right;
    const char* title;
    uint16_t effect;
    const char* text;
};

const Pane panes[] = {
    {1, 2, 8, 34, "PLAIN", WF_EFFECT_PLAIN, "Opens and closes at once."},
    {4, 24, 12, 56, "EXPLODE", WF_EFFECT_EXPLODE, "Grows from its centre."},
    {8, 44, 16, 77, "DIAGONAL", WF_EFFECT_DIAGONAL, "Drawn corner to corner."},
};

constexpr int16_t LIST_ROWS = 40;

int16_t open_pane(const Pane& pane) {
    int16_t window = create_window_ex(pane.top, pane.left, pane.bottom, pane.right, pane.title,
                                      WF_BORDER | WF_VISIBLE | pane.effect, 0, 0);
    print_at(1, 2, pane.text);
    return window;
}

// The top window: a roll effect, and forty numbered lines in a buffer of
// forty rows behind a view of eight.
int16_t open_list() {
    int16_t window = create_window_ex(13, 6, 22, 50, "ROLL",
                                      WF_BORDER | WF_VISIBLE | WF_SCROLLBARS | WF_EFFECT_ROLL, LIST_ROWS, 0);
    for (int16_t row = 0; row < LIST_ROWS; row++) {
        char line[48];
        std::snprintf(line, sizeof line, "Line %2d of %d: Up/Down scroll, F2 moves", row + 1, LIST_ROWS);
        print_at(row, 1, line);
    }
    set_window_cursor(window, 0, 0);
    update_cursor(window);
    return window;
}

// Moves the view one row: the cursor goes just past the edge and the window
// follows it.
void scroll_list(int16_t window, int16_t& top, int16_t step) {
    const int16_t rows = window_interior_rows(window);
    if (top + step < 0 || top + step + rows > LIST_ROWS) {
        beep();
        return;
    }
    top += step;
    set_window_cursor(window, step < 0 ? top : top + rows - 1, 0);
    update_cursor(window);
}

}  // namespace

int main() {
    console_write("Windows example\n");
    start_windows(1);
    int16_t windows[4];
    int16_t count = 0;
    for (const Pane& pane : panes) windows[count++] = open_pane(pane);
    const int16_t list = windows[count++] = open_list();
    int16_t top = 0;
    for (int16_t key = get_key(); key != KC_ESC; key = get_key()) {
        if (key == KC_DOWN || key == KC_UP)
            scroll_list(list, top, key == KC_DOWN ? 1 : -1);
        else
            beep();
    }
    while (count > 0) close_window(windows[--count]);
    end_windows(1);
    return 0;
}
