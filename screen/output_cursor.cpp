// The screen cursor of direct mode, window cursors, and the hardware cursor
// that follows the current window.
#include "screen/output.h"

#include "screen/draw.h"
#include "screen/video.h"
#include "screen/window.h"

int16_t screen_row = 0;
int16_t screen_col = 0;
int16_t direct_output = 0;

namespace {

int16_t border_width(const WindowRecord& w) { return (w.flags & WF_BORDER) ? 1 : 0; }
int16_t interior_rows(const WindowRecord& w) { return w.bottom - w.top - 2 * border_width(w) + 1; }
int16_t interior_cols(const WindowRecord& w) { return w.right - w.left - 2 * border_width(w) + 1; }

// Wraps value into 0..size-1; returns how many whole sizes it moved by.
int16_t wrap_into(int16_t& value, int16_t size) {
    int16_t carry = 0;
    if (value >= size) {
        carry = 1;
        value = static_cast<int16_t>(value % size);
    } else if (value < 0) {
        carry = -1;
        value = static_cast<int16_t>(((value % size) + size) % size);
    }
    return carry;
}

}  // namespace

bool output_is_direct() { return open_count == 0 || direct_output != 0; }

void normalise_window_cursor(WindowRecord& w) {
    if (w.buffer_cols <= 0 || w.buffer_rows <= 0) return;
    w.cursor_row = static_cast<int16_t>(w.cursor_row + wrap_into(w.cursor_col, w.buffer_cols));
    wrap_into(w.cursor_row, w.buffer_rows);
}

bool cursor_keeps_view(const WindowRecord& w, int16_t row, int16_t col) {
    return col >= w.origin_col && col < w.origin_col + interior_cols(w) && row >= w.origin_row &&
           row < w.origin_row + interior_rows(w);
}

bool buffer_cell_on_screen(const WindowRecord& w, int16_t row, int16_t col, int16_t& screen_r,
                           int16_t& screen_c) {
    int16_t r = static_cast<int16_t>(row - w.origin_row);
    int16_t c = static_cast<int16_t>(col - w.origin_col);
    if (r < 0 || c < 0 || r >= interior_rows(w) || c >= interior_cols(w)) return false;
    screen_r = static_cast<int16_t>(w.top + border_width(w) + r);
    screen_c = static_cast<int16_t>(w.left + border_width(w) + c);
    return screen_r >= 0 && screen_r < IMAGE_ROWS && screen_c >= 0 && screen_c < IMAGE_COLS;
}

int16_t keep_cursor_visible(int16_t window) {
    WindowRecord* w = get_window_record(window);
    if (!w) return 0;
    const int16_t width = interior_cols(*w);
    const int16_t height = interior_rows(*w);
    const int16_t step = width >= 8 ? 8 : 1;
    const int16_t old_row = w->origin_row;
    const int16_t old_col = w->origin_col;

    if (w->cursor_col >= w->origin_col + width) {
        if (w->cursor_col < w->buffer_cols - step) {
            int16_t jump = static_cast<int16_t>(w->cursor_col + step - width);
            w->origin_col = jump > 0 ? jump : 0;
        } else {
            // Composition clamps this to the last full view.
            w->origin_col =
                static_cast<int16_t>(width >= 2 ? w->buffer_cols - width + 1 : w->buffer_cols - 1);
        }
    }
    if (w->cursor_col < w->origin_col)
        w->origin_col = w->cursor_col < step ? 0 : static_cast<int16_t>(w->cursor_col - step);
    if (w->cursor_row >= w->origin_row + height)
        w->origin_row = static_cast<int16_t>(w->cursor_row - height + 1);
    if (w->cursor_row < w->origin_row) w->origin_row = w->cursor_row;

    return (w->origin_row != old_row || w->origin_col != old_col) ? 1 : 0;
}

void update_cursor(int16_t window) {
    WindowRecord* w = get_window_record(window);
    if (!w) return;
    normalise_window_cursor(*w);
    if (display_frozen || !(w->flags & WF_VISIBLE)) return;
    if (keep_cursor_visible(window)) {
        recompose_all(window);
        flush_window_down(window);
    }
    const WindowRecord* current = get_window_record(current_window);
    if (current && (current->flags & WF_CURSOR)) {
        set_hardware_cursor(
            current->cursor_row + current->top + border_width(*current) - current->origin_row,
            current->cursor_col + current->left + border_width(*current) - current->origin_col);
    } else {
        hide_cursor();
    }
}

void set_cursor(int16_t row, int16_t col) {
    screen_row = row;
    screen_col = col;
    if (output_is_direct()) {
        set_hardware_cursor(row, col);
        return;
    }
    WindowRecord* w = get_window_record(current_window);
    if (!w) return;
    w->cursor_row = row;
    w->cursor_col = col;
    update_cursor(current_window);
}

int16_t set_window_cursor(int16_t window, int16_t row, int16_t col) {
    WindowRecord* w = get_window_record(window);
    if (!w) return -1;
    w->cursor_row = row;
    w->cursor_col = col;
    update_cursor(window);
    return 0;
}

void place_cursor(int16_t n) {
    if (n <= 0)
        hide_cursor();
    else if (output_is_direct())
        set_hardware_cursor(screen_row, screen_col);
    else
        update_cursor(current_window);
}

namespace {

void step_row(int16_t delta) {
    screen_row = static_cast<int16_t>((screen_row + delta + IMAGE_ROWS) % IMAGE_ROWS);
}

}  // namespace

int16_t step_cursor(int16_t direction) {
    switch (direction) {
    case 1: step_row(-1); break;
    case 2: step_row(1); break;
    case 3:
        if (screen_col == 0) {
            screen_col = IMAGE_COLS - 1;
            step_row(-1);
        } else {
            --screen_col;
        }
        break;
    case 4:
        if (screen_col == IMAGE_COLS - 1) {
            screen_col = 0;
            step_row(1);
        } else {
            ++screen_col;
        }
        break;
    default: return -1;
    }
    set_cursor(screen_row, screen_col);
    return 0;
}
