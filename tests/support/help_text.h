// The twelve lines of LISTMULE's help window, as the tests expect them.
#pragma once

// Gives tests a table of expected text in which the blanks count for exact comparison. It has no
// closing null pointer, so a loop must take its length from the array.
inline const char* const help_lines[] = {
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
