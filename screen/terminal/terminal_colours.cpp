#include "screen/terminal/terminal_colours.h"

int terminal_colour(int pc_colour) {
    static const int order[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return order[pc_colour & 7] | (pc_colour & 8);
}

CellStyle style_for_attribute(uint8_t attr, TerminalPalette palette) {
    CellStyle style;
    int fg = attr & 0x0F;
    int bg = attr >> 4;
    if (palette == TerminalPalette::Sixteen) {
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
