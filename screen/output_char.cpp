// One character into a window: control codes, insert, word wrap, scrolling,
// and the single-cell screen update.
#include "screen/output.h"

#include <cstring>
#include <vector>

#include "screen/draw.h"
#include "screen/keyboard.h"
#include "screen/video.h"
#include "screen/window.h"

int16_t tab_stops[TAB_STOP_COUNT] = {0,  8,  16, 24,  32,  40,  48,  56,  64,  72,
                                     80, 88, 96, 104, 112, 120, 128, 136, 144, 152};

namespace {

uint8_t* cell_at(WindowRecord& w, int32_t index) { return w.buffer + index * CELL_BYTES; }
int32_t cell_count(const WindowRecord& w) { return int32_t(w.buffer_rows) * w.buffer_cols; }
int32_t cursor_index(const WindowRecord& w) { return int32_t(w.cursor_row) * w.buffer_cols + w.cursor_col; }

bool has(const WindowRecord& w, uint16_t flag) { return (w.flags & flag) != 0; }
int16_t line_start(const WindowRecord& w) { return has(w, WF_MARGINS) ? w.left_margin : 0; }
int16_t line_end(const WindowRecord& w) {
    return has(w, WF_MARGINS) ? w.right_margin : static_cast<int16_t>(w.buffer_cols - 1);
}

// Moves count cells from index from to index to, dropping what falls past the
// end of the buffer.
void move_cells(WindowRecord& w, int32_t from, int32_t to) {
    int32_t count = cell_count(w) - (from > to ? from : to);
    if (count > 0) std::memmove(cell_at(w, to), cell_at(w, from), size_t(count) * CELL_BYTES);
}

void fill_cells(WindowRecord& w, int32_t from, int32_t count) {
    for (int32_t i = from; i < from + count; ++i) {
        cell_at(w, i)[0] = static_cast<uint8_t>(w.fill_char);
        cell_at(w, i)[1] = static_cast<uint8_t>(w.clear_attr);
    }
}

void scroll_buffer_up(WindowRecord& w) {
    move_cells(w, w.buffer_cols, 0);
    fill_cells(w, cell_count(w) - w.buffer_cols, w.buffer_cols);
}

// The row after the cursor's, scrolling the buffer when the cursor is on the
// last row and the window scrolls (the cursor row then moves up with its
// text); without scrolling the row after the last is row 0. Sets scrolled.
int16_t next_row(WindowRecord& w, bool& scrolled) {
    if (w.cursor_row < w.buffer_rows - 1) return static_cast<int16_t>(w.cursor_row + 1);
    if (!has(w, WF_SCROLL)) return 0;
    scroll_buffer_up(w);
    scrolled = true;
    --w.cursor_row;
    return static_cast<int16_t>(w.cursor_row + 1);
}

// Down one row; true when the buffer scrolled.
bool line_down(WindowRecord& w) {
    bool scrolled = false;
    w.cursor_row = next_row(w, scrolled);
    return scrolled;
}

bool advance_cursor(WindowRecord& w) {
    if (w.cursor_col < line_end(w)) {
        ++w.cursor_col;
        return false;
    }
    w.cursor_col = line_start(w);
    return line_down(w);
}

// On the last row of a buffer that cannot scroll it up, the line after the
// cursor's is row 0 and is written over, as plain output does there.
bool continues_at_top(const WindowRecord& w) {
    return w.cursor_row == w.buffer_rows - 1 && (!has(w, WF_SCROLL) || w.buffer_rows == 1);
}

// Carriage return in insert mode: the rest of the buffer from the cursor
// moves to the start of the next row.
void split_line(WindowRecord& w) {
    normalise_window_cursor(w);
    int16_t row = 0;
    if (continues_at_top(w)) {
        const int32_t from = cursor_index(w);
        const int32_t tail = cell_count(w) - from;
        std::vector<uint8_t> saved(cell_at(w, from), cell_at(w, from) + tail * CELL_BYTES);
        fill_cells(w, from, tail);
        if (has(w, WF_SCROLL)) scroll_buffer_up(w);
        const int32_t room = cell_count(w) - line_start(w);
        std::memcpy(cell_at(w, line_start(w)), saved.data(), size_t(tail < room ? tail : room) * CELL_BYTES);
    } else {
        bool scrolled = false;
        row = next_row(w, scrolled);
        const int32_t from = cursor_index(w);
        move_cells(w, from, int32_t(row) * w.buffer_cols + line_start(w));
        fill_cells(w, from, w.buffer_cols - w.cursor_col);
    }
    w.cursor_row = row;
    w.cursor_col = line_start(w);
}

int16_t tab_target(int16_t col) {
    for (int i = 1; i < TAB_STOP_COUNT; ++i)
        if (tab_stops[i] > col) return tab_stops[i];
    return tab_stops[1];
}

bool is_control_char(int16_t code) {
    return code == 9 || code == 10 || code == 13 || code == key_backspace || code == key_left ||
           code == key_right || code == key_up || code == key_down;
}

// Returns the redraw flag.
bool handle_control_char(int16_t window, WindowRecord& w, int16_t code) {
    bool redraw = false;
    if (code == 13) {
        if (has(w, WF_INSERT)) {
            split_line(w);
            redraw = true;
        } else {
            w.cursor_col = line_start(w);
            redraw = line_down(w);
        }
    } else if (code == 10) {
        redraw = line_down(w);
    } else if (code == 9) {
        w.cursor_col = tab_target(w.cursor_col);
    } else if (code == key_backspace || code == key_left) {
        --w.cursor_col;
    } else if (code == key_right) {
        ++w.cursor_col;
    } else if (code == key_up) {
        --w.cursor_row;
    } else if (code == key_down) {
        ++w.cursor_row;
    }
    return keep_cursor_visible(window) || redraw;
}

// The cursor is on the last column of its line and has just received a
// printable character: the word it ends moves whole to the next line.
void wrap_word(WindowRecord& w) {
    const int32_t row_start = int32_t(w.cursor_row) * w.buffer_cols;
    int16_t space = static_cast<int16_t>(w.cursor_col - 1);
    while (space >= line_start(w) && cell_at(w, row_start + space)[0] != ' ') --space;
    if (space < line_start(w)) return;

    const int16_t length = static_cast<int16_t>(w.cursor_col - space);
    const int32_t word = row_start + space + 1;
    std::vector<uint8_t> saved(cell_at(w, word), cell_at(w, word) + length * CELL_BYTES);
    for (int32_t i = word; i < word + length; ++i) cell_at(w, i)[0] = ' ';

    const bool at_top = continues_at_top(w);
    int16_t row = 0;
    if (at_top) {
        if (has(w, WF_SCROLL)) scroll_buffer_up(w);
    } else {
        bool scrolled = false;
        row = next_row(w, scrolled);
    }
    const int32_t to = int32_t(row) * w.buffer_cols + line_start(w);
    if (!at_top) move_cells(w, to, to + length);
    std::memcpy(cell_at(w, to), saved.data(), size_t(length) * CELL_BYTES);
    w.cursor_row = row;
    w.cursor_col = static_cast<int16_t>(line_start(w) + length - 1);
}

// The screen cell that shows the cursor's buffer cell, false when none does
// or a window above covers it. Its image cell takes `cell`.
bool show_in_image(int16_t window, const WindowRecord& w, const uint8_t* cell, int16_t& row, int16_t& col) {
    if (display_frozen || !buffer_cell_on_screen(w, w.cursor_row, w.cursor_col, row, col)) return false;
    if (!cell_is_uncovered(window, row, col)) return false;
    uint8_t* image = screen_image + (row * IMAGE_COLS + col) * CELL_BYTES;
    image[0] = cell[0];
    image[1] = cell[1];
    return true;
}

void show_cell(int16_t window, WindowRecord& w, const uint8_t* cell) {
    int16_t row, col;
    if (show_in_image(window, w, cell, row, col))
        write_screen_cells(row, col, screen_image + (row * IMAGE_COLS + col) * CELL_BYTES, 1);
}

// Returns the redraw flag.
bool put_printable(int16_t window, WindowRecord& w, int16_t code, int16_t attr) {
    bool redraw = false;
    normalise_window_cursor(w);
    uint8_t* cell = cell_at(w, cursor_index(w));
    if (has(w, WF_INSERT)) {
        move_cells(w, cursor_index(w), cursor_index(w) + 1);
        redraw = true;
    }
    cell[0] = static_cast<uint8_t>(code);
    cell[1] = static_cast<uint8_t>(attr);
    if (has(w, WF_VISIBLE)) show_cell(window, w, cell);
    if (has(w, WF_WRAP) && cell[0] != ' ' && w.cursor_col == line_end(w)) {
        wrap_word(w);
        redraw = true;
    }
    return advance_cursor(w) || redraw;
}

// How many characters from the start of `text` window_put_char would do no
// more with than put them into the buffer and show them, one cell after the
// other along the cursor's row: printable ones, without insert, the cursor
// staying in its buffer row, short of the line's end and inside the view,
// the hardware cursor not following.
int16_t plain_run(const WindowRecord& w, const char* text) {
    if (has(w, WF_INSERT) || (has(w, WF_CURSOR) && cursor_tracking) || w.cursor_row < 0 ||
        w.cursor_row >= w.buffer_rows || w.cursor_col < 0 ||
        (has(w, WF_MARGINS) && w.cursor_col < w.left_margin))
        return 0;
    int16_t length = 0;
    for (int16_t col = w.cursor_col; text[length] != '\0'; ++length, ++col) {
        const int16_t code = static_cast<unsigned char>(text[length]);
        if (col >= line_end(w) || col >= w.buffer_cols || !cursor_keeps_view(w, w.cursor_row, col + 1) ||
            (has(w, WF_CONTROL) && is_control_char(code)))
            break;
    }
    return length;
}

// The plain run's cells, as window_put_char leaves them; the cells shown go
// to the screen a row's stretch at a time, in the same order.
void put_plain_run(int16_t window, WindowRecord& w, const char* text, int16_t length, int16_t attr) {
    int16_t span_row = 0, span_col = 0, span_length = 0;
    auto write_span = [&] {
        if (span_length > 0)
            write_screen_cells(span_row, span_col,
                               screen_image + (span_row * IMAGE_COLS + span_col) * CELL_BYTES, span_length);
        span_length = 0;
    };
    for (int16_t i = 0; i < length; ++i, ++w.cursor_col) {
        uint8_t* cell = cell_at(w, cursor_index(w));
        cell[0] = static_cast<uint8_t>(text[i]);
        cell[1] = static_cast<uint8_t>(attr);
        int16_t row, col;
        if (!has(w, WF_VISIBLE) || !show_in_image(window, w, cell, row, col)) continue;
        if (span_length > 0 && (row != span_row || col != span_col + span_length)) write_span();
        if (span_length == 0) {
            span_row = row;
            span_col = col;
        }
        ++span_length;
    }
    write_span();
}

}  // namespace

int16_t window_put_text(int16_t window, const char* text, int16_t attr) {
    while (*text != '\0') {
        WindowRecord* w = get_window_record(window);
        if (!w || !w->buffer) return -1;
        const int16_t run = plain_run(*w, text);
        if (run > 0) {
            put_plain_run(window, *w, text, run, attr == -1 ? w->text_attr : attr);
            text += run;
        } else {
            window_put_char(window, static_cast<unsigned char>(*text++), attr);
        }
    }
    return 0;
}

int16_t window_put_char(int16_t window, int16_t code, int16_t attr) {
    WindowRecord* w = get_window_record(window);
    if (!w || !w->buffer) return -1;
    if (attr == -1) attr = w->text_attr;
    if (has(*w, WF_MARGINS) && w->cursor_col < w->left_margin) {
        w->cursor_col = w->left_margin;
        keep_cursor_visible(window);
    }
    const bool redraw = (has(*w, WF_CONTROL) && is_control_char(code))
                            ? handle_control_char(window, *w, code)
                            : put_printable(window, *w, code, attr);
    if (!has(*w, WF_VISIBLE)) return 0;
    if (keep_cursor_visible(window) || redraw) {
        recompose_all(window);
        flush_window_down(window);
    }
    if (has(*w, WF_CURSOR) && cursor_tracking) update_cursor(current_window);
    return 0;
}
