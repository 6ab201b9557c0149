// The terminal device under the platform layer: shows the emulated video
// memory on the controlling terminal through ncursesw and turns the bytes
// the terminal sends into console characters.
#pragma once
#include <cstdint>

// Takes the controlling terminal (full-screen mode); without one, nothing
// happens and input reads as gone.
void terminal_enter();
// Gives the terminal back in the state it was found; also run at exit.
void terminal_leave();
// True while full-screen output goes to the terminal standard output is on.
bool terminal_owns_stdout();

// Sends the cells and cursor that differ from what the terminal shows.
void terminal_flush(const uint8_t* cells, int cursor_row, int cursor_col);
void terminal_bell();
void terminal_pause_microseconds(long count);
// 0x30 (monochrome) when the terminal has no colours or NO_COLOR is set.
uint16_t terminal_equipment_word();

// Console characters: an ordinary key, or 0 followed by a PC scan code.
int terminal_read_char();
int terminal_char_waiting();
int terminal_wait_char(int milliseconds);
