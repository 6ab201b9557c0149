#include "screen/terminal/terminal_device.h"

#include "screen/terminal/terminal_input.h"
#include "screen/terminal/terminal_screen.h"

namespace {

// A terminal has no EGA BIOS of its own to report.
uint8_t no_ega_information() { return 0; }

}  // namespace

const ScreenDevice terminal_device = {
    terminal_enter,          terminal_leave,     terminal_owns_stdout,
    terminal_flush,          terminal_bell,      terminal_pause_microseconds,
    terminal_equipment_word, no_ega_information, terminal_read_char,
    terminal_char_waiting,   terminal_wait_char, terminal_mouse_cell,
    terminal_ctrl_c_as_key,
};
