/*
 * Draws borders in two ways. draw_border composes a window's border, scroll marks and title into
 * the screen image, which reaches the screen only with a later flush. draw_frame_direct bypasses
 * the image and writes to the screen at once, so the image still holds what the frame covers. Both
 * take their characters from border_sets, where the style picks the row and BorderPiece the
 * column.
 */
#include "screen/draw.h"
#include "screen/video.h"
#include "screen/window.h"

#include <cstring>

// Roles of the entries of a border set.
enum BorderPiece {
    VERTICAL = 0,
    HORIZONTAL = 1,
    TOP_LEFT = 2,
    TOP_RIGHT = 3,
    BOTTOM_LEFT = 4,
    BOTTOM_RIGHT = 5,
    MARK = 10
};

const int16_t border_sets[BORDER_SET_COUNT][BORDER_SET_SIZE] = {
    {0xBA, 0xCD, 0xC9, 0xBB, 0xC8, 0xBC, 0xCC, 0xB9, 0xCA, 0xCB, 0xCE},
    {0xB3, 0xC4, 0xDA, 0xBF, 0xC0, 0xD9, 0xC3, 0xB4, 0xC1, 0xC2, 0xC5},
    {0xB3, 0xCD, 0xD5, 0xB8, 0xD4, 0xBE, 0xC6, 0xB5, 0xCF, 0xD1, 0xD8},
};

// Row and col must lie inside the image, as they are turned straight into an offset.
static void put_image_cell(int row, int col, int16_t code, int16_t attr) {
    uint8_t* cell = screen_image + (row * IMAGE_COLS + col) * CELL_BYTES;
    cell[0] = uint8_t(code);
    cell[1] = uint8_t(attr);
}

// Offset of the mark along one side: interior length h, buffer length n,
// origin d. Kept in 16-bit arithmetic as the marks always were.
static int16_t mark_offset(int16_t h, int16_t n, int16_t d) {
    // Also keeps the division below from a zero divisor. Offset 0 is the corner, which the edge
    // loops in draw_border skip, so no mark appears when everything fits.
    if (n == h) return 0;
    int16_t pct = int16_t(int16_t(d * 100) / (n - h));
    int16_t m = int16_t(int16_t(h * pct) / 100);
    // The ends are kept for the true ends of the buffer. With h 20 and n 100, d 0 gives 1, d 1 is
    // rounded down to 0 and raised to 2, d 40 gives 10, and only d 80 gives 20.
    if (m == 0) m = 1;
    if (m == 1 && d != 0) return 2;
    if (m == h) return d == n - h ? h : int16_t(h - 1);
    return m;
}

int16_t vertical_mark_row(int16_t window) {
    const WindowRecord* w = window_slot(window);
    if (w == nullptr) return 0;
    return mark_offset(window_interior_rows(window), w->buffer_rows, w->origin_row);
}

int16_t horizontal_mark_col(int16_t window) {
    const WindowRecord* w = window_slot(window);
    if (w == nullptr) return 0;
    return mark_offset(window_interior_cols(window), w->buffer_cols, w->origin_col);
}

// A style of 3 has no set of its own and takes the double set.
static const int16_t* border_set(int16_t style) {
    return border_sets[(style >= 0 && style < BORDER_SET_COUNT) ? style : 0];
}

static void draw_title(const WindowRecord& w) {
    if (w.title == nullptr || w.title[0] == '\0') return;
    int room = w.right - w.left - 1;
    int length = int(std::strlen(w.title));
    int n = length < room ? length : room;
    // Centred between the corners, an odd spare blank going to the right: with left 10, right 31
    // and 7 characters, room is 20 and the title starts at 17. A longer title is cut to room, and
    // with no room nothing is drawn.
    int start = w.left + 1 + (room - n) / 2;
    for (int i = 0; i < n; ++i) put_image_cell(w.top, start + i, uint8_t(w.title[i]), w.title_attr);
}

void draw_border(int16_t window, int16_t style) {
    const WindowRecord* w = window_slot(window);
    if (w == nullptr) return;
    if (style == -1) style = int16_t((w->flags & WF_BORDER_STYLE) >> 5);
    const int16_t* set = border_set(style);
    int16_t attr = w->border_attr;
    bool marks = (w->flags & WF_SCROLLBARS) != 0;
    int mark_col = marks ? w->left + horizontal_mark_col(window) : -1;
    int mark_row = marks ? w->top + vertical_mark_row(window) : -1;

    put_image_cell(w->top, w->left, set[TOP_LEFT], attr);
    put_image_cell(w->top, w->right, set[TOP_RIGHT], attr);
    put_image_cell(w->bottom, w->left, set[BOTTOM_LEFT], attr);
    put_image_cell(w->bottom, w->right, set[BOTTOM_RIGHT], attr);
    for (int col = w->left + 1; col < w->right; ++col) {
        put_image_cell(w->top, col, set[HORIZONTAL], attr);
        put_image_cell(w->bottom, col, set[col == mark_col ? MARK : HORIZONTAL], attr);
    }
    for (int row = w->top + 1; row < w->bottom; ++row) {
        put_image_cell(row, w->left, set[row == mark_row ? MARK : VERTICAL], attr);
        put_image_cell(row, w->right, set[VERTICAL], attr);
    }
    // Last, because the title replaces part of the top line drawn above.
    draw_title(*w);
}

static void write_direct(int16_t row, int16_t col, int16_t code, int16_t attr) {
    uint8_t cell[CELL_BYTES] = {uint8_t(code), uint8_t(attr)};
    write_screen_cells(row, col, cell, 1);
}

static void write_frame_line(int16_t row, int16_t left, int16_t right, int16_t corner_left,
                             int16_t corner_right, int16_t attr) {
    // Holds one full row, so count must not exceed IMAGE_COLS; draw_frame_direct checks the
    // rectangle before calling. When left equals right, the right corner overwrites the left one.
    uint8_t line[IMAGE_COLS * CELL_BYTES];
    int16_t count = int16_t(right - left + 1);
    for (int i = 0; i < count; ++i) {
        line[i * CELL_BYTES] = uint8_t(border_sets[1][HORIZONTAL]);
        line[i * CELL_BYTES + 1] = uint8_t(attr);
    }
    line[0] = uint8_t(corner_left);
    line[(count - 1) * CELL_BYTES] = uint8_t(corner_right);
    write_screen_cells(row, left, line, count);
}

void draw_frame_direct(int16_t top, int16_t left, int16_t bottom, int16_t right, int16_t attr) {
    // The frame goes straight to video memory, which ends at the screen's edge.
    if (top < 0 || left < 0 || bottom < top || right < left || bottom >= IMAGE_ROWS || right >= IMAGE_COLS)
        return;
    const int16_t* set = border_sets[1];
    write_frame_line(top, left, right, set[TOP_LEFT], set[TOP_RIGHT], attr);
    // When top equals bottom this line replaces the one just written, and the loop below has no
    // rows to do.
    write_frame_line(bottom, left, right, set[BOTTOM_LEFT], set[BOTTOM_RIGHT], attr);
    // The sides go out cell by cell, since a whole-row write would cover what lies inside the
    // frame.
    for (int16_t row = top + 1; row < bottom; ++row) {
        write_direct(row, left, set[VERTICAL], attr);
        write_direct(row, right, set[VERTICAL], attr);
    }
}
