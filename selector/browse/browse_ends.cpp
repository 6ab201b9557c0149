// Home and End: the first and the last line of the list, on the page as it
// stands when they are on it, else on a page drawn for them.
#include "screen/screen.h"
#include "selector/browse/browse.h"
#include "selector/browse/page.h"
#include "selector/browse/run_state.h"
#include "selector/list/list_loader.h"

namespace {

// The line on row 0 of the page.
const LineNode* page_top() {
    const LineNode* line = current_line;
    for (int16_t row = page_row; row > 0 && line->prev != nullptr; --row) line = line->prev;
    return line;
}

// The page row of `target` when it is on the page below the current line,
// else -1.
int16_t row_below_on_page(const LineNode* target) {
    int16_t row = page_row;
    for (const LineNode* line = current_line; row <= LAST_PAGE_ROW; line = line->next, ++row)
        if (line == target) return row;
    return -1;
}

// A new page with `last` on the bottom row, or the first page when the list
// does not reach that far up; the highlight goes on `last`.
void show_page_ending_with(LineNode* last) {
    clear_window();
    show_status_line();
    const LineNode* line = last;
    int16_t row = LAST_PAGE_ROW;
    while (row > 0 && line->prev != nullptr) {
        line = line->prev;
        --row;
    }
    if (row > 0) {
        show_first_page();
    } else {
        for (int16_t r = 0; r < PAGE_ROWS; ++r, line = line->next) show_list_line(r, line, text_attr);
    }
    current_line = last;
    page_row = static_cast<int16_t>(LAST_PAGE_ROW - row);
}

}  // namespace

void go_to_first_line() {
    if (current_line->prev == nullptr) {
        beep();
        return;
    }
    if (page_top() == line_list_head) {
        current_line = line_list_head;
        page_row = 0;
        return;
    }
    clear_window();
    show_status_line();
    show_first_page();
}

void go_to_last_line() {
    if (current_line->next == nullptr) {
        beep();
        return;
    }
    LineNode* last = line_list_last();
    const int16_t row = row_below_on_page(last);
    if (row < 0) {
        show_page_ending_with(last);
        return;
    }
    current_line = last;
    page_row = row;
}
