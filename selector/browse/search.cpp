// F3 and F4: the search window asks for the text, then the walk to the
// match runs with the screen frozen.
#include "selector/browse/search.h"

#include <cstring>
#include <string>

#include "forms/forms.h"
#include "screen/screen.h"
#include "selector/browse/run_state.h"
#include "selector/browse/search_internal.h"
#include "selector/list/list_loader.h"

namespace {

constexpr int16_t SEARCH_TEXT_LENGTH = SEARCH_TEXT_SIZE - 1;
constexpr const char* SEARCH_PICTURE = "XXXXXXXXXXXXXXXXXXXX";

// The last text is offered again, but the first character typed replaces
// it, as a text field of the settings form does. True when a search is to
// run: ESC cancels it and keeps the last text.
bool ask_for_search_text() {
    char kept[SEARCH_TEXT_SIZE];
    std::memcpy(kept, search_text, sizeof kept);
    print_at(0, 2, "Please Enter Text to Search For: ");
    const uint16_t flags = default_field_flags;
    default_field_flags |= FF_CLEAR_ON_TYPE;
    const int16_t key = read_at_cursor(search_text, SEARCH_PICTURE);
    default_field_flags = flags;
    if (key == key_escape) std::memcpy(search_text, kept, sizeof kept);
    strip_trailing_blanks(search_text);
    return key != key_escape;
}

// The screen stays as it is, with the window's notice on it, until the walk
// has ended; the main window is then brought up to date at once. Without a
// match the status line says so until the next key.
void walk_frozen(int16_t window, SearchDirection direction) {
    clear_window();
    print_at(0, 20, "Please Wait...");
    update_screen();     // a long walk shows nothing new until it ends
    finish_file_list();  // both walks see the list whole, as after a full load
    freeze_display();
    select_window(main_window);
    const bool found = walk_to_match(direction);
    hide_window(window);
    select_window(main_window);
    if (!found) show_status_notice(std::string("Not found: ") + search_text);
    thaw_display();
}

void search(int16_t window, SearchDirection direction) {
    pad_with_blanks(search_text, SEARCH_TEXT_LENGTH);
    select_window(window);
    show_window(window);
    if (ask_for_search_text()) {
        walk_frozen(window, direction);
        return;
    }
    hide_window(window);
    select_window(main_window);
}

}  // namespace

void search_backward() { search(backward_window, SearchDirection::backward); }

void search_forward() { search(forward_window, SearchDirection::forward); }
