// ENTER: the settings form, then the script and the list file written on the
// plain console once every window is closed.
#include "selector/browse/settings_review.h"

#include <string>

#include "forms/forms.h"
#include "screen/console.h"
#include "screen/screen.h"
#include "selector/browse/run_state.h"
#include "selector/list/line_list.h"
#include "selector/script/script_writer.h"

namespace {

const std::string FORM_LEAVE_LINE = std::string(LEAVE_QUESTION) + " (press <Y> or <ESC>; other keys go back)";

// ESC in a field of the form with lines marked asks first, on the form's
// message row; any answer but leaving reads the same field again, every
// edit kept.
int16_t ask_before_escape(Form* form) {
    if (form->end_key != key_escape || selected_count == 0) return 0;
    show_message(FORM_LEAVE_LINE.c_str(), -1);
    const int16_t key = get_key();
    show_message("", -1);
    return answers_leave(key) ? 0 : 1;
}

// Every window goes, also a search window that was never shown: the library
// ends only the windows it stacked, and with one left open the final clear
// would not reach the screen.
void close_program_windows() {
    close_window(backward_window);
    close_window(forward_window);
    close_window(help_window);
    close_window(statistics_window);
    close_window(form_window);
    end_windows(1);
}

}  // namespace

int review_settings() {
    close_window(main_window);
    select_window(form_window);
    show_window(form_window);
    after_field_hook = ask_before_escape;
    const int16_t key = read_fields();
    after_field_hook = nullptr;
    close_program_windows();
    // Any key but ESC, a failed read too, takes the values as they stand.
    // The files are written on the plain console, where the writer reports.
    if (key == key_escape) {
        clear_window();
        return 0;
    }
    ScriptTotals totals;
    const int status =
        write_transfer_script(line_list_head, settings, auto_start, &totals, every_skipped_line);
    if (status != 0) return status;
    // After the clear, so that it stays on the screen.
    clear_window();
    console_printf("%s\n", script_summary(settings, totals).c_str());
    return 0;
}
