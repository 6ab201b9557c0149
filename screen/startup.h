/// @file
/// The library's start and end, and the end of the program on an error.
#pragma once
#include <cstdint>

/// The library's error number (FormError and 15, window number in use): 0 at
/// start, set by failing operations and left alone by succeeding ones, except
/// that a choice list built completely sets 0. The library never reads it.
extern int16_t last_error;
/// Starts the library: the device takes the screen, window 0 becomes the
/// whole screen and the adapter's settings are applied (the monochrome
/// schemes on a monochrome one). Flag 1: what the screen shows, the program's
/// console text, becomes the background under all windows; 0 clears it.
/// A device that refuses the terminal ends the program through fatal_error.
void start_windows(int16_t flag);
/// Ends the library. close_all 1 first closes every window still stacked, top
/// first, restoring what lay under each. The cursor is left at row 23, column
/// 0 for the closing console messages, and the device gives the terminal back.
void end_windows(int16_t close_all);
/// Runs `command` with std::system while the terminal is the shell's again,
/// as after end_windows, then takes it back and repaints the whole picture;
/// the windows stay as they were. Returns what std::system returned. It is
/// leave_full_screen(), the command, then enter_full_screen(), a pair a
/// program may also call itself around other work on the normal screen;
/// run_shell_command also keeps the picture from console output meanwhile,
/// which would go into video memory as well.
int run_shell_command(const char* command);
/// Gives the terminal back, prints "TERMINAL ERROR: " and the message, and
/// ends the program with status 1. Never returns; the windows are not closed.
[[noreturn]] void fatal_error(const char* message);
/// Sets the key that starts an interactive window move (0 switches it off);
/// returns the previous move key.
int16_t set_move_key(int16_t key_code);
