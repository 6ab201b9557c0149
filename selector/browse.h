// The browse-and-mark screen: the page of the list, the highlight and the
// keys that move it, mark a file or show the help.
#pragma once
#include <cstdint>

#include "selector/line_list.h"

// Scroll directions of scroll_window_rows.
constexpr int16_t SCROLL_UP = 1;
constexpr int16_t SCROLL_DOWN = 2;

extern LineNode* current_line;     // the line under the highlight
extern int16_t page_row;           // its row on the page
extern int32_t selected_bytes;     // sum of the marked lines' sizes
extern int16_t selected_count;     // number of marked lines
extern int16_t text_attr;          // the main window's attribute for plain lines
extern int16_t active_field_attr;  // and for the highlighted line

// Shows the first page and runs the browse loop until the program ends;
// returns the exit status.
int browse_list();

// Draws the first page from the first line of the list and puts the
// highlight on it.
void show_first_page();

// The mark and the text of `line` on `row` of the current window.
void show_list_line(int16_t row, const LineNode* line, int16_t attr);

// Moves rows top..bottom of a window's buffer by `count` rows (direction 1
// up, 2 down), blanks the vacated rows and brings the window to the screen.
// 0, -1 when bottom is above top after clamping, -2 for another direction.
int16_t scroll_window_rows(int16_t window, int16_t top, int16_t bottom, int16_t direction, int16_t count);

// A long list is shown from its first page while the rest is read from the
// browse screen's key wait, a chunk at a time between looks at the keyboard,
// so that a key is answered at once. Returns once a key is waiting or the
// list is whole.
void load_until_key_waiting();
// What looks past the lines read so far waits for them: a page after `line`
// (or the whole list, when shorter) is read before a move forward.
void load_page_after(const LineNode* line);
// Reads the rest of the list for what needs all of it, with "Please
// Wait..." on the status line when much is left.
void load_whole_list();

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
