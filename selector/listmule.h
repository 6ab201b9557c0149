// LISTMULE's own program: start-up, the six windows, the browse-and-mark
// screen with its help, statistics and searches, and the settings review
// that ends it.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "screen/key_codes.h"
#include "selector/command_line.h"
#include "selector/selector.h"

// Runs the whole program on the selected platform device and returns its
// exit status; `console_input` is where a path typed at the prompt comes from.
int listmule_run(int argc, char** argv, FILE* console_input = stdin);

// One blank-delimited word from `in`: leading white space skipped, empty at
// the end of the input.
std::string read_word(FILE* in);

// --- Screen layout -----------------------------------------------------------
constexpr int16_t PAGE_ROWS = 24;       // list rows 0 to 23 of the main window
constexpr int16_t LAST_PAGE_ROW = PAGE_ROWS - 1;
constexpr int16_t STATUS_ROW = 24;
constexpr int16_t STATUS_ATTR = 0x4F;   // bright white on red
constexpr unsigned char MARK_ON = 0xFB; // check mark of the PC character set
constexpr int SEARCH_TEXT_SIZE = 21;    // 20 characters and the terminator

// The six windows, numbered as created at start-up.
extern int16_t main_window;
extern int16_t form_window;
extern int16_t backward_window;
extern int16_t forward_window;
extern int16_t statistics_window;
extern int16_t help_window;

// The user's settings: the built-in defaults, then the settings file.
extern SettingsRecord settings;
// The text of both searches, kept from one to the next; 20 blanks at start.
extern char search_text[SEARCH_TEXT_SIZE];
extern CommandLine command_line;

// Shows the status line on the bottom row of the current window.
void show_status_line();

// Ends the program from the browse screen without writing anything; returns
// the exit status.
int leave_without_writing();

// --- Browse screen -----------------------------------------------------------
// Scroll directions of scroll_window_rows.
constexpr int16_t SCROLL_UP = 1;
constexpr int16_t SCROLL_DOWN = 2;

extern LineNode* current_line;   // the line under the highlight
extern int16_t page_row;         // its row on the page
extern int32_t selected_bytes;   // sum of the marked lines' sizes
extern int16_t selected_count;   // number of marked lines
extern int16_t text_attr;        // the main window's attribute for plain lines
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
int16_t scroll_window_rows(int16_t window, int16_t top, int16_t bottom,
                           int16_t direction, int16_t count);

// The browse keys.
void move_up();
void move_down();
void page_up();
void page_down();
void toggle_mark();
void show_help();

// --- Statistics, searches and the end -----------------------------------------
// F2: the marked files' count and bytes and their download time at four line
// speeds, until a key is pressed.
void show_statistics();

// F3 and F4: ask for the search text, then move the highlight to the next
// line before or after the current one that holds it, ignoring the case of
// a to z; without one, to the first or last line of the list.
void search_backward();
void search_forward();

enum class SearchDirection { backward, forward };

// Moves current_line towards the start or the end of the list to the next
// line holding search_text (the first or last line when none does), leaving
// page_row and the main window exactly as stepping one line at a time does:
// the row moves within the page, and at its edge the page scrolls one row
// and the new line is drawn on the edge row.
void walk_to_match(SearchDirection direction);

// True when `line`, with a to z in capitals, holds `text` anywhere.
bool line_holds_text(const char* line, const char* text);

// Appends blanks while `text` is shorter than `length`; the buffer holds
// length + 1 bytes.
void pad_with_blanks(char* text, int16_t length);
// Ends `text` after its last character that is not a blank; a text of
// blanks only stays as it is.
void strip_trailing_blanks(char* text);

// ENTER: the settings form over the Settings record; unless it is left with
// key_escape, the transfer script and the list file are then written from
// the edited values. Ends the program; returns the exit status.
int review_settings();
