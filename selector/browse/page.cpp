// The page state and the drawing of list lines: one line on its row, the
// first page, and the scroll of a band of rows that moves and repaints them.
#include "selector/browse/page.h"

#include <algorithm>
#include <cstring>

#include "screen/screen.h"

namespace {

// A line is shown from column 1; what would not fit on the row is left out
// rather than wrapped onto the next row's mark column or the status line.
constexpr size_t SHOWN_TEXT_MAX = IMAGE_COLS - 1;

}  // namespace

LineNode* current_line;
int16_t page_row;
int16_t text_attr;
int16_t active_field_attr;

void show_list_line(int16_t row, const LineNode* line, int16_t attr) {
    const char mark[2] = {static_cast<char>(line->marked ? MARK_ON : ' '), '\0'};
    print_at_attr(row, 0, mark, attr);
    char shown[SHOWN_TEXT_MAX + 1];
    const size_t length = strnlen(line->text, SHOWN_TEXT_MAX);
    std::memcpy(shown, line->text, length);
    shown[length] = '\0';
    print_at_attr(row, 1, shown, attr);
}

void show_first_page() {
    const LineNode* line = line_list_head;
    for (int16_t row = 0; row < PAGE_ROWS && line != nullptr; ++row, line = line->next) {
        show_list_line(row, line, text_attr);
    }
    current_line = line_list_head;
    page_row = 0;
}

int16_t scroll_window_rows(int16_t window, int16_t top, int16_t bottom, int16_t direction, int16_t count) {
    WindowRecord* record = get_window_record(window);
    if (record == nullptr) return -1;
    const int16_t last_row = static_cast<int16_t>(record->buffer_rows - 1);
    top = std::clamp<int16_t>(top, 0, last_row);
    bottom = std::clamp<int16_t>(bottom, 0, last_row);
    if (bottom < top) return -1;
    if (direction != SCROLL_UP && direction != SCROLL_DOWN) return -2;
    count = std::clamp<int16_t>(count, 0, static_cast<int16_t>(bottom - top));

    // Moving the band by `count` rows at once leaves the same picture as
    // moving it one row at a time and blanking each vacated row.
    const size_t row_bytes = static_cast<size_t>(record->buffer_cols) * CELL_BYTES;
    uint8_t* const band = record->buffer + top * row_bytes;
    const size_t kept_bytes = (bottom - top + 1 - count) * row_bytes;
    uint8_t* vacated;
    if (direction == SCROLL_UP) {
        std::memmove(band, band + count * row_bytes, kept_bytes);
        vacated = band + kept_bytes;
    } else {
        std::memmove(band + count * row_bytes, band, kept_bytes);
        vacated = band;
    }
    for (size_t cell = 0; cell < count * static_cast<size_t>(record->buffer_cols); ++cell) {
        vacated[cell * CELL_BYTES] = static_cast<uint8_t>(record->fill_char);
        vacated[cell * CELL_BYTES + 1] = static_cast<uint8_t>(record->clear_attr);
    }
    compose_window(window);
    flush_window_down(window);
    return 0;
}

void scroll_in_line(int16_t window, int16_t direction, const LineNode* line) {
    scroll_window_rows(window, 0, LAST_PAGE_ROW, direction, 1);
    show_list_line(direction == SCROLL_UP ? LAST_PAGE_ROW : 0, line, text_attr);
}
