// F3 and F4: the search window asks for the text, then the walk to the
// match runs with the screen frozen.
#include "selector/browse/search.h"

#include "forms/forms.h"
#include "screen/screen.h"
#include "selector/browse/run_state.h"
#include "selector/browse/search_internal.h"
#include "selector/list/list_loader.h"

namespace {

constexpr int16_t SEARCH_TEXT_LENGTH = SEARCH_TEXT_SIZE - 1;
constexpr const char* SEARCH_PICTURE = "XXXXXXXXXXXXXXXXXXXX";

// The text is read whatever key ends the input, ESC included, and searched
// for with the blanks it ends in taken off.
void ask_for_search_text() {
    print_at(0, 2, "Please Enter Text to Search For: ");
    read_at_cursor(search_text, SEARCH_PICTURE);
    strip_trailing_blanks(search_text);
}

// The screen stays as it is, with the window's notice on it, until the walk
// has ended; the main window is then brought up to date at once.
void walk_frozen(int16_t window, SearchDirection direction) {
    clear_window();
    print_at(0, 20, "Please Wait...");
    update_screen();     // a long walk shows nothing new until it ends
    finish_file_list();  // both walks see the list whole, as after a full load
    freeze_display();
    select_window(main_window);
    walk_to_match(direction);
    hide_window(window);
    select_window(main_window);
    thaw_display();
}

}  // namespace

void search_backward() {
    pad_with_blanks(search_text, SEARCH_TEXT_LENGTH);
    select_window(backward_window);
    show_window(backward_window);
    ask_for_search_text();
    walk_frozen(backward_window, SearchDirection::backward);
}

void search_forward() {
    select_window(forward_window);
    show_window(forward_window);
    pad_with_blanks(search_text, SEARCH_TEXT_LENGTH);
    ask_for_search_text();
    walk_frozen(forward_window, SearchDirection::forward);
}
