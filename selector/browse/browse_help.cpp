// F1: the help window with the browse keys, until a key is pressed.
#include "screen/screen.h"
#include "selector/browse/browse.h"
#include "selector/browse/run_state.h"

namespace {

const char* const HELP_LINES[] = {
    "Use the following keys when running LISTMULE:",
    "   F1         This Help Screen",
    "   F2         Statistics about selected files",
    "   F3         Backward Search for selected text",
    "   F4         Forward Search for selected text",
    "   ESC        Exit Program immediately",
    "   INSert     Select the current file",
    "   up arrow   Move to the previous file",
    "   down arrow Move to the next file",
    "   PGUP       Move up a page",
    "   PGDN       Move down a page",
    "   ENTER      Go and generate the script file",
};

}  // namespace

void show_help() {
    select_window(help_window);
    show_window(help_window);
    int16_t row = 1;
    for (const char* line : HELP_LINES) print_at(row++, 1, line);
    get_key();
    hide_window(help_window);
    select_window(main_window);
}
