#include "screen/screen.h"
#include "selector/listmule.h"

LineNode* current_line;
int16_t page_row;
int32_t selected_bytes;
int16_t selected_count;
int16_t text_attr;
int16_t active_field_attr;

int browse_list() {
    show_first_page();
    for (;;) {
        show_list_line(page_row, current_line, active_field_attr);
        set_cursor(page_row, 0);
        const int16_t key = get_key();
        show_list_line(page_row, current_line, text_attr);
        switch (key) {
        case KEY_ENTER: return review_settings();
        case KEY_ESC: return leave_without_writing();
        case KEY_F1: show_help(); break;
        case KEY_F2: show_statistics(); break;
        case KEY_F3: search_backward(); break;
        case KEY_F4: search_forward(); break;
        case KEY_UP: move_up(); break;
        case KEY_DOWN: move_down(); break;
        case KEY_PGUP: page_up(); break;
        case KEY_PGDN: page_down(); break;
        case KEY_INS: toggle_mark(); break;
        default: break;
        }
    }
}
