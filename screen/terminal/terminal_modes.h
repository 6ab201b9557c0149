// The input modes switched on while a program runs, and only on terminals
// that take them: a terminal that does not know a mode may show its
// sequence as text or act on it in some other way.
#pragma once
#include <string>

#include "screen/terminal/terminal_capabilities.h"

struct TerminalModes {
    std::string enter;  // sent on taking the terminal
    std::string leave;  // sent on every way out
};

// The keyboard modes for a known terminal, and mouse reporting (buttons and
// wheel, modes 1000 and 1006) when its description has kmous too.
TerminalModes input_modes_for(const char* term_name, const TerminalCapabilities& caps);
