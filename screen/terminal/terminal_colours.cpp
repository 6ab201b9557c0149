// The look of a PC attribute on a terminal: which palette the terminal gets,
// the VGA colours and their nearest 256-colour indices, and the monochrome table.
#include "screen/terminal/terminal_colours.h"

#include <cstring>

namespace {

const uint32_t VGA_PALETTE[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// Colour `index` (16-255) of the 256-colour palette, as xterm defines it.
uint32_t rgb_of_index(int index) {
    if (index >= 232) {
        const uint32_t grey = static_cast<uint32_t>(8 + 10 * (index - 232));
        return grey << 16 | grey << 8 | grey;
    }
    static const uint32_t levels[6] = {0, 95, 135, 175, 215, 255};
    const int cube = index - 16;
    return levels[cube / 36] << 16 | levels[cube / 6 % 6] << 8 | levels[cube % 6];
}

long distance(uint32_t a, uint32_t b) {
    long sum = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const long d = static_cast<long>(a >> shift & 0xFF) - static_cast<long>(b >> shift & 0xFF);
        sum += d * d;
    }
    return sum;
}

int nearest_index(uint32_t rgb) {
    int best = 16;
    for (int index = 17; index < 256; ++index)
        if (distance(rgb_of_index(index), rgb) < distance(rgb_of_index(best), rgb)) best = index;
    return best;
}

bool says_direct_colour(const char* colorterm) {
    return colorterm && (std::strcmp(colorterm, "truecolor") == 0 || std::strcmp(colorterm, "24bit") == 0);
}

}  // namespace

int terminal_colour(int pc_colour) {
    // Swaps bits 0 and 2 and keeps the intensity bit: PC 12 gives order[4] | 8 = 9.
    static const int order[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return order[pc_colour & 7] | (pc_colour & 8);
}

uint32_t vga_rgb(int pc_colour) { return VGA_PALETTE[pc_colour & 15]; }

int vga_index_256(int pc_colour) {
    static const auto indices = [] {
        struct Table {
            int index[16];
        } table{};
        for (int pc = 0; pc < 16; ++pc) table.index[pc] = nearest_index(VGA_PALETTE[pc]);
        return table;
    }();
    return indices.index[pc_colour & 15];
}

// A theme picks the sixteen colours the program was not designed on; where
// the terminal has more, the PC's own are drawn, unless the user keeps the
// theme's.
TerminalPalette palette_for(int colours, const char* colorterm, bool own_colours) {
    if (!own_colours && says_direct_colour(colorterm)) return TerminalPalette::Direct;
    if (!own_colours && colours >= 256) return TerminalPalette::Indexed256;
    return colours >= 16  ? TerminalPalette::Sixteen
           : colours >= 8 ? TerminalPalette::Eight
                          : TerminalPalette::Mono;
}

CellStyle style_for_attribute(uint8_t attr, TerminalPalette palette) {
    CellStyle style;
    int fg = attr & 0x0F;
    int bg = attr >> 4;
    if (palette == TerminalPalette::Direct) {
        style.fg = DIRECT_COLOUR | static_cast<int>(vga_rgb(fg));
        style.bg = DIRECT_COLOUR | static_cast<int>(vga_rgb(bg));
    } else if (palette == TerminalPalette::Indexed256) {
        style.fg = vga_index_256(fg);
        style.bg = vga_index_256(bg);
    } else if (palette == TerminalPalette::Sixteen) {
        style.fg = terminal_colour(fg);
        style.bg = terminal_colour(bg);
    } else if (palette == TerminalPalette::Eight) {
        style.fg = terminal_colour(fg & 7);
        style.bg = terminal_colour(bg & 7);
        style.bold = (fg & 8) != 0;
    } else {
        // The monochrome adapter knew black on white (reverse), black on
        // black (nothing shown), underline for foreground 1, and intensity;
        // black on any other background was normal text.
        bool bright = (fg & 8) != 0;
        fg &= 7;
        bg &= 7;
        style.bold = bright;
        if (bg == 7 && fg == 0) {
            style.reverse = true;
        } else if (fg == 0 && bg == 0) {
            style.hidden = true;
            style.bold = false;
        } else {
            style.underline = fg == 1;
        }
    }
    return style;
}
