// The mouse on the page: the wheel as moves of the highlight, a click to
// put it on a line, a double click to mark that line too.
#include "screen/screen.h"
#include "selector/browse/browse.h"
#include "selector/browse/page.h"

namespace {

constexpr int WHEEL_LINES = 3;

// Puts the highlight on the line shown on the page row of the mouse, without
// redrawing; false when the mouse is not on a line of the page.
bool highlight_mouse_row() {
    if (mouse_row < 0 || mouse_row > LAST_PAGE_ROW || mouse_col >= IMAGE_COLS) return false;
    LineNode* line = current_line;
    int16_t row = page_row;
    for (; row < mouse_row && line->next != nullptr; ++row) line = line->next;
    for (; row > mouse_row && line->prev != nullptr; --row) line = line->prev;
    if (row != mouse_row) return false;
    current_line = line;
    page_row = row;
    return true;
}

// A wheel notch stops quietly at either end of the list.
void wheel(bool towards_end) {
    for (int i = 0; i < WHEEL_LINES; ++i) {
        if (towards_end ? current_line->next == nullptr : current_line->prev == nullptr) return;
        towards_end ? move_down() : move_up();
    }
}

}  // namespace

void follow_mouse(int16_t key) {
    switch (key) {
    case KC_MOUSE_WHEEL_UP: return wheel(false);
    case KC_MOUSE_WHEEL_DOWN: return wheel(true);
    case KC_MOUSE_CLICK: highlight_mouse_row(); return;
    case KC_MOUSE_DOUBLE_CLICK:
        if (highlight_mouse_row()) toggle_mark();
        return;
    default: return;
    }
}
