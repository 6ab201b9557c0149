/// @file
/// Interactive move and resize of a window from the keyboard, started by
/// get_key on move_key: an outline is dragged over the screen and the window
/// is moved to its last place in one step.
#pragma once
#include <cstdint>

/// Drags the window's outline; 0 whatever happened, -1 when the window is not
/// open and visible, -2 when it has WF_FIXED.
int16_t move_window_by_keys(int16_t window);

/// Lets the user move the rectangle, or in size mode its bottom-right corner,
/// within the limits; the interior stays between one cell and max_rows x
/// max_cols. End switches the mode. Ends on Return, key_escape or end_key and
/// leaves the last place in the four corners (0). -3 (corners unchanged,
/// nothing drawn) when the prompt line cannot be opened.
int16_t drag_outline(int16_t* top, int16_t* left, int16_t* bottom, int16_t* right, int16_t min_row,
                     int16_t min_col, int16_t max_row, int16_t max_col, int16_t attr, int16_t border,
                     int16_t max_rows, int16_t max_cols, int16_t end_key);
