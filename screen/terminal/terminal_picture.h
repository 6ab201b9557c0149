// What the terminal shows of video memory, and the update that brings it to
// a new picture: a band of rows that moved is scrolled, runs of blanks are
// erased, and only the cells that differ are printed.
#pragma once
#include <cstdint>
#include <cstring>

#include "screen/terminal/terminal_colours.h"
#include "screen/terminal/terminal_writer.h"

class TerminalPicture {
public:
    static constexpr int ROWS = 25;
    static constexpr int COLS = 80;

    // Nothing of the terminal's picture is known any more: the next update
    // clears the terminal and draws every cell, in the look of `palette`.
    void forget(TerminalPalette palette);
    // `cells`: the 25 x 80 cells of video memory, character and attribute.
    void update(const uint8_t* cells, TerminalWriter& out);

private:
    using Cell = int32_t;  // character | attribute << 8, or UNKNOWN
    using Row = Cell[COLS];
    struct Scroll {
        int top = 0, bottom = 0, lines = 0;
        long gain = 0;  // bytes of drawing saved, less those of the scroll
    };

    const CellStyle& style(Cell cell) const { return styles_[cell >> 8]; }
    char32_t glyph(Cell cell) const;
    bool blank(Cell cell) const { return glyph(cell) == U' '; }
    static bool same_row(const Row& a, const Row& b) {
        return a[0] == b[0] && std::memcmp(a, b, sizeof(Row)) == 0;
    }
    Cell blank_for(const Row& row, const TerminalWriter& out) const;
    int drawing_cost(const Row& target, const Row& have) const;
    void clear(TerminalWriter& out);
    int prospect(const Row* target, const int* in_place, int lines) const;
    Scroll best_band(const Row* target, const int* staying, const int* exposed, int lines, long to_beat,
                     const TerminalWriter& out) const;
    Scroll best_scroll(const Row* target, const int* on_blank, const TerminalWriter& out) const;
    void apply(const Scroll& scroll, const Row* target, TerminalWriter& out);
    void draw_row(int row, const Row& target, TerminalWriter& out);
    bool reprint_pays(int row, int col, int next, const Row& target, const TerminalWriter& out) const;
    bool erase_pays(int row, int col, int end, int last, const Row& target, const TerminalWriter& out) const;

    CellStyle styles_[256];
    uint8_t look_[256];   // the least attribute of the same style: one pen draws both
    bool erasable_[256];  // erasing in the attribute's pen gives its blanks (for this update's writer)
    Row shown_[ROWS];
    bool known_ = false;
};
