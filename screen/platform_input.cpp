// Console input (DOS 07h and 0Bh) on both devices: scripted characters on the
// in-memory device, decoded terminal keys on the terminal.
#include <deque>

#include "screen/platform.h"
#include "screen/terminal_device.h"

namespace {

constexpr int ESCAPE = 27;

std::deque<int>& fed_chars() {
    static std::deque<int> chars;
    return chars;
}

bool on_memory() { return platform_device() == DEVICE_MEMORY; }

}  // namespace

void memory_feed_chars(const int* chars, int count) {
    for (int i = 0; i < count; ++i) fed_chars().push_back(chars[i]);
}

void memory_feed_key(int key_code) {
    if (key_code >= 256) {
        fed_chars().push_back(0);
        fed_chars().push_back(key_code - 256);
    } else {
        fed_chars().push_back(key_code);
    }
}

void memory_clear_input() { fed_chars().clear(); }

int memory_chars_left() { return static_cast<int>(fed_chars().size()); }

int console_read_char() {
    if (!on_memory()) {
        platform_flush();
        return terminal_read_char();
    }
    if (fed_chars().empty()) return ESCAPE;
    int ch = fed_chars().front();
    fed_chars().pop_front();
    return ch;
}

int console_char_waiting() {
    if (!on_memory()) return terminal_char_waiting();
    return fed_chars().empty() ? 0 : 1;
}

int console_wait_char(int milliseconds) {
    if (on_memory()) return 1;  // scripted input never has to be waited for
    platform_flush();
    return terminal_wait_char(milliseconds);
}
