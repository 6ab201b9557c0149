// The questions before the browse screen is left: ESC with files marked,
// on the status line, and ENTER with none, in a window over the list.
#include <string>

#include "screen/key_codes.h"
#include "screen/screen.h"
#include "selector/browse/browse.h"
#include "selector/browse/page.h"
#include "selector/browse/run_state.h"

namespace {

const std::string LEAVE_LINE =
    std::string(" ") + LEAVE_QUESTION + " (press <Y> or <ESC>; any other key goes back) ";

// Two lines, as the question is longer than the screen is wide.
constexpr const char* EMPTY_SCRIPT_QUESTION = "No files are marked: write a script without transfers?";
constexpr const char* EMPTY_SCRIPT_KEYS = "(press <Y>; any other key goes back)";

}  // namespace

// One ESC too many must not throw the user's marks away.
bool confirm_leaving() {
    if (selected_count == 0) return true;
    print_at_attr(STATUS_ROW, 0, LEAVE_LINE.c_str(), STATUS_ATTR);
    const int16_t key = get_key();
    if (answers_leave(key)) return true;
    show_status_line();
    return false;
}

bool confirm_empty_script() {
    if (selected_count != 0) return true;
    const int16_t window = create_window(10, 10, 13, 70, "");
    if (window < 0) return true;  // no room to ask: as before there was a question
    show_window(window);
    print_at(0, 2, EMPTY_SCRIPT_QUESTION);
    print_at(1, 2, EMPTY_SCRIPT_KEYS);
    const int16_t key = get_key();
    close_window(window);
    select_window(main_window);
    return key == 'Y' || key == 'y';
}
