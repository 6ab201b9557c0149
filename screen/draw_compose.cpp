/*
 * Builds the text screen in memory and copies parts of it out. Composing lays the buffers of
 * visible windows over screen_image, lowest in the stack first, while background_image supplies
 * the cells that restore_background puts back. The flush functions then write rows of screen_image
 * to the screen, so composing has to come before flushing. A set display_frozen holds back the
 * window flushes but not the composing, which keeps the image current.
 */
#include <cstring>

#include "screen/draw.h"
#include "screen/video.h"
#include "screen/window.h"

uint8_t screen_image[IMAGE_CELLS * CELL_BYTES];
uint8_t background_image[IMAGE_CELLS * CELL_BYTES];
int16_t images_stale = 1;
int16_t display_frozen = 0;
int16_t overlap_check = 1;

// Makes no range check: row and col must already lie inside the image.
static uint8_t* image_cell(uint8_t* image, int row, int col) {
    return image + (row * IMAGE_COLS + col) * CELL_BYTES;
}

void capture_screen() {
    for (int16_t row = 0; row < IMAGE_ROWS; ++row)
        read_screen_cells(row, 0, image_cell(screen_image, row, 0), IMAGE_COLS);
    images_stale = 0;
    std::memcpy(background_image, screen_image, sizeof screen_image);
}

void reset_screen_images() {
    images_stale = 0;
    for (int cell = 0; cell < IMAGE_CELLS; ++cell) {
        screen_image[cell * CELL_BYTES] = ' ';
        screen_image[cell * CELL_BYTES + 1] = uint8_t(default_clear_attr);
    }
    std::memcpy(background_image, screen_image, sizeof screen_image);
}

void restore_background(int16_t window) {
    const WindowRecord* w = window_slot(window);
    if (w == nullptr) return;
    int top = w->top < 0 ? 0 : w->top;
    int left = w->left < 0 ? 0 : w->left;
    int bottom = w->bottom > IMAGE_ROWS - 1 ? IMAGE_ROWS - 1 : w->bottom;
    int right = w->right > IMAGE_COLS - 1 ? IMAGE_COLS - 1 : w->right;
    // Without the left <= right test, a window wholly beside the image would give a negative
    // length, which size_t turns into a huge one.
    for (int row = top; row <= bottom && left <= right; ++row)
        std::memcpy(image_cell(screen_image, row, left), image_cell(background_image, row, left),
                    size_t(right - left + 1) * CELL_BYTES);
}

int16_t compose_window(int16_t window) {
    WindowRecord* w = window_slot(window);
    if (w == nullptr || w->buffer == nullptr) return -1;
    int16_t b = window_border_width(*w);
    // Both edges belong to the window: left 10, right 19 and a border of 1 give 19 - 10 - 2 + 1 =
    // 8 columns.
    int16_t width = w->right - w->left - 2 * b + 1;
    int16_t height = w->bottom - w->top - 2 * b + 1;
    if (width < 0 || height < 0) return -1;
    // Pulls a view that runs past the buffer's end back inside. The tests against 0 must come
    // after: a view 30 wide on a 20-column buffer first gets origin -10, then 0.
    if (w->origin_col + width > w->buffer_cols) w->origin_col = w->buffer_cols - width;
    if (w->origin_row + height > w->buffer_rows) w->origin_row = w->buffer_rows - height;
    if (w->origin_col < 0) w->origin_col = 0;
    if (w->origin_row < 0) w->origin_row = 0;
    // A border taken away through the flags leaves a view wider than the
    // buffer; the copy never reads past the buffer's rows.
    int rows = height < w->buffer_rows ? height : w->buffer_rows;
    int cols = width < w->buffer_cols ? width : w->buffer_cols;
    for (int i = 0; i < rows; ++i) {
        // Rows are copied one at a time because buffer rows lie buffer_cols cells apart and image
        // rows IMAGE_COLS.
        const uint8_t* source =
            w->buffer + ((w->origin_row + i) * w->buffer_cols + w->origin_col) * CELL_BYTES;
        std::memcpy(image_cell(screen_image, w->top + b + i, w->left + b), source, size_t(cols) * CELL_BYTES);
    }
    return 0;
}

// Later positions overwrite earlier ones, so the highest position ends up on top. The skipped
// window is left for the caller to compose.
static void recompose_stack(int16_t skipped) {
    for (int16_t position = 1; position <= stacked_count; ++position) {
        int16_t number = stacking_order[position];
        const WindowRecord* w = window_slot(number);
        if (number == skipped || w == nullptr || !(w->flags & WF_VISIBLE)) continue;
        compose_window(number);
        if (w->flags & WF_BORDER) draw_border(number, -1);
    }
}

void recompose_others(int16_t window) { recompose_stack(window); }

void recompose_all(int16_t) { recompose_stack(-1); }

static void flush_row_span(int16_t row, int16_t left, int16_t right) {
    write_screen_cells(row, left, image_cell(screen_image, row, left), int16_t(right - left + 1));
}

void flush_window_down(int16_t window) {
    const WindowRecord* w = window_slot(window);
    if (display_frozen || w == nullptr) return;
    for (int16_t row = w->top; row <= w->bottom; ++row) flush_row_span(row, w->left, w->right);
}

void flush_window_up(int16_t window) {
    const WindowRecord* w = window_slot(window);
    if (display_frozen || w == nullptr) return;
    for (int16_t row = w->bottom; row >= w->top; --row) flush_row_span(row, w->left, w->right);
}

// The top and bottom rows include the corners, so the sides need only the rows between: 4 and 5
// for top 3, bottom 6. With left equal to right this writes a single column.
int16_t flush_outline(int16_t top, int16_t left, int16_t bottom, int16_t right) {
    if (top < 0 || left < 0 || bottom < top || right < left) return -1;
    if (bottom >= IMAGE_ROWS || right >= IMAGE_COLS) return -1;  // beyond the image
    flush_row_span(top, left, right);
    for (int16_t row = top + 1; row < bottom; ++row) {
        flush_row_span(row, left, left);
        flush_row_span(row, right, right);
    }
    flush_row_span(bottom, left, right);
    return 0;
}

// Finds the window's place in the stack, then tests only the visible windows above it, borders
// included. A window not in the stack counts as uncovered, since the second loop then has nothing
// to visit.
int16_t cell_is_uncovered(int16_t window, int16_t row, int16_t col) {
    if (overlap_check == 0) return 1;
    int16_t position = 1;
    while (position <= stacked_count && stacking_order[position] != window) ++position;
    for (++position; position <= stacked_count; ++position) {
        const WindowRecord* above = window_slot(stacking_order[position]);
        if (above == nullptr || !(above->flags & WF_VISIBLE)) continue;
        if (above->top <= row && row <= above->bottom && above->left <= col && col <= above->right) return 0;
    }
    return 1;
}
