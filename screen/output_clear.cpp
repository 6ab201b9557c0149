// Clearing windows, lines and the screen, and recolouring a run of cells.
#include "screen/output.h"

#include "screen/draw.h"
#include "screen/video.h"
#include "screen/window.h"

namespace {

// Blanks or recolours cells by changing a window's own buffer first and redrawing from it
// afterwards. The calls that take no window argument ask output_is_direct(): direct output blanks
// a rectangle of the screen with scroll_rect_up, otherwise the current window is cleared through
// fill_run and redraw_window. fill_run checks no bounds, so its callers derive start and count
// from the buffer's size and a normalised cursor.
void fill_run(WindowRecord& w, int32_t from, int32_t count, int16_t attr) {
    for (uint8_t* cell = w.buffer + from * CELL_BYTES; count-- > 0; cell += CELL_BYTES) {
        cell[0] = static_cast<uint8_t>(w.fill_char);
        cell[1] = static_cast<uint8_t>(attr);
    }
}

// A hidden window changes in its buffer only. The cursor update is for the current window, which
// need not be the one redrawn.
void redraw_window(int16_t window, const WindowRecord& w) {
    if (!(w.flags & WF_VISIBLE)) return;
    recompose_all(window);
    flush_window_down(window);
    update_cursor(current_window);
}

}  // namespace

void fill_window_buffer(int16_t window, int16_t attr) {
    WindowRecord* w = get_window_record(window);
    if (!w || !w->buffer) return;
    fill_run(*w, 0, int32_t(w->buffer_rows) * w->buffer_cols, attr == -1 ? w->clear_attr : attr);
}

void clear_window() {
    if (output_is_direct())
        clear_with_attr(default_clear_attr);
    else
        clear_window_attr(current_window, -1);
}

void clear_with_attr(int16_t attr) {
    if (output_is_direct())
        scroll_rect_up(0, 0, IMAGE_ROWS - 1, IMAGE_COLS - 1, 0, attr);
    else
        clear_window_attr(current_window, attr);
    set_cursor(0, 0);
}

// A window without a buffer still gets its cursor and origin reset, because fill_window_buffer
// returns by itself in that case.
void clear_window_attr(int16_t window, int16_t attr) {
    WindowRecord* w = get_window_record(window);
    if (!w) return;
    fill_window_buffer(window, attr);
    w->cursor_row = w->cursor_col = 0;
    w->origin_row = w->origin_col = 0;
    redraw_window(window, *w);
}

void clear_to_eol() {
    if (output_is_direct())
        clear_to_eol_attr(default_clear_attr);
    else
        clear_window_eol(current_window, -1);
}

// set_cursor stores positions unchecked, so direct mode tests them here and clears nothing when
// the cursor is off the screen.
void clear_to_eol_attr(int16_t attr) {
    if (!output_is_direct())
        clear_window_eol(current_window, attr);
    else if (screen_row >= 0 && screen_row < IMAGE_ROWS && screen_col >= 0 && screen_col < IMAGE_COLS)
        scroll_rect_up(screen_row, screen_col, screen_row, IMAGE_COLS - 1, 0, attr);
}

void clear_window_eol(int16_t window, int16_t attr) {
    WindowRecord* w = get_window_record(window);
    if (!w || !w->buffer) return;
    normalise_window_cursor(*w);
    // After normalising, the column is within the row, so the run ends exactly at the row's end:
    // column 30 of a 40-column buffer gives 10 cells, 30 to 39.
    fill_run(*w, int32_t(w->cursor_row) * w->buffer_cols + w->cursor_col, w->buffer_cols - w->cursor_col,
             attr < 0 ? w->clear_attr : attr);
    redraw_window(window, *w);
}

int16_t set_cell_attributes(int16_t window, int16_t attr, int16_t count) {
    WindowRecord* w = get_window_record(window);
    if (!w || !w->buffer) return -1;
    // Here -1 stands for the text attribute, not the clear attribute.
    if (attr == -1) attr = w->text_attr;
    normalise_window_cursor(*w);
    const int32_t from = int32_t(w->cursor_row) * w->buffer_cols + w->cursor_col;
    const int32_t end = int32_t(w->buffer_rows) * w->buffer_cols;
    // The run continues over row ends and stops at the end of the buffer; the characters stay as
    // they are.
    for (int32_t i = from; i < from + count && i < end; ++i)
        w->buffer[i * CELL_BYTES + 1] = static_cast<uint8_t>(attr);

    int16_t row, col;
    if ((w->flags & WF_VISIBLE)) {
        // Recomposing comes first because the write below takes its cells from screen_image.
        recompose_all(window);
        if (!display_frozen && buffer_cell_on_screen(*w, w->cursor_row, w->cursor_col, row, col)) {
            const int16_t interior_right = w->right - ((w->flags & WF_BORDER) ? 1 : 0);
            // The write stays inside the window: with right at 40 and a border the interior ends
            // at 39, so from column 35 at most 5 cells are sent.
            int16_t cells = static_cast<int16_t>(interior_right - col + 1);
            if (count < cells) cells = count;
            if (cells > 0)
                write_screen_cells(row, col, screen_image + (row * IMAGE_COLS + col) * CELL_BYTES, cells);
        }
    }
    if ((w->flags & WF_CURSOR) && cursor_tracking) update_cursor(current_window);
    return 0;
}
