/*
 * Turns a rectangle, flags and colours into a window record with its own buffer and title. The
 * short create functions fill in defaults and end in create_window_full, which picks a free number
 * and a scheme, has init_window_record build the record, then opens it. Creation refuses corners
 * that do not fit, while init_window_record, when called directly, moves them onto the screen. A
 * slot whose buffer is null counts as undefined, and open_window refuses it, so failed definitions
 * leave it null.
 */
#include "screen/window.h"

#include <cstring>

#include "screen/draw.h"
#include "screen/lib_alloc.h"
#include "screen/startup.h"

int16_t create_window(int16_t top, int16_t left, int16_t bottom, int16_t right, const char* title) {
    return create_window_ex(top, left, bottom, right, title, default_flags, 0, 0);
}

int16_t create_window_ex(int16_t top, int16_t left, int16_t bottom, int16_t right, const char* title,
                         uint16_t flags, int16_t buffer_rows, int16_t buffer_cols) {
    return create_window_full(top, left, bottom, right, title, flags, buffer_rows, buffer_cols, -1, ' ');
}

// With a border the smallest accepted window is 3 x 3: top 5 needs bottom 7 or more, which leaves
// one interior row.
static bool corners_fit(int16_t top, int16_t left, int16_t bottom, int16_t right, uint16_t flags) {
    int16_t b = (flags & WF_BORDER) ? 2 : 0;
    return bottom >= top + b && right >= left + b && right <= 79 && bottom <= 24 && top >= 0 && left >= 0;
}

// The search starts at 1 because 0 is kept for the base window. The lowest free number wins, so
// the number of a closed window is soon used again.
static int16_t first_free_number() {
    for (int16_t n = 1; n < WINDOW_TABLE_SIZE; ++n)
        if (!(window_table[n].flags & WF_OPEN)) return n;
    return -1;
}

int16_t create_window_full(int16_t top, int16_t left, int16_t bottom, int16_t right, const char* title,
                           uint16_t flags, int16_t buffer_rows, int16_t buffer_cols, int16_t scheme,
                           int16_t fill_char) {
    // Capturing comes before the checks, so with no window open even a refused call captures the
    // screen.
    if (open_count == 0) capture_screen();
    if (!corners_fit(top, left, bottom, right, flags)) return -1;
    int16_t n = first_free_number();
    if (n < 0) return -1;
    // The default follows the window number: window 13 gets scheme 3, window 10 gets scheme 0.
    if (scheme == -1) scheme = n % SCHEME_COUNT;
    if (scheme < 0 || scheme >= SCHEME_COUNT) return -1;
    const int16_t* s = colour_schemes[scheme];
    // Schemes are stored border first and inactive before active, but the parameters run clear,
    // border, text, active, inactive, title, so the indexes are crossed on purpose.
    if (init_window_record(n, flags, top, left, bottom, right, fill_char, s[1], s[0], s[2], s[4], s[3], s[5],
                           title, buffer_rows, buffer_cols) != 0)
        return -1;
    // The result can be ignored: the slot is in range, not open, and has just been given a buffer,
    // which rules out each failure of open_window.
    open_window(n);
    return n;
}

// Top and left are mended first because bottom and right are compared with them. Top 30, bottom 10
// becomes 0 to 10; top 12, bottom 5 becomes 12 to 24.
static void repair_corners(WindowRecord& r) {
    if (r.top < 0 || r.top > 24) r.top = 0;
    if (r.left < 0 || r.left > 79) r.left = 0;
    if (r.bottom < r.top || r.bottom > 24) r.bottom = 24;
    if (r.right < r.left || r.right > 79) r.right = 79;
}

static char* copy_title(const char* title) {
    size_t length = std::strlen(title);
    char* copy = static_cast<char*>(lib_alloc(length + 1, 1));
    if (copy != nullptr) std::memcpy(copy, title, length);
    return copy;
}

int16_t init_window_record(int16_t number, uint16_t flags, int16_t top, int16_t left, int16_t bottom,
                           int16_t right, int16_t fill_char, int16_t clear_attr, int16_t border_attr,
                           int16_t text_attr, int16_t active_field_attr, int16_t inactive_field_attr,
                           int16_t title_attr, const char* title, int16_t buffer_rows, int16_t buffer_cols) {
    WindowRecord* r = window_slot(number);
    if (r == nullptr) return -1;
    if (r->flags & WF_OPEN) {
        last_error = 15;
        return -1;
    }
    // A slot defined but never opened (window 0 above all) may still hold storage.
    lib_free(r->buffer);
    lib_free(r->title);
    // Cleared at once so that the early returns below leave the slot undefined rather than
    // pointing at freed memory.
    r->buffer = nullptr;
    r->title = nullptr;

    // WF_OPEN records the slot's own state; only open_window may set it, so
    // that it always agrees with open_count and the stacking order.
    r->flags = flags & ~WF_OPEN;
    r->top = top;
    r->left = left;
    r->bottom = bottom;
    r->right = right;
    repair_corners(*r);
    // These read the flags and corners back from the slot, so both must be stored and repaired
    // first. Rows 2 to 9 with a border give 6, and a requested buffer_rows of 0 then becomes 6.
    int16_t rows = window_interior_rows(number);
    int16_t cols = window_interior_cols(number);
    r->buffer_rows = buffer_rows > rows ? buffer_rows : rows;
    r->buffer_cols = buffer_cols > cols ? buffer_cols : cols;
    r->left_margin = 0;
    r->right_margin = r->buffer_cols - 1;
    r->fill_char = fill_char;
    r->clear_attr = clear_attr;
    r->border_attr = border_attr;
    r->text_attr = text_attr;
    r->active_field_attr = active_field_attr;
    r->inactive_field_attr = inactive_field_attr;
    r->title_attr = title_attr;
    r->cursor_row = r->cursor_col = 0;
    r->origin_row = r->origin_col = 0;

    // A bordered one-row or one-column rectangle has no interior to show.
    if (rows < 1 || cols < 1) return -1;
    r->buffer = static_cast<uint8_t*>(lib_alloc(size_t(r->buffer_rows) * size_t(r->buffer_cols), CELL_BYTES));
    if (r->buffer == nullptr) return -1;
    if (title != nullptr && title[0] != '\0') {
        r->title = copy_title(title);
        if (r->title == nullptr) {
            // Without its title the definition fails as a whole, so the buffer goes too and
            // open_window will refuse the slot.
            lib_free(r->buffer);
            r->buffer = nullptr;
            return -1;
        }
    }
    return 0;
}

// Flags 0 mean no border and not visible, so opening this window fills its buffer and makes it
// current without drawing or stacking it.
int16_t define_base_window() {
    return init_window_record(0, 0, 0, 0, 24, 79, ' ', default_clear_attr, 0, default_text_attr,
                              default_active_attr, default_inactive_attr, 0, nullptr, 25, 80);
}
