#include "screen/terminal/terminal_picture.h"

#include <cstring>

#include "screen/charset/cp437.h"

namespace {

constexpr int32_t UNKNOWN = -1;
constexpr int32_t BLANK = ' ';
constexpr int CLEARED_ATTRIBUTE = 0x07;
// Bands that moved apart from each other, as two windows scrolling.
constexpr int MOST_SCROLLS = 4;
// Bytes, about, of erasing a run of blanks and moving on after it, of
// moving the cursor and of changing the pen.
constexpr int ERASE_COST = 8;
constexpr int MOVE_COST = 4;
constexpr int PEN_COST = 8;

}  // namespace

// About the bytes of drawing `target` over `have`, as draw_row does it.
int TerminalPicture::drawing_cost(const Row& target, const Row& have, const TerminalWriter& out) const {
    int cost = 0;
    const CellStyle* pen = nullptr;
    int gap = MOVE_COST;  // to get into the row
    for (int col = 0; col < COLS;) {
        if (target[col] == have[col]) {
            ++gap;
            ++col;
            continue;
        }
        cost += gap < MOVE_COST ? gap : MOVE_COST;
        gap = 0;
        if (!pen || !(*pen == style(target[col]))) cost += PEN_COST;
        pen = &style(target[col]);
        int end = col + 1;
        if (blank(target[col]) && out.erases_as(style(target[col]))) {
            int changed = 1;
            for (; end < COLS && target[end] == target[col]; ++end) changed += target[end] != have[end];
            cost += changed < ERASE_COST ? changed : ERASE_COST;
        } else {
            cost += TerminalWriter::glyph_cost(glyph(target[col]));
        }
        col = end;
    }
    return cost;
}

void TerminalPicture::forget(TerminalPalette palette) {
    for (int attr = 0; attr < 256; ++attr)
        styles_[attr] = style_for_attribute(static_cast<uint8_t>(attr), palette);
    known_ = false;
}

char32_t TerminalPicture::glyph(Cell cell) const {
    return style(cell).hidden ? U' ' : cp437_glyphs[cell & 0xFF];
}

// The blank a row scrolled in is: that of the row's last cell in the pen
// that can make it, or unknown.
TerminalPicture::Cell TerminalPicture::blank_for(const Row& row, const TerminalWriter& out) const {
    Cell cell = BLANK | (row[COLS - 1] & ~0xFF);
    return out.erases_as(style(cell)) ? cell : UNKNOWN;
}

void TerminalPicture::clear(TerminalWriter& out) {
    Cell cleared = BLANK | CLEARED_ATTRIBUTE << 8;
    out.set_pen(style(cleared));
    bool blanked = out.clear() && out.erases_as(style(cleared));
    for (Row& row : shown_)
        for (Cell& cell : row) cell = blanked ? cleared : UNKNOWN;
    known_ = true;
}

// Of the moves of a band of rows by some lines, the one that saves most:
// the rows it brings into place need not be printed, those it brings in
// blank need only their text.
TerminalPicture::Scroll TerminalPicture::best_scroll(const Row* target, const TerminalWriter& out) const {
    int staying[ROWS], exposed[ROWS];
    for (int row = 0; row < ROWS; ++row) {
        staying[row] = drawing_cost(target[row], shown_[row], out);
        Row blank;
        for (Cell& cell : blank) cell = blank_for(target[row], out);
        exposed[row] = staying[row] - drawing_cost(target[row], blank, out);
    }
    Scroll best;
    for (int lines = 1 - ROWS; lines < ROWS; ++lines) {
        if (lines == 0) continue;
        int count = lines > 0 ? lines : -lines;
        // Gain of each row moved into place, and running sums of both gains.
        long moved_sum[ROWS + 1] = {0}, exposed_sum[ROWS + 1] = {0};
        for (int row = 0; row < ROWS; ++row) {
            int from = row + lines;
            int gain =
                from >= 0 && from < ROWS ? staying[row] - drawing_cost(target[row], shown_[from], out) : 0;
            moved_sum[row + 1] = moved_sum[row] + gain;
            exposed_sum[row + 1] = exposed_sum[row] + exposed[row];
        }
        Scroll candidate;
        for (int top = 0; top < ROWS; ++top)
            for (int bottom = top + count; bottom < ROWS; ++bottom) {
                int kept_top = lines > 0 ? top : top + count;
                int kept_bottom = lines > 0 ? bottom - count : bottom;
                int blank_top = lines > 0 ? bottom - count + 1 : top;
                long gain = moved_sum[kept_bottom + 1] - moved_sum[kept_top] +
                            exposed_sum[blank_top + count] - exposed_sum[blank_top];
                if (gain > candidate.gain) candidate = {top, bottom, lines, gain};
            }
        if (candidate.gain <= best.gain) continue;
        int cost = out.scroll_cost(candidate.top, candidate.bottom, candidate.lines);
        if (cost < 0) continue;
        candidate.gain -= cost;
        if (candidate.gain > best.gain) best = candidate;
    }
    return best;
}

void TerminalPicture::apply(const Scroll& scroll, const Row* target, TerminalWriter& out) {
    int count = scroll.lines > 0 ? scroll.lines : -scroll.lines;
    int blank_top = scroll.lines > 0 ? scroll.bottom - count + 1 : scroll.top;
    Cell blank = blank_for(target[blank_top], out);
    if (blank != UNKNOWN) out.set_pen(style(blank));
    out.scroll(scroll.top, scroll.bottom, scroll.lines);
    if (blank != UNKNOWN && !out.pen_is(style(blank))) blank = UNKNOWN;  // the pen was put off to move
    Row moved[ROWS];
    for (int row = scroll.top; row <= scroll.bottom; ++row) {
        int from = row + scroll.lines;
        bool kept = from >= scroll.top && from <= scroll.bottom;
        for (int col = 0; col < COLS; ++col) moved[row][col] = kept ? shown_[from][col] : blank;
    }
    for (int row = scroll.top; row <= scroll.bottom; ++row)
        for (int col = 0; col < COLS; ++col) shown_[row][col] = moved[row][col];
}

// Printing the unchanged cells up to `next` instead of moving there.
bool TerminalPicture::reprint_pays(int row, int col, int next, const Row& target,
                                   const TerminalWriter& out) const {
    int bytes = 0;
    for (int c = col; c < next; ++c) {
        if (!out.pen_is(style(target[c]))) return false;
        bytes += TerminalWriter::glyph_cost(glyph(target[c]));
    }
    return bytes < out.move_cost(row, next);
}

// Erasing the run of like blanks col..end-1 instead of printing the ones
// that changed.
bool TerminalPicture::erase_pays(int row, int col, int end, int last, const Row& target,
                                 const TerminalWriter& out) const {
    if (!out.erases_as(style(target[col]))) return false;
    int cost = out.erase_cost(col, end - col);
    if (cost < 0) return false;
    if (end <= last) cost += out.move_cost(row, col, row, end);  // erasing leaves the cursor behind
    int changed = 0;
    for (int c = col; c < end; ++c) changed += target[c] != shown_[row][c];
    return cost < changed;
}

void TerminalPicture::draw_row(int row, const Row& target, TerminalWriter& out) {
    Row& have = shown_[row];
    int last = COLS - 1;
    while (last >= 0 && target[last] == have[last]) --last;
    int col = 0;
    while (col <= last) {
        if (target[col] == have[col]) {
            int next = col;
            while (target[next] == have[next]) ++next;
            if (out.at(row, col) && reprint_pays(row, col, next, target, out))
                for (int c = col; c < next; ++c) out.put(glyph(target[c]));
            col = next;
            continue;
        }
        int end = col + 1;
        while (end < COLS && target[end] == target[col]) ++end;
        if (blank(target[col]) && erase_pays(row, col, end, last, target, out)) {
            out.move_to(row, col);
            out.set_pen(style(target[col]));
            out.erase(end - col);
            for (int c = col; c < end; ++c) have[c] = target[col];
            col = end;
            continue;
        }
        // The one cell a terminal cannot print without scrolling is pushed
        // into place, or else stays as it is.
        if (out.inserts_at(row, col)) {
            out.put_by_inserting(row, col, glyph(target[col]), style(target[col]), glyph(target[col - 1]),
                                 style(target[col - 1]));
            have[col - 1] = target[col - 1];
        } else if (out.can_put_at(row, col)) {
            out.move_to(row, col);
            out.set_pen(style(target[col]));
            out.put(glyph(target[col]));
        }
        have[col] = target[col];
        ++col;
    }
}

void TerminalPicture::update(const uint8_t* cells, TerminalWriter& out) {
    Row target[ROWS];
    for (int row = 0; row < ROWS; ++row)
        for (int col = 0; col < COLS; ++col) {
            const uint8_t* cell = cells + (row * COLS + col) * 2;
            target[row][col] = cell[0] | cell[1] << 8;
        }
    if (!known_) clear(out);
    int changed_rows = 0;
    for (int row = 0; row < ROWS; ++row)
        changed_rows += std::memcmp(target[row], shown_[row], sizeof(Row)) != 0;
    // Moving rows cannot help a single row.
    for (int round = 0; changed_rows > 1 && round < MOST_SCROLLS; ++round) {
        Scroll scroll = best_scroll(target, out);
        if (scroll.gain <= 0) break;
        apply(scroll, target, out);
    }
    for (int row = 0; row < ROWS; ++row) draw_row(row, target[row], out);
}
