// The browse loop: draws the highlight, waits for a key (reading more of
// a long list meanwhile) and hands the key to its screen.
#include "selector/browse/browse_loop.h"

#include "screen/screen.h"
#include "selector/browse/browse.h"
#include "selector/browse/browse_loading.h"
#include "selector/browse/page.h"
#include "selector/browse/run_state.h"
#include "selector/browse/search.h"
#include "selector/browse/settings_review.h"
#include "selector/browse/statistics.h"

int browse_list() {
    show_first_page();
    for (;;) {
        show_list_line(page_row, current_line, active_field_attr);
        set_cursor(page_row, 0);
        load_until_key_waiting();
        const int16_t key = get_key_with_mouse();
        end_status_notice();
        show_list_line(page_row, current_line, text_attr);
        switch (key) {
        case KC_ENTER:
            if (!confirm_empty_script()) break;
            load_whole_list();
            return review_settings();
        case KC_ESC:
            if (confirm_leaving()) return leave_without_writing();
            break;
        case KC_F1:
        case '?': show_help(); break;
        case KC_F2:
            load_whole_list();
            show_statistics();
            break;
        case KC_F3: search_backward(); break;
        case KC_F4: search_forward(); break;
        case KC_UP: move_up(); break;
        case KC_DOWN: move_down(); break;
        case KC_PGUP: page_up(); break;
        case KC_PGDN: page_down(); break;
        case KC_HOME:
        case KC_CTRL_HOME: go_to_first_line(); break;
        case KC_END:
        case KC_CTRL_END:
            load_whole_list();
            go_to_last_line();
            break;
        case KC_INS:
        case ' ': toggle_mark(); break;
        default:
            if (is_mouse_key(key)) follow_mouse(key);
            break;
        }
    }
}
