/// @file
/// The in-memory device, for tests: nothing is shown, keys come from a
/// script, and the helpers below look at and set up the emulated PC.
/// Select it with platform_select(memory_device) before the library starts.
#pragma once
#include <cstdint>

#include "screen/device.h"

/// The device's table: never refuses, owns no terminal, waits for nothing.
extern const ScreenDevice memory_device;

/// Blanks video memory (spaces in attribute 0x07, as a cleared PC screen),
/// puts the cursor at 0, 0, clears bell count and input, and sets the equipment word
/// (0x20 colour, 0x30 monochrome) and the EGA information byte.
void memory_screen_reset(uint16_t equipment_word = 0x20, uint8_t ega_info = 0);
/// Console characters that console_read_char will return, in order; an
/// extended key is given as 0 followed by its scan code. When they run out,
/// console_read_char returns 27 as a terminal that went away does.
/// Flushes and delays cost nothing on this device.
void memory_feed_chars(const int* chars, int count);
void memory_feed_key(int key_code);  ///< a key code (KC_): 1-255 as is, 256+scan as 0, scan
/// A mouse event (a KC_MOUSE_ code) on a screen cell, as a terminal reports it.
void memory_feed_mouse(int key_code, int row, int col);
void memory_clear_input();                 ///< drops the characters not read yet
int memory_chars_left();                   ///< fed characters not read yet
int memory_bell_count();                   ///< bells since the last memory_screen_reset
int memory_cursor_row();                   ///< hardware cursor row; 25 when hidden by hide_cursor
int memory_cursor_col();                   ///< hardware cursor column
uint8_t memory_char_at(int row, int col);  ///< PC character code of a cell of video memory
uint8_t memory_attr_at(int row, int col);  ///< attribute of a cell of video memory
