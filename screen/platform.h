// The device under the video and keyboard layer: the only code that knows
// whether the PC screen is an in-memory array (tests) or a real terminal.
// Everything above works on the emulated video memory and console services
// declared here, exactly as it would on the PC.
#pragma once
#include <cstdint>

#include "screen/console.h"

enum PlatformDevice { DEVICE_MEMORY = 0, DEVICE_TERMINAL = 1 };

// Chooses the device; call before any other operation here. Programs use the
// terminal; tests use memory. The default is DEVICE_TERMINAL.
void platform_select(PlatformDevice device);
PlatformDevice platform_device();

// --- Emulated PC hardware (the truth on both devices) ---------------------
// 25 x 80 cells, 2 bytes each (character, attribute), row-major, 4000 bytes.
// Both video segments (0xB800 and 0xB000) address this same memory.
uint8_t* video_memory();
uint16_t platform_equipment_word();      // INT 11h
uint8_t platform_ega_info_byte();        // BIOS data byte 0040:0087
uint8_t platform_read_status_port(int port);  // bit 0 toggles, as retrace does
void platform_set_cursor(int row, int col);   // INT 10h 02h; off-screen hides
void platform_scroll_up(int top, int left, int bottom, int right, int lines, int attr);   // INT 10h 06h
void platform_scroll_down(int top, int left, int bottom, int right, int lines, int attr); // INT 10h 07h
void platform_bell();                    // character 7 through DOS output

// Brings the real screen up to date with video memory. Cheap when nothing
// changed; the terminal device sends only changed cells.
void platform_flush();
// Waits `count` effect-delay units (about a microsecond each), after a flush.
void platform_delay(long count);

// --- Console (DOS): screen/console.h, the part programs use ---------------

// --- Full-screen mode ------------------------------------------------------
// The library's start and end: the terminal device takes the controlling
// terminal and shows video memory; afterwards it restores the terminal.
void platform_enter_full_screen();
void platform_leave_full_screen();

// --- In-memory device, for tests --------------------------------------------
// Blanks video memory (spaces in attribute 0x07, as a cleared PC screen),
// puts the cursor at 0, 0, clears bell count and input, and sets the equipment word
// (0x20 colour, 0x30 monochrome) and the EGA information byte.
void memory_screen_reset(uint16_t equipment_word = 0x20, uint8_t ega_info = 0);
// Console characters that console_read_char will return, in order; an
// extended key is given as 0 followed by its scan code. When they run out,
// console_read_char returns 27 as a terminal that went away does.
// Flushes and delays cost nothing on this device.
void memory_feed_chars(const int* chars, int count);
void memory_feed_key(int key_code);      // 1-255 as is, 256+scan as 0, scan
void memory_clear_input();
int memory_chars_left();                 // fed characters not read yet
int memory_bell_count();
int memory_cursor_row();
int memory_cursor_col();
uint8_t memory_char_at(int row, int col);
uint8_t memory_attr_at(int row, int col);
