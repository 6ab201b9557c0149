// The screen images and their composition from the windows: what each
// window's buffer and border put on the screen, and where it is uncovered.
#pragma once
#include <cstdint>

#include "screen/window.h"

extern uint8_t screen_image[IMAGE_CELLS * CELL_BYTES];
extern uint8_t background_image[IMAGE_CELLS * CELL_BYTES];
extern int16_t images_stale;     // 1
extern int16_t display_frozen;   // 0
extern int16_t overlap_check;    // 1

extern const int16_t border_sets[BORDER_SET_COUNT][BORDER_SET_SIZE];

void capture_screen();
void reset_screen_images();
void restore_background(int16_t window);
int16_t compose_window(int16_t window);
void draw_border(int16_t window, int16_t style);  // style -1: the window's own
void recompose_others(int16_t window);
void recompose_all(int16_t window);
void flush_window_down(int16_t window);
void flush_window_up(int16_t window);
int16_t flush_outline(int16_t top, int16_t left, int16_t bottom, int16_t right);
void draw_frame_direct(int16_t top, int16_t left, int16_t bottom, int16_t right,
                       int16_t attr);
int16_t cell_is_uncovered(int16_t window, int16_t row, int16_t col);
int16_t vertical_mark_row(int16_t window);
int16_t horizontal_mark_col(int16_t window);
