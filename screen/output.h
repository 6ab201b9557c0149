/// @file
/// Text output: characters and strings into the current window (through its
/// buffer, the screen image and single-cell screen writes) or, while no window
/// is open or direct_output is set, straight onto the screen at the screen
/// cursor. Also clearing, and the window and hardware cursors. Output to a
/// window that is not open does nothing. Characters are PC character codes;
/// an attribute of -1 stands for the window's text_attr (default_text_attr in
/// direct mode).
#pragma once
#include <cstdint>

struct WindowRecord;

/// The screen cursor of direct mode; window output copies the current
/// window's cursor here. @{
extern int16_t screen_row;
extern int16_t screen_col;
/// @}
/// Non-zero: output is direct even while windows are open.
extern int16_t direct_output;
/// Set: each character written to a window with WF_CURSOR moves the hardware
/// cursor. String output clears it and places the cursor once at the end.
extern int16_t cursor_tracking;
constexpr int TAB_STOP_COUNT = 20;  ///< entries of tab_stops
/// 0, 8, ..., 152: Tab under WF_CONTROL goes to the next stop, past the last to the second.
extern int16_t tab_stops[TAB_STOP_COUNT];

// --- Printing ----------------------------------------------------------------
/// Moves the output cursor to (row, col) and writes the text there in the
/// text attribute; the cursor ends after it.
void print_at(int16_t row, int16_t col, const char* text);
/// As print_at in an attribute.
void print_at_attr(int16_t row, int16_t col, const char* text, int16_t attr);
/// Writes the text at the output cursor in the text attribute.
void print_here(const char* text);
/// Writes the text at the output cursor in an attribute.
void print_string_attr(const char* text, int16_t attr);
/// Writes one character at the output cursor. In direct mode a cursor off the
/// screen writes nothing, and the cursor steps right, wrapping round the screen.
void put_char_attr(int16_t code, int16_t attr);
/// Writes the text into an open window, current or not, at (row, col) of its
/// buffer in its text attribute; the current window stays as it is.
void window_print_at(int16_t window, int16_t row, int16_t col, const char* text);
/// As window_print_at in an attribute.
void window_print_at_attr(int16_t window, int16_t row, int16_t col, const char* text, int16_t attr);
/// Writes the text at the window's own cursor.
void window_print(int16_t window, const char* text, int16_t attr);
/// One character at the window's cursor, interpreting control codes with
/// WF_CONTROL; -1 when the window is not open.
int16_t window_put_char(int16_t window, int16_t code, int16_t attr);
/// window_put_char for each character of the text in turn; -1 when the
/// window is not open.
int16_t window_put_text(int16_t window, const char* text, int16_t attr);
/// Sets the attribute of count cells from the window's cursor on, characters
/// unchanged; -1 when the window is not open.
int16_t set_cell_attributes(int16_t window, int16_t attr, int16_t count);
/// Overwrites every character with a space, keeping the length.
void blank_string(char* text);

// --- Clearing ----------------------------------------------------------------
/// Fills the window's whole buffer with its fill character in an attribute
/// (-1: its clear_attr); draws nothing and leaves the cursor.
void fill_window_buffer(int16_t window, int16_t attr);
/// Clears the current window in its clear_attr, or in direct mode the screen
/// in default_clear_attr; the cursor goes to 0, 0.
void clear_window();
/// As clear_window in an attribute.
void clear_with_attr(int16_t attr);
/// Clears a window's buffer (-1: in its clear_attr), puts its cursor and view
/// at 0, 0 and redraws it when visible.
void clear_window_attr(int16_t window, int16_t attr);
/// Clears from the output cursor to the end of its line; the cursor stays.
void clear_to_eol();
/// As clear_to_eol in an attribute.
void clear_to_eol_attr(int16_t attr);
/// Clears from the window's cursor to the end of its buffer row (-1: in its
/// clear_attr).
void clear_window_eol(int16_t window, int16_t attr);

// --- Cursor ------------------------------------------------------------------
/// Moves the output cursor: the current window's (its view follows) or, in
/// direct mode, the screen cursor and the hardware cursor with it.
void set_cursor(int16_t row, int16_t col);
/// Moves the screen cursor one cell with wrap-around: 1 up, 2 down, 3 left,
/// 4 right; -1 for another direction.
int16_t step_cursor(int16_t direction);
/// Moves a window's cursor in its buffer; its view follows. -1 when not open.
int16_t set_window_cursor(int16_t window, int16_t row, int16_t col);
//// Normalises the window's cursor into its buffer, scrolls its view to it and
/// puts the hardware cursor where the current window wants it.
void update_cursor(int16_t window);
/// n <= 0 hides the hardware cursor; otherwise shows it at the output cursor.
void place_cursor(int16_t n);
/// Moves the window's view so that its cursor is inside; 1 when it moved.
/// Draws nothing.
int16_t keep_cursor_visible(int16_t window);

// --- Shared by the output operations ---------------------------------------------
/// True while output goes straight to the screen: no window open, or
/// direct_output set.
bool output_is_direct();
/// Brings the window's cursor back into its buffer: a column past either end
/// moves to the other end of the next or previous row, a row past either end
/// wraps to the other end.
void normalise_window_cursor(WindowRecord& window);
/// True when the window's view holds buffer cell (row, col): with the
/// cursor there keep_cursor_visible leaves the view as it is.
bool cursor_keeps_view(const WindowRecord& window, int16_t row, int16_t col);
/// The screen cell that shows buffer cell (row, col) of the window; false when
/// the window's view does not include that cell.
bool buffer_cell_on_screen(const WindowRecord& window, int16_t row, int16_t col, int16_t& screen_r,
                           int16_t& screen_c);
