// ESC on the browse screen: leaving, after a question on the status line
// when files are marked.
#include "screen/key_codes.h"
#include "screen/screen.h"
#include "selector/browse/browse.h"
#include "selector/browse/page.h"
#include "selector/browse/run_state.h"

namespace {

constexpr const char* LEAVE_QUESTION =
    " Leave without writing a script? (press <Y> or <ESC>; any other key goes back) ";

}  // namespace

// One ESC too many must not throw the user's marks away.
bool confirm_leaving() {
    if (selected_count == 0) return true;
    print_at_attr(STATUS_ROW, 0, LEAVE_QUESTION, STATUS_ATTR);
    const int16_t key = get_key();
    if (key == KC_ESC || key == 'Y' || key == 'y') return true;
    set_cursor(STATUS_ROW, 0);
    clear_to_eol();
    show_status_line();
    return false;
}
