// The browse-and-mark screen's keys: the moves of the highlight, the mark,
// the mouse, the help and leaving. Each leaves the page as page.h says.
#pragma once
#include <cstdint>

// The browse keys.
void move_up();
void move_down();
void page_up();
void page_down();
void toggle_mark();
// Home and End: the first line on the first page; the last line, on the
// page as it stands when it is there, else on the bottom row of a new page
// (of the first page when the list is no longer than one). Beep when the
// highlight is there already.
void go_to_first_line();
void go_to_last_line();
// A mouse event on the page: the wheel moves the highlight three lines a
// notch, a click on a line puts it there, a double click also marks or
// unmarks that line.
void follow_mouse(int16_t key);
void show_help();

// ESC on the browse screen: true when the program is to leave. With lines
// marked it asks on the status line first; ESC or Y leaves, any other key
// keeps the marks and goes back to the list.
bool confirm_leaving();
// ENTER on the browse screen: true when the settings form is to follow.
// With no line marked it asks first, in a window over the list, since the
// script would then transfer nothing and still replace the last one; Y goes
// on, any other key goes back to the list.
bool confirm_empty_script();
