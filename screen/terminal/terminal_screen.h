// The picture side of the terminal device: video memory shown on the
// controlling terminal through its terminfo description.
#pragma once
#include <cstdint>

// Takes the controlling terminal (full-screen mode); without one, nothing
// happens and input reads as gone. Null when done, else why the terminal
// cannot be used (no description of its type, or one that cannot move the cursor).
const char* terminal_enter();
// Gives the terminal back in the state it was found; also run at exit.
void terminal_leave();
// Ctrl-C read as character 3 (true) or interrupting the program (false),
// now when the terminal is taken and at every later take.
void terminal_ctrl_c_as_key(bool as_key);
// True while full-screen output goes to the terminal standard output is on.
bool terminal_owns_stdout();

// Sends the cells and cursor that differ from what the terminal shows.
void terminal_flush(const uint8_t* cells, int cursor_row, int cursor_col);
// Sends the last flushed cells again, after a resize or a resume.
void terminal_repaint();
// Paints the whole picture again on a cleared terminal, not only what changed.
void terminal_repaint_whole();
void terminal_bell();
void terminal_pause_microseconds(long count);
// 0x30 (monochrome) when the terminal has no colours or NO_COLOR is set.
uint16_t terminal_equipment_word();

// True while full-screen mode holds the terminal.
bool terminal_screen_active();
// True while full-screen mode holds a terminal too small for the screen.
bool terminal_too_small();
