/// @file
/// The screen images and their composition from the windows: what each
/// window's buffer and border put on the screen, and where it is uncovered.
/// Composition writes the screen image; only the flush operations and
/// draw_frame_direct write the screen.
#pragma once
#include <cstdint>

#include "screen/window.h"

/// What the screen shows: the windows composed over the background.
extern uint8_t screen_image[IMAGE_CELLS * CELL_BYTES];
/// What lies under every window: the screen as the first window found it.
extern uint8_t background_image[IMAGE_CELLS * CELL_BYTES];
extern int16_t images_stale;    ///< 1: the next open_window blanks both images first
extern int16_t display_frozen;  ///< 0; 1 (freeze_display) keeps window changes off the screen
extern int16_t overlap_check;   ///< 1; 0 lets single-cell output through windows lying above

/// The border sets by style: vertical, horizontal, the four corners, four
/// tees and the cross that marks the scroll position.
extern const int16_t border_sets[BORDER_SET_COUNT][BORDER_SET_SIZE];

/// Reads the screen into both images; what it shows becomes the background.
void capture_screen();
/// Blanks both images in default_clear_attr.
void reset_screen_images();
/// Copies the background under the window's rectangle back into the screen image.
void restore_background(int16_t window);
/// Copies the window's view of its buffer into the screen image, first
/// bringing the view inside the buffer. -1 for a window without buffer.
int16_t compose_window(int16_t window);
/// Draws the border, scroll marks and title into the screen image.
void draw_border(int16_t window, int16_t style);  // style -1: the window's own
/// Composes every visible stacked window but this one, with its border,
/// bottom first.
void recompose_others(int16_t window);
/// Composes every visible stacked window with its border, bottom first; the
/// argument is unused.
void recompose_all(int16_t window);
/// Writes the window's rectangle of the screen image to the screen, top row
/// first; nothing while the display is frozen.
void flush_window_down(int16_t window);
/// As flush_window_down, bottom row first.
void flush_window_up(int16_t window);
/// Writes only the edges of the rectangle from the screen image to the
/// screen. -1, writing nothing, when it does not lie on the screen.
int16_t flush_outline(int16_t top, int16_t left, int16_t bottom, int16_t right);
/// Draws a single-line frame straight onto the screen, leaving the images
/// alone; nothing when the rectangle does not lie on the screen.
void draw_frame_direct(int16_t top, int16_t left, int16_t bottom, int16_t right, int16_t attr);
/// 1 when no visible window above this one in the stacking order covers the
/// cell (always 1 while overlap_check is 0), else 0.
int16_t cell_is_uncovered(int16_t window, int16_t row, int16_t col);
/// Row offset of the vertical scroll mark from the window's top.
int16_t vertical_mark_row(int16_t window);
/// Column offset of the horizontal scroll mark from the window's left.
int16_t horizontal_mark_col(int16_t window);
