// The run's shared state and the two things every screen may do with it:
// put the status line back, and leave without writing.
#include "selector/browse/run_state.h"

#include <cstdio>

#include "forms/forms.h"
#include "screen/screen.h"
#include "selector/settings/program_versions.h"

int16_t main_window;
int16_t form_window;
int16_t backward_window;
int16_t forward_window;
int16_t statistics_window;
int16_t help_window;

SettingsRecord settings;
char search_text[SEARCH_TEXT_SIZE];
AutoStartEntry auto_start;
long list_cut_at_line = 0;
bool every_skipped_line = false;

// A list that a Ctrl-Z cut short says so in place of the banner for as long
// as it is browsed: no list is cut without a word.
void show_status_line() {
    static const char BANNER[] = " LISTMULE  Version " LISTMULE_OWN_VERSION "  (press <F1> for help ";
    if (list_cut_at_line == 0) {
        print_at_attr(STATUS_ROW, 0, BANNER, STATUS_ATTR);
        return;
    }
    char notice[80], shown[80];
    std::snprintf(notice, sizeof notice, " Text after Ctrl-Z at line %ld not read", list_cut_at_line);
    std::snprintf(shown, sizeof shown, "%-*s", static_cast<int>(sizeof BANNER - 1),
                  notice);  // over all of it
    print_at_attr(STATUS_ROW, 0, shown, STATUS_ATTR);
}

int leave_without_writing() {
    // The settings form was never read; its fields end with the program.
    if (default_form != nullptr && default_form->first_field != nullptr) release_fields(default_form);
    close_window(main_window);
    end_windows(1);
    return 1;
}
