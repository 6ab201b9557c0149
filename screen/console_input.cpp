// Console input (DOS 07h and 0Bh) from the selected device, which shows
// video memory first wherever a read may wait.
#include "screen/platform.h"

int console_read_char() {
    platform_flush();
    return platform_device().read_char();
}

int console_char_waiting() { return platform_device().char_waiting(); }

int console_wait_char(int milliseconds) {
    platform_flush();
    return platform_device().wait_char(milliseconds);
}

void console_mouse_cell(int* row, int* col) { platform_device().mouse_cell(row, col); }

void console_ctrl_c_as_key(int as_key) { platform_device().ctrl_c_as_key(as_key != 0); }
