// Text output: characters and strings into the current window (through its
// buffer, the screen image and single-cell screen writes) or, while no window
// is open or direct_output is set, straight onto the screen at the screen
// cursor. Also clearing, and the window and hardware cursors.
#pragma once
#include <cstdint>

struct WindowRecord;

// The screen cursor of direct mode; window output copies the current
// window's cursor here.
extern int16_t screen_row;
extern int16_t screen_col;
// Non-zero: output is direct even while windows are open.
extern int16_t direct_output;
// Set: each character written to a window with WF_CURSOR moves the hardware
// cursor. String output clears it and places the cursor once at the end.
extern int16_t cursor_tracking;
constexpr int TAB_STOP_COUNT = 20;
extern int16_t tab_stops[TAB_STOP_COUNT];   // 0, 8, ..., 152

// --- Printing ----------------------------------------------------------------
// An attribute of -1 stands for the window's text_attr (default_text_attr
// in direct mode).
void print_at(int16_t row, int16_t col, const char* text);
void print_at_attr(int16_t row, int16_t col, const char* text, int16_t attr);
void print_here(const char* text);
void print_string_attr(const char* text, int16_t attr);
void put_char_attr(int16_t code, int16_t attr);
void window_print_at(int16_t window, int16_t row, int16_t col, const char* text);
void window_print_at_attr(int16_t window, int16_t row, int16_t col, const char* text, int16_t attr);
void window_print(int16_t window, const char* text, int16_t attr);
// One character at the window's cursor, interpreting control codes with
// WF_CONTROL; -1 when the window is not open.
int16_t window_put_char(int16_t window, int16_t code, int16_t attr);
// Sets the attribute of count cells from the window's cursor on; -1 when
// the window is not open.
int16_t set_cell_attributes(int16_t window, int16_t attr, int16_t count);
// Overwrites every character with a space, keeping the length.
void blank_string(char* text);

// --- Clearing ----------------------------------------------------------------
void fill_window_buffer(int16_t window, int16_t attr);
void clear_window();
void clear_with_attr(int16_t attr);
void clear_window_attr(int16_t window, int16_t attr);
void clear_to_eol();
void clear_to_eol_attr(int16_t attr);
void clear_window_eol(int16_t window, int16_t attr);

// --- Cursor ------------------------------------------------------------------
void set_cursor(int16_t row, int16_t col);
// Moves the screen cursor one cell with wrap-around: 1 up, 2 down, 3 left,
// 4 right; -1 for another direction.
int16_t step_cursor(int16_t direction);
int16_t set_window_cursor(int16_t window, int16_t row, int16_t col);
// Normalises the window's cursor into its buffer, scrolls its view to it and
// puts the hardware cursor where the current window wants it.
void update_cursor(int16_t window);
// n <= 0 hides the hardware cursor; otherwise shows it at the output cursor.
void place_cursor(int16_t n);
// Moves the window's view so that its cursor is inside; 1 when it moved.
int16_t keep_cursor_visible(int16_t window);

// --- Shared by the output operations ---------------------------------------------
// True while output goes straight to the screen: no window open, or
// direct_output set.
bool output_is_direct();
// Brings the window's cursor back into its buffer: a column past either end
// moves to the other end of the next or previous row, a row past either end
// wraps to the other end.
void normalise_window_cursor(WindowRecord& window);
// The screen cell that shows buffer cell (row, col) of the window; false when
// the window's view does not include that cell.
bool buffer_cell_on_screen(const WindowRecord& window, int16_t row, int16_t col,
                           int16_t& screen_r, int16_t& screen_c);
