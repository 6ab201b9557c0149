// The page of the browse screen: which line has the highlight and on which
// row, and the drawing of list lines on the main window.
//
// Who draws after a move: every row of the page shows its line after every
// move, whatever made it (keys, wheel, click, search, End). A move that
// changes which lines are on the page draws what it changes: a new page
// draws every row, and a scroll by one row draws the line it brings in on
// the edge row (scroll_in_line). The highlight is the browse loop's: it
// draws the current line highlighted before it waits for a key and plain
// again after, so a move leaves every row in the plain attribute.
#pragma once
#include <cstdint>

#include "selector/list/line_list.h"

constexpr int16_t PAGE_ROWS = 24;  // list rows 0 to 23 of the main window
constexpr int16_t LAST_PAGE_ROW = PAGE_ROWS - 1;
constexpr unsigned char MARK_ON = 0xFB;  // check mark of the PC character set

extern LineNode* current_line;     // the line under the highlight
extern int16_t page_row;           // its row on the page
extern int16_t text_attr;          // the main window's attribute for plain lines
extern int16_t active_field_attr;  // and for the highlighted line

// Draws the first page from the first line of the list and puts the
// highlight on it.
void show_first_page();

// The mark and the text of `line` on `row` of the current window.
void show_list_line(int16_t row, const LineNode* line, int16_t attr);

// Scroll directions of scroll_window_rows.
constexpr int16_t SCROLL_UP = 1;
constexpr int16_t SCROLL_DOWN = 2;

// Moves rows top..bottom of a window's buffer by `count` rows (direction 1
// up, 2 down), blanks the vacated rows and brings the window to the screen.
// 0, -1 when bottom is above top after clamping, -2 for another direction.
int16_t scroll_window_rows(int16_t window, int16_t top, int16_t bottom, int16_t direction, int16_t count);

// Scrolls the page of `window` one row (SCROLL_UP brings a line in at the
// bottom, SCROLL_DOWN at the top) and draws `line` plain on the row it frees.
void scroll_in_line(int16_t window, int16_t direction, const LineNode* line);
