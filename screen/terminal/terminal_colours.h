// How a PC attribute byte looks on a terminal: colours in the terminal's
// order, or the monochrome adapter's normal, bright, underlined and reverse.
#pragma once
#include <cstdint>

enum class TerminalPalette { Mono, Eight, Sixteen };

struct CellStyle {
    int fg = -1;  // terminal colour number; -1 in monochrome
    int bg = -1;
    bool bold = false;
    bool underline = false;
    bool reverse = false;
    bool hidden = false;  // shown as a blank

    bool operator==(const CellStyle& other) const {
        return fg == other.fg && bg == other.bg && bold == other.bold && underline == other.underline &&
               reverse == other.reverse && hidden == other.hidden;
    }
};

// The terminal's number for PC colour 0-15: the PC counts blue as 1 and red
// as 4, terminals the other way round.
int terminal_colour(int pc_colour);
CellStyle style_for_attribute(uint8_t attr, TerminalPalette palette);
