// Window table, stacking order, colour schemes, the windows' lifecycle and
// their accessors. A cell is two bytes, character then attribute; every buffer and image is a
// row-major array of such cells.
#pragma once
#include <cstdint>

constexpr int IMAGE_ROWS = 25;
constexpr int IMAGE_COLS = 80;
constexpr int IMAGE_CELLS = IMAGE_ROWS * IMAGE_COLS;
constexpr int CELL_BYTES = 2;

constexpr int WINDOW_TABLE_SIZE = 51;  // numbers 0 (base window) to 50
constexpr int SCHEME_COUNT = 10;
constexpr int SCHEME_ENTRIES = 6;      // border, clear, text, inactive, active, title
constexpr int BORDER_SET_COUNT = 3;
constexpr int BORDER_SET_SIZE = 11;

// Mode argument of the accessors.
constexpr int16_t WINDOW_ACCESS_GET = 4;
constexpr int16_t WINDOW_ACCESS_SET = 5;

constexpr uint16_t WF_OPEN = 0x0001;
constexpr uint16_t WF_BORDER = 0x0002;
constexpr uint16_t WF_VISIBLE = 0x0004;
constexpr uint16_t WF_CURSOR = 0x0008;
constexpr uint16_t WF_SCROLL = 0x0010;
constexpr uint16_t WF_BORDER_STYLE = 0x0060;
constexpr uint16_t WF_CONTROL = 0x0080;
constexpr uint16_t WF_INSERT = 0x0100;
constexpr uint16_t WF_WRAP = 0x0200;
constexpr uint16_t WF_SCROLLBARS = 0x0400;
constexpr uint16_t WF_MARGINS = 0x0800;
constexpr uint16_t WF_FIXED = 0x1000;
constexpr uint16_t WF_EFFECT = 0x6000;

constexpr uint16_t WF_EFFECT_PLAIN = 0x0000;
constexpr uint16_t WF_EFFECT_EXPLODE = 0x2000;
constexpr uint16_t WF_EFFECT_DIAGONAL = 0x4000;
constexpr uint16_t WF_EFFECT_ROLL = 0x6000;

struct WindowRecord {
    uint16_t flags;
    int16_t top, left, bottom, right;  // outer corners, border included
    int16_t fill_char;
    int16_t border_attr;
    int16_t clear_attr;
    int16_t text_attr;
    int16_t active_field_attr;
    int16_t inactive_field_attr;
    int16_t title_attr;
    char* title;                       // owned copy, null when none
    int16_t buffer_cols;
    int16_t buffer_rows;
    int16_t cursor_col, cursor_row;
    int16_t origin_row, origin_col;
    uint8_t* buffer;                   // owned, buffer_rows x buffer_cols cells
    int16_t left_margin, right_margin;
};

// Border width b: 1 with WF_BORDER, else 0.
inline int16_t window_border_width(const WindowRecord& record) {
    return (record.flags & WF_BORDER) ? 1 : 0;
}

// --- Window table and library state -----------------------------------------
extern WindowRecord window_table[WINDOW_TABLE_SIZE];
extern int16_t current_window;          // 0
extern int16_t open_count;              // 0
extern int16_t stacking_order[WINDOW_TABLE_SIZE + 1];  // positions 1..stacked_count, bottom first
extern int16_t stacked_count;           // 0
extern uint16_t default_flags;          // WF_BORDER | WF_VISIBLE | WF_CURSOR
extern int16_t default_clear_attr;      // 7
extern int16_t default_text_attr;       // 7
extern int16_t default_active_attr;     // 0x70
extern int16_t default_inactive_attr;   // 7

extern int16_t colour_schemes[SCHEME_COUNT][SCHEME_ENTRIES];
extern const int16_t mono_schemes[SCHEME_COUNT][SCHEME_ENTRIES];

// --- Window lifecycle --------------------------------------------------------
int16_t create_window(int16_t top, int16_t left, int16_t bottom, int16_t right,
                      const char* title);
int16_t create_window_ex(int16_t top, int16_t left, int16_t bottom, int16_t right,
                         const char* title, uint16_t flags, int16_t buffer_rows,
                         int16_t buffer_cols);
int16_t create_window_full(int16_t top, int16_t left, int16_t bottom, int16_t right,
                           const char* title, uint16_t flags, int16_t buffer_rows,
                           int16_t buffer_cols, int16_t scheme, int16_t fill_char);
int16_t init_window_record(int16_t number, uint16_t flags, int16_t top, int16_t left,
                           int16_t bottom, int16_t right, int16_t fill_char,
                           int16_t clear_attr, int16_t border_attr, int16_t text_attr,
                           int16_t active_field_attr, int16_t inactive_field_attr,
                           int16_t title_attr, const char* title, int16_t buffer_rows,
                           int16_t buffer_cols);
int16_t define_base_window();
int16_t open_window(int16_t number);
int16_t close_window(int16_t number);
int16_t show_window(int16_t number);
int16_t hide_window(int16_t number);
int16_t select_window(int16_t number);   // previous current window, or -1
int16_t move_window(int16_t number, int16_t top, int16_t left, int16_t bottom,
                    int16_t right);      // 0, -1 not visible, -2 bad corners

// --- Stacking order ------------------------------------------------------------
void raise_window(int16_t number);
void unstack_window(int16_t number);
int16_t is_stacked(int16_t number);

// --- Accessors -----------------------------------------------------------------
// The record of any slot, open or not; null outside 0 to 50.
WindowRecord* window_slot(int16_t number);
WindowRecord* get_window_record(int16_t number);
int16_t access_window_flags(int16_t number, uint16_t* flags, int16_t mode);
int16_t access_window_attributes(int16_t number, int16_t* border_attr, int16_t* clear_attr,
                                 int16_t* text_attr, int16_t* active_field_attr,
                                 int16_t* inactive_field_attr, int16_t* title_attr,
                                 int16_t mode);
int16_t get_window_corners(int16_t number, int16_t* top, int16_t* left, int16_t* bottom,
                           int16_t* right);
int16_t window_interior_rows(int16_t number);
int16_t window_interior_cols(int16_t number);
int16_t get_window_size(int16_t number, int16_t* buffer_rows, int16_t* buffer_cols);
int16_t get_scroll_origin(int16_t number, int16_t* origin_row, int16_t* origin_col);
int16_t get_window_cursor(int16_t number, int16_t* cursor_row, int16_t* cursor_col);
uint8_t* get_window_buffer(int16_t number);

// Returns every window, image and switch of the window library to its initial value,
// freeing what the windows own; for tests that need a fresh library.
void reset_window_library();
