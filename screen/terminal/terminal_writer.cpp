#include "screen/terminal/terminal_writer.h"

#include <optional>
#include <utility>
#include <vector>

#include "screen/charset/cp437.h"
#include "screen/charset/utf8.h"
#include "screen/terminal/narrow_glyphs.h"
#include "screen/terminal/parameter_texts.h"

namespace {

// Repeating a one-step move is worth it only for a few steps.
constexpr int MOST_STEPS = 8;

using Choice = std::optional<std::string>;

// On equal length the earlier candidate stays. An empty candidate would win as the shortest, which
// is why callers test a capability for being empty before they offer it.
void consider(Choice& best, const std::string& candidate) {
    if (!best || candidate.size() < best->size()) best = candidate;
}

std::string repeated(const std::string& step, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += step;
    return text;
}

// `count` steps by a one-step capability or by its counted form.
Choice steps(ParameterTexts& texts, const std::string& one, const std::string& counted, int count) {
    Choice best;
    if (!one.empty() && count <= MOST_STEPS) consider(best, repeated(one, count));
    if (!counted.empty()) consider(best, texts.of(counted, count));
    return best;
}

Choice vertical_move(const TerminalCapabilities& caps, ParameterTexts& texts, int from, int to) {
    if (from == to) return std::string();
    Choice best;
    if (!caps.vpa.empty()) consider(best, texts.of(caps.vpa, to));
    Choice relative = to < from ? steps(texts, caps.cuu1, caps.cuu, from - to)
                                : steps(texts, caps.cud1, caps.cud, to - from);
    if (relative) consider(best, *relative);
    return best;
}

// From the margin, where the cursor waits to wrap, only a move to a column
// of its own or a carriage return is the same on every terminal.
Choice horizontal_move(const TerminalCapabilities& caps, ParameterTexts& texts, int from, int to,
                       bool from_margin) {
    if (from == to) return std::string();
    Choice best;
    if (!caps.hpa.empty()) consider(best, texts.of(caps.hpa, to));
    Choice relative = from_margin ? Choice()
                      : to < from ? steps(texts, caps.cub1, caps.cub, from - to)
                                  : steps(texts, caps.cuf1, caps.cuf, to - from);
    if (relative) consider(best, *relative);
    if (!caps.cr.empty()) {
        Choice forward = to == 0 ? std::string() : steps(texts, caps.cuf1, caps.cuf, to);
        if (forward) consider(best, caps.cr + *forward);
    }
    return best;
}

// A sequence "CSI params m", whose parameters can join those of the next
// one: several changes of the pen then cost one sequence.
bool split_sgr(const std::string& sequence, std::string& before, std::string& params) {
    // The search runs from the end, so only the last sequence is split off: ESC ( B ESC [ m leaves
    // ESC ( B in `before`. An empty string fails the npos test and never reaches back().
    size_t start = sequence.rfind("\033[");
    if (start == std::string::npos || sequence.back() != 'm') return false;
    params = sequence.substr(start + 2, sequence.size() - start - 3);
    before = sequence.substr(0, start);
    // Other characters, such as the > in ESC [ > 4 m, give a sequence another meaning, so it must
    // not be merged. Both output strings may already be overwritten when this returns false.
    if (params.find_first_not_of("0123456789;") != std::string::npos ||
        before.find("$<") != std::string::npos)
        return false;
    // No parameters means 0, a reset. It has to be spelt out, or the reset would vanish when more
    // parameters are joined to it.
    if (params.empty()) params = "0";
    return true;
}

// Parameters pile up until a part cannot be joined; the open sequence is closed before that part,
// which keeps the order. ESC [ m, ESC [ 1 m and ESC [ 3 7 m become ESC [ 0;1;37 m, 9 bytes in
// place of 12.
std::string joined_sgr(const std::vector<std::string>& parts) {
    std::string text, params;
    auto close = [&] {
        if (!params.empty()) text += "\033[" + params + "m";
        params.clear();
    };
    for (const std::string& part : parts) {
        std::string before, own;
        if (!split_sgr(part, before, own)) {
            close();
            text += part;
            continue;
        }
        if (!before.empty()) {
            close();
            text += before;
        }
        params += (params.empty() ? "" : ";") + own;
    }
    close();
    return text;
}

// A direct colour goes as the SGR sequence every terminal that says it takes
// them knows; terminfo has no capability for it. A colour number goes
// through the terminal's own setaf or setab, which for 16 and above gives
// its 256-colour sequence.
std::string colour_text(ParameterTexts& texts, const std::string& set_colour, int sgr_select, int colour) {
    if (!(colour & DIRECT_COLOUR)) return texts.of(set_colour, colour);
    return "\033[" + std::to_string(sgr_select) + ";2;" + std::to_string(colour >> 16 & 0xFF) + ";" +
           std::to_string(colour >> 8 & 0xFF) + ";" + std::to_string(colour & 0xFF) + "m";
}

bool has_attributes(const CellStyle& style) { return style.bold || style.underline || style.reverse; }

}  // namespace

struct TerminalWriter::Memo {
    ParameterTexts texts;
    // Bytes of moving within a row, by row, then column from (the margin
    // too) and column to; -1 until asked for, a row's table made at its first
    // question. The picture weighs such moves against printing for every run
    // of unchanged cells.
    std::vector<std::vector<int16_t>> row_moves;
};

TerminalWriter::TerminalWriter(const TerminalCapabilities& caps, int rows, int cols)
    : caps_(&caps),
      memo_(std::make_shared<Memo>()),
      rows_(rows),
      cols_(cols),
      line_drawing_(caps.utf8 || caps.smacs.empty() ? std::string(128, '\0')
                                                    : line_drawing_table(caps.acsc)) {}

// Queued output is kept. With the cursor unknown, move_text can use only home or cup, because
// relative moves need a starting point.
void TerminalWriter::forget() {
    row_ = col_ = -1;
    pen_known_ = false;
    cursor_shown_ = -1;
    in_line_drawing_ = -1;
}

std::string TerminalWriter::move_text(int from_row, int from_col, int row, int col) const {
    Choice best;
    if (row == 0 && col == 0 && !caps_->home.empty()) consider(best, caps_->home);
    if (!caps_->cup.empty()) consider(best, memo_->texts.of(caps_->cup, row, col));
    if (from_row >= 0 && from_col >= 0) {
        Choice across = horizontal_move(*caps_, memo_->texts, from_col, col, from_col >= cols_);
        Choice down = vertical_move(*caps_, memo_->texts, from_row, row);
        if (across && down) consider(best, *across + *down);
    }
    return best ? *best : std::string();
}

int TerminalWriter::move_cost(int from_row, int from_col, int row, int col) const {
    const bool within_row = from_row == row && row >= 0 && row < rows_ && from_col >= 0 &&
                            from_col <= cols_ && col >= 0 && col < cols_;
    if (!within_row) return static_cast<int>(padded(move_text(from_row, from_col, row, col)).size());
    if (memo_->row_moves.empty()) memo_->row_moves.resize(std::size_t(rows_));
    std::vector<int16_t>& kept = memo_->row_moves[std::size_t(row)];
    if (kept.empty()) kept.assign(std::size_t(cols_ + 1) * cols_, -1);
    int16_t& cost = kept[std::size_t(from_col) * cols_ + col];
    if (cost < 0) cost = static_cast<int16_t>(padded(move_text(row, from_col, row, col)).size());
    return cost;
}

// Where moves do not keep attributes, this can leave the default pen behind, so the pen for
// printing is set after the move.
void TerminalWriter::move_to(int row, int col) {
    if (at(row, col)) return;
    // Some terminals smear the pen's attributes along the way.
    if (!caps_->moves_keep_attributes && pen_known_ && has_attributes(pen_)) set_pen(CellStyle());
    emit(move_text(row_, col_, row, col));
    row_ = row;
    col_ = col;
}

std::string TerminalWriter::pen_text(const CellStyle& style) const {
    CellStyle from = pen_known_ ? pen_ : CellStyle();
    std::vector<std::string> parts;
    bool reset = !pen_known_ || (from.bold && !style.bold) || (from.underline && !style.underline) ||
                 (from.reverse && !style.reverse) || (from.fg >= 0 && style.fg < 0) ||
                 (from.bg >= 0 && style.bg < 0);
    if (reset) {
        parts.push_back(caps_->sgr0);
        from = CellStyle();
    }
    if (style.bold && !from.bold) parts.push_back(caps_->bold);
    if (style.underline && !from.underline) parts.push_back(caps_->smul);
    if (style.reverse && !from.reverse) parts.push_back(caps_->rev);
    if (style.fg >= 0 && style.fg != from.fg)
        parts.push_back(colour_text(memo_->texts, caps_->setaf, 38, style.fg));
    if (style.bg >= 0 && style.bg != from.bg)
        parts.push_back(colour_text(memo_->texts, caps_->setab, 48, style.bg));
    return joined_sgr(parts);
}

void TerminalWriter::set_pen(CellStyle style) {
    style.hidden = false;  // a hidden cell is printed as a blank
    if (pen_is(style)) return;
    emit(pen_text(style));
    pen_ = style;
    pen_known_ = true;
    in_line_drawing_ = -1;  // a reset of the pen may reset the character set too
}

bool TerminalWriter::pen_is(CellStyle style) const {
    style.hidden = false;
    return pen_known_ && pen_ == style;
}

// With wrap_waits the cursor rests in the margin after the last cell, and nothing scrolls until
// another character follows.
bool TerminalWriter::scrolls_at(int row, int col) const {
    return caps_->auto_margin && !caps_->wrap_waits && row == rows_ - 1 && col == cols_ - 1;
}

bool TerminalWriter::inserts() const {
    return !caps_->ich1.empty() || !caps_->ich.empty() || (!caps_->smir.empty() && !caps_->rmir.empty());
}

bool TerminalWriter::can_put_at(int row, int col) const {
    return !scrolls_at(row, col) || switches_margin() || (col > 0 && inserts());
}

bool TerminalWriter::inserts_at(int row, int col) const {
    return scrolls_at(row, col) && !switches_margin() && col > 0 && inserts();
}

void TerminalWriter::put_by_inserting(int row, int col, char32_t glyph, const CellStyle& style,
                                      char32_t before, const CellStyle& before_style) {
    move_to(row, col - 1);
    set_pen(style);
    put(glyph);
    move_to(row, col - 1);
    set_pen(before_style);
    if (caps_->ich1.empty() && caps_->ich.empty()) {
        emit(caps_->smir);
        add_glyph(before);
        emit(caps_->rmir);
    } else {
        emit(caps_->ich1.empty() ? memo_->texts.of(caps_->ich, 1) : caps_->ich1);
        add_glyph(before);
    }
    col_ = col;
}

void TerminalWriter::add_glyph(char32_t glyph) {
    if (caps_->utf8) {
        // Most of a page is ASCII, one byte each.
        if (glyph < 0x80)
            out_ += static_cast<char>(glyph);
        else
            out_ += utf8_of(glyph);
        return;
    }
    // A blank is one in either set.
    if (glyph == U' ') {
        out_ += ' ';
        return;
    }
    const int code = cp437_code_for(glyph);
    const char name = code < 0 ? 0 : line_drawing_name(static_cast<uint8_t>(code));
    const char drawn = name ? line_drawing_[static_cast<unsigned char>(name)] : 0;
    const int wanted = drawn ? 1 : 0;
    // Without a set to switch to there is none to switch back from.
    if (in_line_drawing_ != wanted && !caps_->smacs.empty()) emit(wanted ? caps_->smacs : caps_->rmacs);
    in_line_drawing_ = wanted;
    out_ += drawn ? drawn : code < 0 ? '?' : nearest_ascii(static_cast<uint8_t>(code));
}

void TerminalWriter::put(char32_t glyph) {
    if (scrolls_at(row_, col_)) {
        // With the margin off the last cell is printed without scrolling.
        emit(caps_->rmam);
        add_glyph(glyph);
        emit(caps_->smam);
        // The cursor's place after this detour is not taken for granted; the next move has to be
        // absolute.
        row_ = col_ = -1;
        return;
    }
    add_glyph(glyph);
    // On 80 columns, printing at column 79 makes col_ 80. That value stays while the wrap waits;
    // otherwise it becomes 79, or column 0 of the next row.
    if (++col_ < cols_) return;
    // Past the last column the cursor stays, waits in the margin for the
    // next character, or wraps.
    if (!caps_->auto_margin) {
        col_ = cols_ - 1;
    } else if (!caps_->wrap_waits) {
        ++row_;
        col_ = 0;
    }
}

// Erased cells show no underline or reverse, and take the pen's background only with
// back_colour_erase; without it both colours must be the default.
bool TerminalWriter::erases_as(const CellStyle& style) const {
    return !style.underline && !style.reverse && (caps_->back_colour_erase || (style.fg < 0 && style.bg < 0));
}

int TerminalWriter::erase_cost(int col, int count) const {
    if (col + count >= cols_ && !caps_->el.empty()) return static_cast<int>(padded(caps_->el).size());
    if (caps_->ech.empty()) return -1;
    return static_cast<int>(padded(memo_->texts.of(caps_->ech, count)).size());
}

void TerminalWriter::erase(int count) {
    emit(col_ + count >= cols_ && !caps_->el.empty() ? caps_->el : memo_->texts.of(caps_->ech, count));
}

bool TerminalWriter::clear() {
    if (caps_->clear.empty()) return false;
    emit(caps_->clear);
    // The clear capability also homes the cursor.
    row_ = col_ = 0;
    return true;
}

namespace {

// `count` lines by the one-line capability or the counted one.
std::string line_steps(ParameterTexts& texts, const std::string& one, const std::string& counted, int count) {
    if (count == 1 && !one.empty()) return one;
    if (!counted.empty()) return texts.of(counted, count);
    return one.empty() ? std::string() : repeated(one, count);
}

}  // namespace

// The whole terminal: index at its bottom, or reverse index at its top.
bool TerminalWriter::scroll_whole(int top, int bottom, int lines) {
    if (top != 0 || bottom != rows_ - 1) return false;
    std::string step = lines > 0 ? line_steps(memo_->texts, caps_->ind, caps_->indn, lines)
                                 : line_steps(memo_->texts, caps_->ri, caps_->rin, -lines);
    if (step.empty()) return false;
    move_to(lines > 0 ? bottom : top, col_ >= 0 && col_ < cols_ ? col_ : 0);
    emit(step);
    return true;
}

// Lines deleted where the band loses them and inserted where it gains them,
// so that the rows outside the band stay in place.
bool TerminalWriter::scroll_by_lines(int top, int bottom, int lines) {
    int count = lines > 0 ? lines : -lines;
    std::string remove = line_steps(memo_->texts, caps_->dl1, caps_->dl, count);
    std::string insert = line_steps(memo_->texts, caps_->il1, caps_->il, count);
    bool to_bottom = bottom == rows_ - 1;
    if (remove.empty() && !(lines < 0 && to_bottom)) return false;
    if (insert.empty() && !(lines > 0 && to_bottom)) return false;
    int remove_at = lines > 0 ? top : bottom - count + 1;
    int insert_at = lines > 0 ? bottom - count + 1 : top;
    if (lines > 0 || !to_bottom) {
        move_to(remove_at, 0);
        emit(remove);
    }
    if (lines < 0 || !to_bottom) {
        move_to(insert_at, 0);
        emit(insert);
    }
    return true;
}

// A scroll region round the band, taken away again at once.
bool TerminalWriter::scroll_in_region(int top, int bottom, int lines) {
    std::string step = lines > 0 ? line_steps(memo_->texts, caps_->ind, caps_->indn, lines)
                                 : line_steps(memo_->texts, caps_->ri, caps_->rin, -lines);
    if (caps_->csr.empty() || step.empty()) return false;
    emit(memo_->texts.of(caps_->csr, top, bottom));
    row_ = col_ = -1;  // setting the region may move the cursor
    move_to(lines > 0 ? bottom : top, 0);
    emit(step);
    emit(memo_->texts.of(caps_->csr, 0, rows_ - 1));
    row_ = col_ = -1;
    return true;
}

// Each way is tried on a copy, so a failed or longer one leaves no trace, and the winner is taken
// over with its cursor and pen. Earlier output is set aside so that the sizes compared count only
// the scroll; on a tie the earlier way stays.
bool TerminalWriter::take_cheapest_scroll(int top, int bottom, int lines) {
    std::string before = std::move(out_);
    out_.clear();
    std::optional<TerminalWriter> best;
    for (auto way : {&TerminalWriter::scroll_whole, &TerminalWriter::scroll_by_lines,
                     &TerminalWriter::scroll_in_region}) {
        TerminalWriter trial = *this;
        if ((trial.*way)(top, bottom, lines) && (!best || trial.out_.size() < best->out_.size()))
            best = trial;
    }
    if (best) *this = *best;
    out_ = before + out_;
    return best.has_value();
}

// The cost includes the move from the present cursor, so it holds only until the cursor or pen
// changes.
int TerminalWriter::scroll_cost(int top, int bottom, int lines) const {
    TerminalWriter trial = *this;
    trial.out_.clear();
    return trial.take_cheapest_scroll(top, bottom, lines) ? static_cast<int>(trial.out_.size()) : -1;
}

void TerminalWriter::scroll(int top, int bottom, int lines) { take_cheapest_scroll(top, bottom, lines); }

void TerminalWriter::show_cursor(bool shown) {
    // An unknown state, -1, matches neither value, so the first call after forget sends its
    // sequence.
    if (cursor_shown_ == (shown ? 1 : 0)) return;
    emit(shown ? caps_->cnorm : caps_->civis);
    cursor_shown_ = shown ? 1 : 0;
}

void TerminalWriter::bell() { emit(caps_->bel.empty() ? "\a" : caps_->bel); }

std::string TerminalWriter::take_output() { return std::exchange(out_, std::string()); }

// Capability sequences go through padded here; glyphs are appended to out_ directly.
void TerminalWriter::emit(const std::string& sequence) { out_ += padded(sequence); }
