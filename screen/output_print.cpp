// Strings and characters at the output cursor, in a window or straight on
// the screen.
#include "screen/output.h"

#include "screen/video.h"
#include "screen/window.h"

int16_t cursor_tracking = 1;

namespace {

int16_t default_attr_for_output() {
    if (output_is_direct()) return default_text_attr;
    const WindowRecord* w = get_window_record(current_window);
    return w ? w->text_attr : default_text_attr;
}

// Characters of a string are PC character codes, never negative.
int16_t code_of(char c) { return static_cast<unsigned char>(c); }

void put_string(int16_t window, const char* text, int16_t attr) {
    cursor_tracking = 0;
    window_put_text(window, text, attr);
    cursor_tracking = 1;
}

}  // namespace

void print_at(int16_t row, int16_t col, const char* text) { print_at_attr(row, col, text, -1); }

void print_at_attr(int16_t row, int16_t col, const char* text, int16_t attr) {
    set_cursor(row, col);
    if (attr == -1) attr = default_attr_for_output();
    print_string_attr(text, attr);
}

void print_here(const char* text) {
    if (output_is_direct())
        print_at(screen_row, screen_col, text);
    else if (const WindowRecord* w = get_window_record(current_window))
        print_at(w->cursor_row, w->cursor_col, text);
}

void print_string_attr(const char* text, int16_t attr) {
    if (output_is_direct()) {
        for (const char* p = text; *p; ++p) put_char_attr(code_of(*p), attr);
        return;
    }
    put_string(current_window, text, attr);
    if (const WindowRecord* w = get_window_record(current_window)) set_cursor(w->cursor_row, w->cursor_col);
}

void put_char_attr(int16_t code, int16_t attr) {
    if (output_is_direct()) {
        if (attr == -1) attr = default_text_attr;
        if (screen_row >= 0 && screen_row < IMAGE_ROWS && screen_col >= 0 && screen_col < IMAGE_COLS) {
            const uint8_t cell[CELL_BYTES] = {static_cast<uint8_t>(code), static_cast<uint8_t>(attr)};
            write_screen_cells(screen_row, screen_col, cell, 1);
        }
        step_cursor(4);
        return;
    }
    window_put_char(current_window, code, attr);
    if (const WindowRecord* w = get_window_record(current_window)) {
        screen_row = w->cursor_row;
        screen_col = w->cursor_col;
    }
}

void window_print_at(int16_t window, int16_t row, int16_t col, const char* text) {
    const WindowRecord* w = get_window_record(window);
    int16_t attr = (output_is_direct() || !w) ? default_text_attr : w->text_attr;
    window_print_at_attr(window, row, col, text, attr);
}

void window_print_at_attr(int16_t window, int16_t row, int16_t col, const char* text, int16_t attr) {
    if (set_window_cursor(window, row, col) != 0) return;
    window_print(window, text, attr);
}

void window_print(int16_t window, const char* text, int16_t attr) {
    put_string(window, text, attr);
    update_cursor(current_window);
}

void blank_string(char* text) {
    for (char* p = text; *p; ++p) *p = ' ';
}
