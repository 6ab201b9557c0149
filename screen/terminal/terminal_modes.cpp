#include "screen/terminal/terminal_modes.h"

#include <cstring>

namespace {

// Ctrl-Enter reported apart from Enter.
const char* const KEYS_REPORTED = "\033[>4;1m\033[>1u";
const char* const KEYS_PLAIN = "\033[<u\033[>4m";
const char* const MOUSE_REPORTED = "\033[?1000h\033[?1006h";
const char* const MOUSE_PLAIN = "\033[?1006l\033[?1000l";

// `name` is `family` or one of its variants: "xterm-256color", "screen.xterm".
bool of_family(const char* name, const char* family) {
    const size_t length = std::strlen(family);
    return std::strncmp(name, family, length) == 0 &&
           (name[length] == '\0' || name[length] == '-' || name[length] == '.');
}

// True for the terminal types (as TERM names them) known to take xterm's
// modifyOtherKeys and the kitty keyboard protocol and to report the mouse
// in SGR form: xterm and its descendants, kitty, foot, tmux and screen.
bool is_known_modern_terminal(const char* term_name) {
    if (term_name == nullptr) return false;
    for (const char* family : {"xterm", "kitty", "foot", "tmux", "screen"})
        if (of_family(term_name, family)) return true;
    return false;
}

}  // namespace

TerminalModes input_modes_for(const char* term_name, const TerminalCapabilities& caps) {
    TerminalModes modes;
    if (!is_known_modern_terminal(term_name)) return modes;
    modes.enter = KEYS_REPORTED;
    modes.leave = KEYS_PLAIN;
    if (caps.reports_mouse) {
        modes.enter += MOUSE_REPORTED;
        modes.leave = MOUSE_PLAIN + modes.leave;
    }
    return modes;
}
