// The bytes sent to the terminal, each job spelt as briefly as the terminal
// allows. The writer follows the terminal's cursor and pen (the colours and
// attributes it prints and erases with) from one update to the next, so that
// neither is sent again while the terminal still has it right.
#pragma once
#include <memory>
#include <string>

#include "screen/terminal/terminal_capabilities.h"
#include "screen/terminal/terminal_colours.h"

class TerminalWriter {
public:
    TerminalWriter(const TerminalCapabilities& caps, int rows, int cols);

    // Cursor, pen and cursor visibility become unknown, as after a resume.
    void forget();

    bool at(int row, int col) const { return row == row_ && col == col_; }
    void move_to(int row, int col);
    // Bytes of the shortest way from (from_row, from_col) to (row, col);
    // from_row -1 when the cursor's place is not known.
    int move_cost(int from_row, int from_col, int row, int col) const;
    int move_cost(int row, int col) const { return move_cost(row_, col_, row, col); }

    void set_pen(CellStyle style);
    bool pen_is(CellStyle style) const;
    // Prints `glyph` at the cursor in the pen; the cursor moves one on.
    void put(char32_t glyph);
    static int glyph_cost(char32_t glyph) {
        return glyph < 0x80 ? 1 : glyph < 0x800 ? 2 : glyph < 0x10000 ? 3 : 4;
    }
    // False for the bottom-right cell of a terminal that would scroll when
    // it is printed, and can neither switch its margin off nor insert.
    bool can_put_at(int row, int col) const;
    // That cell needs put_by_inserting: the terminal inserts but keeps its margin.
    bool inserts_at(int row, int col) const;
    // Prints `glyph` in the cell at (row, col) as curses does: in the cell
    // before it, which the glyph of that cell is then inserted into, pushing
    // the first one on. The cursor ends on (row, col).
    void put_by_inserting(int row, int col, char32_t glyph, const CellStyle& style, char32_t before,
                          const CellStyle& before_style);

    // Whether blanks erased in the pen of `style` look like blanks printed in it.
    bool erases_as(const CellStyle& style) const;
    // Bytes of blanking `count` cells from (row, col); -1 when the terminal
    // cannot. Erasing leaves the cursor where it is.
    int erase_cost(int col, int count) const;
    void erase(int count);
    // Blanks the whole terminal in the pen; false when it cannot.
    bool clear();

    // Moves terminal rows top..bottom up by `lines` (down when negative);
    // the rows that come in are blank in the pen. Bytes it takes, or -1
    // when the terminal cannot.
    int scroll_cost(int top, int bottom, int lines) const;
    void scroll(int top, int bottom, int lines);

    void show_cursor(bool shown);
    void bell();

    // What was written since the last call.
    std::string take_output();

private:
    struct Memo;
    bool scrolls_at(int row, int col) const;
    bool switches_margin() const { return !caps_->rmam.empty() && !caps_->smam.empty(); }
    bool inserts() const;
    std::string move_text(int from_row, int from_col, int row, int col) const;
    std::string pen_text(const CellStyle& style) const;
    void emit(const std::string& sequence);
    void add_glyph(char32_t glyph);
    bool scroll_whole(int top, int bottom, int lines);
    bool scroll_by_lines(int top, int bottom, int lines);
    bool scroll_in_region(int top, int bottom, int lines);
    bool take_cheapest_scroll(int top, int bottom, int lines);

    const TerminalCapabilities* caps_;
    std::shared_ptr<Memo> memo_;  // what is worked out once and kept, shared by trial copies
    int rows_, cols_;
    int row_ = -1, col_ = -1;  // -1: not known; col_ == cols_: waiting in the margin
    CellStyle pen_;
    bool pen_known_ = false;
    int cursor_shown_ = -1;     // -1: not known
    std::string line_drawing_;  // see line_drawing_table; all 0 when glyphs go as UTF-8
    int in_line_drawing_ = -1;  // the line-drawing set is on; -1: not known
    std::string out_;
};
