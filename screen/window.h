/// @file
/// Window table, stacking order, colour schemes, the windows' lifecycle and
/// their accessors. A cell is two bytes, character then attribute; every buffer and image is a
/// row-major array of such cells. Rectangles are top, left, bottom, right, all inclusive.
#pragma once
#include <cstdint>

constexpr int IMAGE_ROWS = 25;                        ///< rows of the screen and its images
constexpr int IMAGE_COLS = 80;                        ///< columns of the screen and its images
constexpr int IMAGE_CELLS = IMAGE_ROWS * IMAGE_COLS;  ///< cells of a screen image
constexpr int CELL_BYTES = 2;                         ///< character, then attribute

constexpr int WINDOW_TABLE_SIZE = 51;  ///< numbers 0 (base window) to 50
constexpr int SCHEME_COUNT = 10;       ///< colour schemes; window n gets scheme n % 10 by default
constexpr int SCHEME_ENTRIES = 6;      ///< border, clear, text, inactive, active, title
constexpr int BORDER_SET_COUNT = 3;    ///< double, single, double across and single down
constexpr int BORDER_SET_SIZE = 11;    ///< PC characters of one border set

// Mode argument of the accessors.
constexpr int16_t WINDOW_ACCESS_GET = 4;  ///< accessor mode: copy out of the record
constexpr int16_t WINDOW_ACCESS_SET = 5;  ///< accessor mode: copy into the record

constexpr uint16_t WF_OPEN = 0x0001;     ///< in use; set and cleared only by open_window and close_window
constexpr uint16_t WF_BORDER = 0x0002;   ///< a border one cell wide around the interior
constexpr uint16_t WF_VISIBLE = 0x0004;  ///< shown on the screen
constexpr uint16_t WF_CURSOR =
    0x0008;  ///< the hardware cursor follows this window's cursor while it is current
constexpr uint16_t WF_SCROLL =
    0x0010;  ///< output past the last row scrolls the buffer up; without it, it goes on at row 0
constexpr uint16_t WF_BORDER_STYLE =
    0x0060;  ///< the border set, (flags & WF_BORDER_STYLE) >> 5; 3 is the double set
constexpr uint16_t WF_CONTROL =
    0x0080;  ///< output obeys Enter, line feed, Tab, Backspace and the arrow key codes
constexpr uint16_t WF_INSERT =
    0x0100;  ///< output inserts, pushing the rest of the buffer on; Enter splits the line
constexpr uint16_t WF_WRAP = 0x0200;  ///< a word reaching the end of a line moves whole to the next
constexpr uint16_t WF_SCROLLBARS =
    0x0400;  ///< marks on the left and bottom border show where the view lies in the buffer
constexpr uint16_t WF_MARGINS = 0x0800;  ///< lines run from left_margin to right_margin
constexpr uint16_t WF_FIXED = 0x1000;    ///< the move key does not move it
constexpr uint16_t WF_EFFECT = 0x6000;   ///< how it opens and closes: one of the WF_EFFECT_ values

constexpr uint16_t WF_EFFECT_PLAIN = 0x0000;     ///< at once, top to bottom (closing bottom to top)
constexpr uint16_t WF_EFFECT_EXPLODE = 0x2000;   ///< grows from its centre in rings, shrinks back into it
constexpr uint16_t WF_EFFECT_DIAGONAL = 0x4000;  ///< a frame grows from the top-left corner, and shrinks back
constexpr uint16_t WF_EFFECT_ROLL = 0x6000;      ///< unrolls downwards from its top row, rolls back up

/// One window: where it lies, its colours, and its buffer, which may be larger
/// than the interior and is shown through a view from origin_row, origin_col.
struct WindowRecord {
    uint16_t flags;  ///< WF_ bits
    /// Outer corners, border included. @{
    int16_t top, left, bottom, right;
    /// @}
    int16_t fill_char;            ///< character of cleared cells
    int16_t border_attr;          ///< attribute of the border
    int16_t clear_attr;           ///< attribute of cleared cells
    int16_t text_attr;            ///< attribute of output given USE_DEFAULT
    int16_t active_field_attr;    ///< attribute of the field being edited
    int16_t inactive_field_attr;  ///< attribute of the other fields
    int16_t title_attr;           ///< attribute of the title
    char* title;                  ///< owned copy, null when none; centred on the top border
    int16_t buffer_cols;          ///< columns of the buffer, at least the interior's
    int16_t buffer_rows;          ///< rows of the buffer, at least the interior's
    /// Output position in the buffer. @{
    int16_t cursor_col, cursor_row;
    /// @}
    /// Buffer cell shown at the interior's top-left corner. @{
    int16_t origin_row, origin_col;
    /// @}
    uint8_t* buffer;  ///< owned, buffer_rows x buffer_cols cells
    /// Columns of the lines under WF_MARGINS. @{
    int16_t left_margin, right_margin;
    /// @}
};

/// Border width b: 1 with WF_BORDER, else 0.
inline int16_t window_border_width(const WindowRecord& record) { return (record.flags & WF_BORDER) ? 1 : 0; }

// --- Window table and library state -----------------------------------------
extern WindowRecord window_table[WINDOW_TABLE_SIZE];  ///< every window, by number
extern int16_t current_window;                        ///< where output goes; 0
extern int16_t open_count;  ///< windows open; while 0, output goes straight to the screen
extern int16_t stacking_order[WINDOW_TABLE_SIZE + 1];  ///< positions 1..stacked_count, bottom first
extern int16_t stacked_count;                          ///< windows in the stacking order; 0
extern uint16_t default_flags;         ///< flags of create_window: WF_BORDER | WF_VISIBLE | WF_CURSOR
extern int16_t default_clear_attr;     ///< 7: cleared screen, base window
extern int16_t default_text_attr;      ///< 7: direct output, base window
extern int16_t default_active_attr;    ///< 0x70: fields being edited outside windows
extern int16_t default_inactive_attr;  ///< 7: other fields outside windows

/// Attributes of the schemes in SCHEME_ENTRIES order; programs may change them
/// before creating windows.
extern int16_t colour_schemes[SCHEME_COUNT][SCHEME_ENTRIES];
/// What colour_schemes becomes on a monochrome adapter (or with NO_COLOR).
extern const int16_t mono_schemes[SCHEME_COUNT][SCHEME_ENTRIES];
/// Copies the monochrome attributes over every colour scheme.
void use_mono_schemes();

// --- Window lifecycle --------------------------------------------------------
/// Creates, opens and selects a window with default_flags, a buffer the size
/// of its interior and scheme number % SCHEME_COUNT; the title is copied.
/// Returns its number, or -1 when the corners do not fit the screen (with
/// room for the border), no number is free or memory ran out.
int16_t create_window(int16_t top, int16_t left, int16_t bottom, int16_t right, const char* title);
/// As create_window with flags and a buffer of at least buffer_rows x
/// buffer_cols (0: the interior's size).
int16_t create_window_ex(int16_t top, int16_t left, int16_t bottom, int16_t right, const char* title,
                         uint16_t flags, int16_t buffer_rows, int16_t buffer_cols);
/// As create_window_ex with a colour scheme (-1: number % SCHEME_COUNT; -1 is
/// returned for any other outside 0..9) and the fill character.
int16_t create_window_full(int16_t top, int16_t left, int16_t bottom, int16_t right, const char* title,
                           uint16_t flags, int16_t buffer_rows, int16_t buffer_cols, int16_t scheme,
                           int16_t fill_char);
/// Defines window `number` without opening it: corners outside the screen are
/// brought onto it, WF_OPEN in the flags is ignored, the buffer is at least the
/// interior. -1 for a number outside 0..50, an open window (last_error 15), a
/// rectangle without interior or no memory.
int16_t init_window_record(int16_t number, uint16_t flags, int16_t top, int16_t left, int16_t bottom,
                           int16_t right, int16_t fill_char, int16_t clear_attr, int16_t border_attr,
                           int16_t text_attr, int16_t active_field_attr, int16_t inactive_field_attr,
                           int16_t title_attr, const char* title, int16_t buffer_rows, int16_t buffer_cols);
/// Defines window 0 as the whole screen in the default attributes; start-up does.
int16_t define_base_window();
/// Opens a defined window: clears its buffer, makes it current and, when
/// visible, draws it on top with its effect. -1 when not defined or already
/// open (last_error 15).
int16_t open_window(int16_t number);
/// Closes an open window with its effect, restoring what lay under it, and
/// frees its buffer and title; the top window becomes current when this one
/// was. -1 when it is not open.
int16_t close_window(int16_t number);
/// Shows a hidden window: at its old place in the stacking order when it had
/// one, else on top. 0 also when already visible, -1 when not open.
int16_t show_window(int16_t number);
/// Takes a window off the screen, keeping it open and its buffer as it is.
/// 0 also when already hidden, -1 when not open.
int16_t hide_window(int16_t number);
/// Makes a window current and brings a visible one to the top. Returns the
/// previous current window, or -1 when this one is not open.
int16_t select_window(int16_t number);
/// Moves and sizes a visible window; the interior never grows past the buffer
/// and the view follows the cursor. 0, -1 when not open or not visible, -2
/// when the corners do not fit the screen.
int16_t move_window(int16_t number, int16_t top, int16_t left, int16_t bottom, int16_t right);

// --- Stacking order ------------------------------------------------------------
/// Puts a window at the top of the stacking order; draws nothing. A window new
/// to the order must be counted in stacked_count first.
void raise_window(int16_t number);
/// Takes a window out of the stacking order, leaving stacked_count to the
/// caller; draws nothing.
void unstack_window(int16_t number);
/// 1 when the window is in the stacking order, else 0.
int16_t is_stacked(int16_t number);

// --- Accessors -----------------------------------------------------------------
/// The record of any slot, open or not; null outside 0 to 50.
WindowRecord* window_slot(int16_t number);
/// The record of an open window; null when it is not open.
WindowRecord* get_window_record(int16_t number);
/// Gets (mode 4) or sets (mode 5) the flags of an open window; setting draws
/// nothing and keeps WF_OPEN, which only open_window and close_window change.
/// 0, -1 when not open, -2 for another mode.
int16_t access_window_flags(int16_t number, uint16_t* flags, int16_t mode);
/// Gets (mode 4) or sets (mode 5) the six attributes of an open window;
/// setting draws nothing. 0, -2 when not open, -1 for another mode.
int16_t access_window_attributes(int16_t number, int16_t* border_attr, int16_t* clear_attr,
                                 int16_t* text_attr, int16_t* active_field_attr, int16_t* inactive_field_attr,
                                 int16_t* title_attr, int16_t mode);
/// The outer corners of an open window; 0, or -1 when not open.
int16_t get_window_corners(int16_t number, int16_t* top, int16_t* left, int16_t* bottom, int16_t* right);
/// Rows inside the border of any slot, open or not; 0 outside the table.
int16_t window_interior_rows(int16_t number);
/// Columns inside the border of any slot, open or not; 0 outside the table.
int16_t window_interior_cols(int16_t number);
/// The buffer's rows and columns of an open window; 0, or -1 when not open.
int16_t get_window_size(int16_t number, int16_t* buffer_rows, int16_t* buffer_cols);
/// The buffer cell at the view's top-left; 0, or -1 when not open.
int16_t get_scroll_origin(int16_t number, int16_t* origin_row, int16_t* origin_col);
/// The output position in the buffer; 0, or -1 when not open.
int16_t get_window_cursor(int16_t number, int16_t* cursor_row, int16_t* cursor_col);
/// The buffer of an open window, owned by the library; null when not open.
uint8_t* get_window_buffer(int16_t number);

/// Returns every window, image and switch of the window library to its initial value,
/// freeing what the windows own; for tests that need a fresh library.
void reset_window_library();
