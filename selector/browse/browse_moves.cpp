// The arrow and page keys and the mark: a move within the page only moves
// the row; past its edge the page scrolls a row or a new page is drawn.
#include "screen/screen.h"
#include "selector/browse/browse.h"
#include "selector/browse/browse_loading.h"
#include "selector/browse/page.h"
#include "selector/browse/run_state.h"

namespace {

// Clears the page and draws downwards from `line` on row 0; the last line
// drawn takes the highlight.
void turn_page_forward(LineNode* line) {
    clear_window();
    show_status_line();
    int16_t row = 0;
    for (;;) {
        show_list_line(row, line, text_attr);
        current_line = line;
        page_row = row;
        if (line->next == nullptr || row == LAST_PAGE_ROW) return;
        line = line->next;
        ++row;
    }
}

// Clears the page and draws upwards from `line` on the bottom row. Reaching
// the first line of the list brings back the first page.
void turn_page_back(LineNode* line) {
    clear_window();
    show_status_line();
    int16_t row = LAST_PAGE_ROW;
    for (;;) {
        show_list_line(row, line, text_attr);
        if (line->prev == nullptr) {
            show_first_page();
            return;
        }
        if (row == 0) {
            current_line = line;
            page_row = 0;
            return;
        }
        line = line->prev;
        --row;
    }
}

}  // namespace

void move_up() {
    if (current_line->prev == nullptr) {
        beep();
        return;
    }
    current_line = current_line->prev;
    if (page_row > 0) {
        --page_row;
    } else {
        scroll_in_line(main_window, SCROLL_DOWN, current_line);
    }
}

void move_down() {
    load_page_after(current_line);
    if (current_line->next == nullptr) {
        beep();
        return;
    }
    current_line = current_line->next;
    if (page_row < LAST_PAGE_ROW) {
        ++page_row;
    } else {
        scroll_in_line(main_window, SCROLL_UP, current_line);
    }
}

void page_up() {
    if (current_line->prev == nullptr) beep();
    if (page_row > 0) {
        while (page_row > 0 && current_line->prev != nullptr) {
            current_line = current_line->prev;
            --page_row;
        }
    } else if (current_line->prev != nullptr) {
        turn_page_back(current_line);
    }
}

void page_down() {
    load_page_after(current_line);
    if (current_line->next == nullptr) beep();
    if (page_row < LAST_PAGE_ROW) {
        while (page_row < LAST_PAGE_ROW && current_line->next != nullptr) {
            current_line = current_line->next;
            ++page_row;
        }
    } else {
        turn_page_forward(current_line);
    }
}

void toggle_mark() {
    const int32_t size = line_file_size(current_line->text);
    current_line->marked = current_line->marked ? 0 : 1;
    // The byte total wraps as the original 32-bit arithmetic did, never
    // overflowing into undefined behaviour; the count cannot pass the lines.
    if (current_line->marked) {
        selected_bytes =
            static_cast<int32_t>(static_cast<uint32_t>(selected_bytes) + static_cast<uint32_t>(size));
        ++selected_count;
    } else {
        selected_bytes =
            static_cast<int32_t>(static_cast<uint32_t>(selected_bytes) - static_cast<uint32_t>(size));
        --selected_count;
    }
    show_status_line();
}
