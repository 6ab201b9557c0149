// The run's shared state and what every screen may do with it: the status
// line with the marks (or a notice over it), and leaving without writing.
#include "selector/browse/run_state.h"

#include <cstdio>
#include <cstring>

#include "forms/forms.h"
#include "screen/screen.h"
#include "selector/settings/program_versions.h"

int16_t main_window;
int16_t form_window;
int16_t backward_window;
int16_t forward_window;
int16_t statistics_window;
int16_t help_window;

int32_t selected_bytes;
int32_t selected_count;

SettingsRecord settings;
char search_text[SEARCH_TEXT_SIZE];
AutoStartEntry auto_start;
long list_cut_at_line = 0;
bool every_skipped_line = false;

namespace {

constexpr const char* STATUS_TEXT = " LISTMULE  Version " LISTMULE_OWN_VERSION "  (press <F1> for help ";

bool notice_shown = false;

// `number` with a comma between groups of three digits: 1,234,567.
std::string grouped_digits(int32_t number) {
    std::string digits = std::to_string(number);
    const size_t first = number < 0 ? 1 : 0;
    for (size_t at = digits.size(); at > first + 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}

std::string marked_text(bool grouped) {
    const auto figure = [grouped](int32_t n) { return grouped ? grouped_digits(n) : std::to_string(n); };
    return " " + figure(selected_count) + " marked, " + figure(selected_bytes) + " bytes ";
}

}  // namespace

// A list that a Ctrl-Z cut short says so in place of the banner for as long
// as it is browsed: no list is cut without a word.
void show_status_line() {
    set_cursor(STATUS_ROW, 0);
    clear_to_eol();
    if (list_cut_at_line == 0) {
        print_at_attr(STATUS_ROW, 0, STATUS_TEXT, STATUS_ATTR);
    } else {
        char notice[80], shown[80];
        std::snprintf(notice, sizeof notice, " Text after Ctrl-Z at line %ld not read", list_cut_at_line);
        std::snprintf(shown, sizeof shown, "%-*s", static_cast<int>(std::strlen(STATUS_TEXT)),
                      notice);  // over all of it
        print_at_attr(STATUS_ROW, 0, shown, STATUS_ATTR);
    }
    if (selected_count == 0) return;
    // The figures go without their commas rather than over the program's text.
    std::string marked = marked_text(true);
    if (marked.size() > IMAGE_COLS - std::strlen(STATUS_TEXT)) marked = marked_text(false);
    const int col = static_cast<int>(IMAGE_COLS) - static_cast<int>(marked.size());
    print_at_attr(STATUS_ROW, static_cast<int16_t>(col < 0 ? 0 : col), marked.c_str(), STATUS_ATTR);
}

void show_status_notice(const std::string& text) {
    set_cursor(STATUS_ROW, 0);
    clear_to_eol();
    print_at_attr(STATUS_ROW, 0, (" " + text + " ").c_str(), STATUS_ATTR);
    notice_shown = true;
}

void end_status_notice() {
    if (!notice_shown) return;
    notice_shown = false;
    show_status_line();
}

bool answers_leave(int16_t key) { return key == key_escape || key == 'Y' || key == 'y'; }

int leave_without_writing() {
    // The settings form was never read; its fields end with the program.
    if (default_form != nullptr && default_form->first_field != nullptr) release_fields(default_form);
    close_window(main_window);
    end_windows(1);
    return 1;
}
