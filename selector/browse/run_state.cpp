// The run's shared state and the two things every screen may do with it:
// put the status line back, and leave without writing.
#include "selector/browse/run_state.h"

#include "forms/forms.h"
#include "screen/screen.h"

int16_t main_window;
int16_t form_window;
int16_t backward_window;
int16_t forward_window;
int16_t statistics_window;
int16_t help_window;

SettingsRecord settings;
char search_text[SEARCH_TEXT_SIZE];
AutoStartEntry auto_start;

void show_status_line() {
    print_at_attr(STATUS_ROW, 0, " LISTMULE  Version 4.0  (press <F1> for help ", STATUS_ATTR);
}

int leave_without_writing() {
    // The settings form was never read; its fields end with the program.
    if (default_form != nullptr && default_form->first_field != nullptr) release_fields(default_form);
    close_window(main_window);
    end_windows(1);
    return 1;
}
