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
};

// The terminal's number for PC colour 0-15: the PC counts blue as 1 and red
// as 4, terminals the other way round.
int terminal_colour(int pc_colour);
CellStyle style_for_attribute(uint8_t attr, TerminalPalette palette);
// Colour pair of a style; pair 0, the terminal's fixed default pair, is
// made white on black so that it serves the most common attribute 0x07.
int colour_pair_for(const CellStyle& style, TerminalPalette palette);
int colour_pairs_needed(TerminalPalette palette);
