// How a PC attribute byte looks on a terminal: the PC's own colours where the
// terminal has more than sixteen, else colours in the terminal's order, or
// the monochrome adapter's normal, bright, underlined and reverse.
#pragma once
#include <cstdint>

// Sixteen and Eight name the terminal's own colours, which its theme sets;
// Indexed256 and Direct draw the PC's VGA colours, as 256-colour indices
// outside those sixteen or as direct (24-bit) colour.
enum class TerminalPalette { Mono, Eight, Sixteen, Indexed256, Direct };

// A CellStyle colour with this bit is 0xRRGGBB in its low 24 bits, not a
// terminal colour number.
constexpr int DIRECT_COLOUR = 1 << 24;

// The palette of a terminal whose description gives `colours`, with
// COLORTERM `colorterm` (null when not set). `own_colours` keeps the
// terminal's own sixteen where it could show the PC's.
TerminalPalette palette_for(int colours, const char* colorterm, bool own_colours);

struct CellStyle {
    int fg = -1;  // terminal colour number, or DIRECT_COLOUR | RGB; -1 in monochrome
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
// The standard VGA text-mode colour 0-15 as 0xRRGGBB.
uint32_t vga_rgb(int pc_colour);
// The index among colours 16-255 of the 256-colour palette (the 6 x 6 x 6
// cube and the grey ramp, which no theme changes) nearest to VGA colour 0-15.
int vga_index_256(int pc_colour);
CellStyle style_for_attribute(uint8_t attr, TerminalPalette palette);
