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
// A move promising fewer cells in place is not worth working out: it saves
// less than a scroll costs.
constexpr int LEAST_PROSPECT = 30;

int equal_cells(const int32_t* a, const int32_t* b) {
    int count = 0;
    for (int col = 0; col < TerminalPicture::COLS; ++col) count += a[col] == b[col];
    return count;
}

}  // namespace

// About the bytes of drawing `target` over `have`, as draw_row does it.
int TerminalPicture::drawing_cost(const Row& target, const Row& have) const {
    if (same_row(target, have)) return 0;  // most rows of a scroll
    int cost = 0;
    int pen = -1;
    int gap = MOVE_COST;  // to get into the row
    for (int col = 0; col < COLS;) {
        const Cell cell = target[col];
        if (cell == have[col]) {
            ++gap;
            ++col;
            continue;
        }
        cost += gap < MOVE_COST ? gap : MOVE_COST;
        gap = 0;
        const int attr = cell >> 8;
        if (look_[attr] != pen) cost += PEN_COST;
        pen = look_[attr];
        int end = col + 1;
        if (blank(cell) && erasable_[attr]) {
            int changed = 1;
            for (; end < COLS && target[end] == cell; ++end) changed += target[end] != have[end];
            cost += changed < ERASE_COST ? changed : ERASE_COST;
        } else {
            cost += TerminalWriter::glyph_cost(glyph(cell));
        }
        col = end;
    }
    return cost;
}

void TerminalPicture::forget(TerminalPalette palette) {
    for (int attr = 0; attr < 256; ++attr) {
        styles_[attr] = style_for_attribute(static_cast<uint8_t>(attr), palette);
        look_[attr] = static_cast<uint8_t>(attr);
        for (int before = 0; before < attr; ++before)
            if (styles_[before] == styles_[attr]) {
                look_[attr] = static_cast<uint8_t>(before);
                break;
            }
    }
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

// What moving rows by `lines` promises, cheaply: the most cells that a band
// of them would bring into place beyond those in place already.
int TerminalPicture::prospect(const Row* target, const int* in_place, int lines) const {
    int run = 0, most = 0;
    for (int row = 0; row < ROWS; ++row) {
        const int from = row + lines;
        if (from < 0 || from >= ROWS || in_place[row] == COLS) {
            run = 0;
            continue;
        }
        run += equal_cells(target[row], shown_[from]) - in_place[row];
        run = run > 0 ? run : 0;
        most = run > most ? run : most;
    }
    return most;
}

// The best band that moves by `lines` when it saves more than `to_beat`
// after the bytes of the scroll; gain 0 when none does.
TerminalPicture::Scroll TerminalPicture::best_band(const Row* target, const int* staying, const int* exposed,
                                                   int lines, long to_beat, const TerminalWriter& out) const {
    const int count = lines > 0 ? lines : -lines;
    // Gain of each row moved into place, and running sums of both gains.
    long moved_sum[ROWS + 1] = {0}, exposed_sum[ROWS + 1] = {0};
    for (int row = 0; row < ROWS; ++row) {
        const int from = row + lines;
        const int gain =
            from >= 0 && from < ROWS ? staying[row] - drawing_cost(target[row], shown_[from]) : 0;
        moved_sum[row + 1] = moved_sum[row] + gain;
        exposed_sum[row + 1] = exposed_sum[row] + exposed[row];
    }
    Scroll band;
    for (int top = 0; top < ROWS; ++top)
        for (int bottom = top + count; bottom < ROWS; ++bottom) {
            const int kept_top = lines > 0 ? top : top + count;
            const int kept_bottom = lines > 0 ? bottom - count : bottom;
            const int blank_top = lines > 0 ? bottom - count + 1 : top;
            const long gain = moved_sum[kept_bottom + 1] - moved_sum[kept_top] +
                              exposed_sum[blank_top + count] - exposed_sum[blank_top];
            if (gain > band.gain) band = {top, bottom, lines, gain};
        }
    if (band.gain <= to_beat) return Scroll();
    const int cost = out.scroll_cost(band.top, band.bottom, band.lines);
    band.gain = cost < 0 ? 0 : band.gain - cost;
    return band.gain > to_beat ? band : Scroll();
}

// Of the moves of a band of rows by some lines, the one that saves most:
// the rows it brings into place need not be printed, those it brings in
// blank need only their text. Working out a move's gain costs a drawing cost
// of every row, so the moves that bring a changed row exactly into place are
// tried first, and the others by their prospect, best first, only while it
// is above what the best so far saves (a cell in place saves about a byte)
// and above what a scroll costs at least.
TerminalPicture::Scroll TerminalPicture::best_scroll(const Row* target, const int* on_blank,
                                                     const TerminalWriter& out) const {
    int in_place[ROWS];
    int missing = 0;  // cells not in place: no prospect is more
    for (int row = 0; row < ROWS; ++row) {
        in_place[row] = equal_cells(target[row], shown_[row]);
        missing += COLS - in_place[row];
    }
    bool exact[2 * ROWS] = {};  // by lines + ROWS
    bool any_exact = false;
    for (int row = 0; row < ROWS; ++row) {
        if (in_place[row] == COLS) continue;
        for (int from = 0; from < ROWS; ++from)
            if (from != row && same_row(target[row], shown_[from]))
                any_exact = exact[from - row + ROWS] = true;
    }
    Scroll best;
    if (!any_exact && missing < LEAST_PROSPECT) return best;
    int staying[ROWS], exposed[ROWS];
    for (int row = 0; row < ROWS; ++row) {
        staying[row] = drawing_cost(target[row], shown_[row]);
        exposed[row] = staying[row] - on_blank[row];
    }
    auto try_move = [&](int lines) {
        const Scroll band = best_band(target, staying, exposed, lines, best.gain, out);
        if (band.gain > best.gain) best = band;
    };
    for (int lines = 1 - ROWS; lines < ROWS; ++lines)
        if (exact[lines + ROWS]) try_move(lines);
    if (best.gain >= missing || missing < LEAST_PROSPECT) return best;
    int prospects[2 * ROWS] = {};
    for (int lines = 1 - ROWS; lines < ROWS; ++lines)
        if (lines != 0 && !exact[lines + ROWS]) prospects[lines + ROWS] = prospect(target, in_place, lines);
    for (;;) {
        int next = 0;
        for (int i = 1; i < 2 * ROWS; ++i)
            if (prospects[i] > prospects[next]) next = i;
        if (prospects[next] < LEAST_PROSPECT || prospects[next] <= best.gain) return best;
        prospects[next] = 0;
        try_move(next - ROWS);
    }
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
    for (int attr = 0; attr < 256; ++attr) erasable_[attr] = out.erases_as(styles_[attr]);
    int changed_rows = 0;
    for (int row = 0; row < ROWS; ++row)
        changed_rows += std::memcmp(target[row], shown_[row], sizeof(Row)) != 0;
    // Moving rows cannot help a single row.
    int on_blank[ROWS];  // the cost of drawing each row on the blank a scroll brings in
    if (changed_rows > 1)
        for (int row = 0; row < ROWS; ++row) {
            Row blank;
            const Cell blank_cell = blank_for(target[row], out);
            for (Cell& cell : blank) cell = blank_cell;
            on_blank[row] = drawing_cost(target[row], blank);
        }
    for (int round = 0; changed_rows > 1 && round < MOST_SCROLLS; ++round) {
        Scroll scroll = best_scroll(target, on_blank, out);
        if (scroll.gain <= 0) break;
        apply(scroll, target, out);
    }
    for (int row = 0; row < ROWS; ++row) draw_row(row, target[row], out);
}
