// Placeholder until the ncursesw device lands: no terminal, input gone.
#include "screen/terminal_device.h"

void terminal_enter() {}
void terminal_leave() {}
bool terminal_owns_stdout() { return false; }
void terminal_flush(const uint8_t*, int, int) {}
void terminal_bell() {}
void terminal_pause_microseconds(long) {}
uint16_t terminal_equipment_word() { return 0x20; }
int terminal_read_char() { return 27; }
int terminal_char_waiting() { return 0; }
int terminal_wait_char(int) { return 1; }
