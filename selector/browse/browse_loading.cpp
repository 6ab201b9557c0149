// Reading the rest of a long list from the browse screen: between keys, a
// page ahead of a move, or all of it with a notice when much is left.
#include "selector/browse/browse_loading.h"

#include "screen/screen.h"
#include "selector/browse/page.h"
#include "selector/browse/run_state.h"
#include "selector/list/list_loader.h"

namespace {

// Left to read, this much takes long enough for the user to need telling.
constexpr long long NOTICE_BYTES = 4LL << 20;
constexpr int16_t NOTICE_COL = 65;
constexpr const char* NOTICE = "Please Wait...";

// Once the list is whole the status line may tell that a Ctrl-Z cut it;
// the cursor goes back to the highlight.
void show_whether_cut() {
    list_cut_at_line = file_list_cut_at_line();
    if (list_cut_at_line == 0) return;
    show_status_line();
    set_cursor(page_row, 0);
}

void load_step() {
    load_more_lines();
    show_whether_cut();
}

}  // namespace

void load_until_key_waiting() {
    // A key typed ahead is answered first; the key wait shows the page.
    if (!file_list_loading() || key_waiting()) return;
    update_screen();  // the page is seen while the rest loads
    while (file_list_loading() && !key_waiting()) load_step();
}

void load_page_after(const LineNode* line) {
    for (;;) {
        int16_t ahead = 0;
        for (const LineNode* next = line->next; ahead < PAGE_ROWS && next != nullptr; next = next->next)
            ++ahead;
        if (ahead == PAGE_ROWS || !file_list_loading()) return;
        load_step();
    }
}

void load_whole_list() {
    if (!file_list_loading()) return;
    const long long left = file_list_bytes_left();
    const bool notice = left < 0 || left > NOTICE_BYTES;
    if (notice) {
        print_at_attr(STATUS_ROW, NOTICE_COL, NOTICE, STATUS_ATTR);
        update_screen();
    }
    finish_file_list();
    if (notice) show_status_line();
    show_whether_cut();
}
