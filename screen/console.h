/// @file
/// The DOS console services that programs use for their messages before and
/// after the full-screen part, and to read a key outside the library's loops.
#pragma once

/// Console output: written to standard output and mirrored into video memory
/// at the console cursor, as the PC console would show it. While the terminal
/// shows the full screen only video memory gets it, so it never lands in the
/// middle of the picture.
void console_write(const char* text);
/// console_write of a printf-formatted text.
void console_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// Reads one character without echo (DOS 07h): an extended key gives 0 and
/// then its scan code on the next call. Blocks; flushes the screen first,
/// except while characters typed ahead wait: then only when the last flush
/// is 100 ms old, so that a burst of keys is drawn once, after its last key.
/// Once input is gone (end of input, hang-up) every call returns 27 (Esc).
int console_read_char();
/// Non-zero when a typed character is waiting (DOS 0Bh). Never blocks. Once
/// input is gone it stays 0, so loops that drain typed-ahead keys end.
int console_char_waiting();
/// Flushes the screen (as console_read_char does), then waits at most `milliseconds` until a
/// console_read_char would not block: non-zero when a character came or
/// input is gone (the read then gives 27), 0 after the time ran out.
int console_wait_char(int milliseconds);
/// Where the last mouse event console_read_char gave happened: the screen
/// cell, from 0, as a mouse driver would tell.
void console_mouse_cell(int* row, int* col);
/// as_key non-zero: Ctrl-C is read as character 3, as DOS's console input
/// gave it; 0 (the start): Ctrl-C interrupts and ends the program.
void console_ctrl_c_as_key(int as_key);
