// The keyboard side of the terminal device: console characters, an
// ordinary key or 0 followed by a PC scan code.
#pragma once

int terminal_read_char();
int terminal_char_waiting();
int terminal_wait_char(int milliseconds);
// The cell of the last mouse event terminal_read_char handed out.
void terminal_mouse_cell(int* row, int* col);
