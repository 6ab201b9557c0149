/// @file
/// The emulated PC under the video layer: video memory, the cursor, the BIOS
/// and DOS services of the screen, shown and fed by the device selected
/// here. Only the video and console layers, the memory device's helpers and
/// the tests include this.
#pragma once
#include <cstdint>

#include "screen/console.h"
#include "screen/device.h"

/// Chooses the device; call before any other operation here. Programs use
/// the terminal device (the default); tests use the memory device.
void platform_select(const ScreenDevice& device);
/// The device chosen, for the console services over it.
const ScreenDevice& platform_device();

// --- Emulated PC hardware (the truth on every device) ---------------------
/// 25 x 80 cells, 2 bytes each (character, attribute), row-major, 4000 bytes.
/// Both video segments (0xB800 and 0xB000) address this same memory.
uint8_t* video_memory();
uint16_t platform_equipment_word();           ///< INT 11h
uint8_t platform_ega_info_byte();             ///< BIOS data byte 0040:0087
uint8_t platform_read_status_port(int port);  ///< bit 0 toggles, as retrace does
void platform_set_cursor(int row, int col);   ///< INT 10h 02h; off-screen hides
int platform_cursor_row();                    ///< INT 10h 03h
int platform_cursor_col();                    ///< INT 10h 03h
/// INT 10h 06h, clipped to the screen; lines 0 (or the height) blanks it all. @{
void platform_scroll_up(int top, int left, int bottom, int right, int lines, int attr);
/// @}
/// INT 10h 07h, clipped to the screen; lines 0 (or the height) blanks it all. @{
void platform_scroll_down(int top, int left, int bottom, int right, int lines, int attr);
/// @}
void platform_bell();  ///< character 7 through DOS output

/// Brings the real screen up to date with video memory. Cheap when nothing
/// changed; the terminal device sends only changed cells.
void platform_flush();
/// Waits `count` effect-delay units (about a microsecond each), after a flush.
void platform_delay(long count);

// --- Console (DOS): screen/console.h, the part programs use ---------------

// --- Full-screen mode ------------------------------------------------------
/// The library's start: the terminal device takes the controlling terminal
/// and shows video memory. Null when started, else why the device refused.
const char* platform_enter_full_screen();
/// The library's end: shows video memory a last time, then the device
/// restores the terminal.
void platform_leave_full_screen();
