// Console input (DOS 07h and 0Bh) from the selected device, which shows
// video memory first wherever a read may wait: at once when no key is
// waiting, and while keys typed ahead wait only every so often.
#include <chrono>

#include "screen/platform.h"

namespace {

using Clock = std::chrono::steady_clock;

// Keys typed ahead are each answered, but only the picture after the last
// one need reach the terminal; a held key still shows movement this often.
constexpr auto TYPED_AHEAD_SHOWN_EVERY = std::chrono::milliseconds(100);

Clock::time_point last_shown;

void show_unless_typed_ahead() {
    const Clock::time_point now = Clock::now();
    if (platform_device().char_waiting() && now - last_shown < TYPED_AHEAD_SHOWN_EVERY) return;
    platform_flush();
    last_shown = now;
}

}  // namespace

int console_read_char() {
    show_unless_typed_ahead();
    return platform_device().read_char();
}

int console_char_waiting() { return platform_device().char_waiting(); }

int console_wait_char(int milliseconds) {
    show_unless_typed_ahead();
    return platform_device().wait_char(milliseconds);
}

void console_mouse_cell(int* row, int* col) { platform_device().mouse_cell(row, col); }

void console_ctrl_c_as_key(int as_key) { platform_device().ctrl_c_as_key(as_key != 0); }
