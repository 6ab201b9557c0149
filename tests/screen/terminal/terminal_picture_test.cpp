// The terminal device's picture updates, replayed on a model of the terminal
// they are spelt for: whatever the update chose (scrolling, erasing, moving,
// a pen carried over), the terminal must end up showing video memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "screen/charset/cp437.h"
#include "screen/terminal/terminal_capabilities.h"
#include "screen/terminal/terminal_colours.h"
#include "screen/terminal/terminal_picture.h"
#include "screen/terminal/terminal_writer.h"

namespace {

constexpr int ROWS = TerminalPicture::ROWS;
constexpr int COLS = TerminalPicture::COLS;

struct ModelCell {
    char32_t glyph = U' ';
    int fg = -1, bg = -1;
    bool bold = false, underline = false, reverse = false;
};

// The ANSI terminal the descriptions below describe, as far as they use it.
class ModelTerminal {
public:
    ModelTerminal(int rows, int cols, bool back_colour_erase, bool wrap_waits)
        : rows_(rows),
          cols_(cols),
          bce_(back_colour_erase),
          wrap_waits_(wrap_waits),
          bottom_(rows - 1),
          cells_(size_t(rows * cols)) {}

    void feed(const std::string& bytes) {
        for (size_t i = 0; i < bytes.size(); ++i) {
            unsigned char b = static_cast<unsigned char>(bytes[i]);
            if (b == 0x1b) {
                i = escape(bytes, i + 1);
            } else if (b == '\r') {
                col_ = 0;
                wrap_pending_ = false;
            } else if (b == '\n') {
                line_feed();
            } else if (b == '\b') {
                if (col_ > 0) --col_;
                wrap_pending_ = false;
            } else if (b == 0 || b == 0x0e || b == 0x0f || b == '\a') {
                // padding, character sets, bell
            } else if (b < 0x20) {
                ADD_FAILURE() << "control " << int(b);
            } else {
                char32_t ch = b;
                int more = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
                if (more) ch = b & (0x3F >> more);
                for (; more > 0 && i + 1 < bytes.size(); --more) ch = ch << 6 | (bytes[++i] & 0x3F);
                print(ch);
            }
        }
    }

    const ModelCell& at(int row, int col) const { return cells_[size_t(row * cols_ + col)]; }
    int row() const { return row_; }
    int col() const { return col_; }

private:
    ModelCell& cell(int row, int col) { return cells_[size_t(row * cols_ + col)]; }

    ModelCell blank() const {
        ModelCell c;
        if (bce_) {
            c.fg = pen_.fg;
            c.bg = pen_.bg;
        }
        return c;
    }

    void print(char32_t ch) {
        if (wrap_pending_) {
            col_ = 0;
            line_feed();
        }
        if (inserting_) insert_blanks(1);
        ModelCell c = pen_;
        c.glyph = ch;
        cell(row_, col_) = c;
        if (col_ < cols_ - 1) {
            ++col_;
        } else if (wrap_waits_) {
            wrap_pending_ = true;
        } else {
            col_ = 0;
            line_feed();
        }
    }

    void line_feed() {
        wrap_pending_ = false;
        if (row_ == bottom_)
            scroll_up(top_, bottom_, 1);
        else if (row_ < rows_ - 1)
            ++row_;
    }

    void scroll_up(int top, int bottom, int n) {
        for (int r = top; r <= bottom; ++r)
            for (int c = 0; c < cols_; ++c) cell(r, c) = r + n <= bottom ? cell(r + n, c) : blank();
    }

    void scroll_down(int top, int bottom, int n) {
        for (int r = bottom; r >= top; --r)
            for (int c = 0; c < cols_; ++c) cell(r, c) = r - n >= top ? cell(r - n, c) : blank();
    }

    // The rest of the row moves right, its last cells falling off.
    void insert_blanks(int n) {
        for (int c = cols_ - 1; c >= col_; --c) cell(row_, c) = c - n >= col_ ? cell(row_, c - n) : blank();
    }

    void erase(int row, int from, int to) {
        for (int c = from; c < to && c < cols_; ++c) cell(row, c) = blank();
    }

    size_t escape(const std::string& bytes, size_t i) {
        if (i >= bytes.size()) return i;
        char kind = bytes[i];
        if (kind == '(' || kind == ')') return i + 1;
        if (kind == 'M') {
            wrap_pending_ = false;
            if (row_ == top_)
                scroll_down(top_, bottom_, 1);
            else if (row_ > 0)
                --row_;
            return i;
        }
        if (kind != '[') {
            ADD_FAILURE() << "escape " << kind;
            return i;
        }
        std::string text;
        while (++i < bytes.size() && !(bytes[i] >= 0x40 && bytes[i] <= 0x7E)) text += bytes[i];
        if (i < bytes.size()) csi(text, bytes[i]);
        return i;
    }

    void csi(const std::string& text, char final) {
        if (!text.empty() && (text[0] == '?' || text[0] == '>' || text[0] == '<')) return;  // modes
        std::vector<int> p;
        size_t start = 0;
        for (;;) {
            size_t end = text.find(';', start);
            std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            p.push_back(part.empty() ? 0 : std::stoi(part));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        int n = p[0] > 0 ? p[0] : 1;
        if (final != 'm') wrap_pending_ = false;
        switch (final) {
        case 'H':
            row_ = n - 1;
            col_ = (p.size() > 1 && p[1] > 0 ? p[1] : 1) - 1;
            break;
        case 'G': col_ = n - 1; break;
        case 'd': row_ = n - 1; break;
        case 'A': row_ = std::max(0, row_ - n); break;
        case 'B': row_ = std::min(rows_ - 1, row_ + n); break;
        case 'C': col_ = std::min(cols_ - 1, col_ + n); break;
        case 'D': col_ = std::max(0, col_ - n); break;
        case 'K': erase(row_, col_, cols_); break;
        case 'X': erase(row_, col_, col_ + n); break;
        case 'J':
            erase(row_, col_, cols_);
            for (int r = row_ + 1; r < rows_; ++r) erase(r, 0, cols_);
            if (p[0] == 2)
                for (int r = 0; r < rows_; ++r) erase(r, 0, cols_);
            break;
        case 'L':
            if (row_ >= top_ && row_ <= bottom_) scroll_down(row_, bottom_, n);
            col_ = 0;
            break;
        case 'M':
            if (row_ >= top_ && row_ <= bottom_) scroll_up(row_, bottom_, n);
            col_ = 0;
            break;
        case 'S': scroll_up(top_, bottom_, n); break;
        case 'T': scroll_down(top_, bottom_, n); break;
        case 'r':
            top_ = n - 1;
            bottom_ = (p.size() > 1 && p[1] > 0 ? p[1] : rows_) - 1;
            row_ = col_ = 0;
            break;
        case '@': insert_blanks(n); break;
        case 'h':
        case 'l':
            if (p[0] != 4) ADD_FAILURE() << "mode " << text;
            inserting_ = final == 'h';
            break;
        case 'm': sgr(p); break;
        case 't': break;  // window title stack
        default: ADD_FAILURE() << "CSI " << text << final;
        }
    }

    void sgr(const std::vector<int>& p) {
        for (size_t k = 0; k < p.size(); ++k) {
            int v = p[k];
            if (v == 0)
                pen_ = ModelCell();
            else if (v == 1)
                pen_.bold = true;
            else if (v == 4)
                pen_.underline = true;
            else if (v == 7)
                pen_.reverse = true;
            else if (v == 10)
                continue;  // the first font
            else if (v >= 30 && v <= 37)
                pen_.fg = v - 30;
            else if (v >= 40 && v <= 47)
                pen_.bg = v - 40;
            else if (v >= 90 && v <= 97)
                pen_.fg = v - 90 + 8;
            else if (v >= 100 && v <= 107)
                pen_.bg = v - 100 + 8;
            else if (v == 39)
                pen_.fg = -1;
            else if (v == 49)
                pen_.bg = -1;
            else if ((v == 38 || v == 48) && k + 2 < p.size() && p[k + 1] == 5)
                (v == 38 ? pen_.fg : pen_.bg) = p[k += 2];
            else
                ADD_FAILURE() << "SGR " << v;
        }
    }

    int rows_, cols_;
    bool bce_, wrap_waits_;
    int row_ = 0, col_ = 0;
    bool wrap_pending_ = false;
    bool inserting_ = false;
    int top_ = 0, bottom_;
    ModelCell pen_;
    std::vector<ModelCell> cells_;
};

struct TerminalCase {
    const char* name;
    int rows, cols;
};

std::ostream& operator<<(std::ostream& out, const TerminalCase& c) {
    return out << c.name << " " << c.rows << "x" << c.cols;
}

class PictureOnTerminal : public ::testing::TestWithParam<TerminalCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(read_terminal_description(GetParam().name, 2)) << GetParam().name;
        caps_ = current_terminal_capabilities();
        palette_ = caps_.colours >= 16  ? TerminalPalette::Sixteen
                   : caps_.colours >= 8 ? TerminalPalette::Eight
                                        : TerminalPalette::Mono;
        writer_ = std::make_unique<TerminalWriter>(caps_, GetParam().rows, GetParam().cols);
        model_ = std::make_unique<ModelTerminal>(GetParam().rows, GetParam().cols, caps_.back_colour_erase,
                                                 caps_.wrap_waits);
        picture_.forget(palette_);
        for (int i = 0; i < ROWS * COLS; ++i) {
            cells_[i * 2] = ' ';
            cells_[i * 2 + 1] = 0x07;
        }
    }

    uint8_t& code(int row, int col) { return cells_[(row * COLS + col) * 2]; }
    uint8_t& attr(int row, int col) { return cells_[(row * COLS + col) * 2 + 1]; }

    void text(int row, int col, const std::string& s, uint8_t a) {
        for (size_t i = 0; i < s.size() && col + int(i) < COLS; ++i) {
            code(row, col + int(i)) = static_cast<uint8_t>(s[i]);
            attr(row, col + int(i)) = a;
        }
    }

    // Rows top..bottom up by `lines` (down when negative), as the BIOS scrolls.
    void scroll(int top, int bottom, int lines, uint8_t blank_attr) {
        uint8_t before[ROWS * COLS * 2];
        std::copy(cells_, cells_ + sizeof cells_, before);
        for (int row = top; row <= bottom; ++row)
            for (int col = 0; col < COLS; ++col) {
                int from = row + lines;
                bool kept = from >= top && from <= bottom;
                code(row, col) = kept ? before[(from * COLS + col) * 2] : ' ';
                attr(row, col) = kept ? before[(from * COLS + col) * 2 + 1] : blank_attr;
            }
    }

    // Brings the terminal up to date; the bytes it took.
    size_t update(int cursor_row = 0, int cursor_col = 0) {
        picture_.update(cells_, *writer_);
        writer_->move_to(cursor_row, cursor_col);
        std::string bytes = writer_->take_output();
        model_->feed(bytes);
        return bytes.size();
    }

    // Every cell of video memory on the terminal, and nothing beyond it.
    void expect_shown(const std::string& step) {
        SCOPED_TRACE(step);
        int wrong = 0;
        for (int row = 0; row < GetParam().rows; ++row)
            for (int col = 0; col < GetParam().cols; ++col) {
                const ModelCell& m = model_->at(row, col);
                if (row >= ROWS || col >= COLS) {
                    wrong += m.glyph != U' ';
                    continue;
                }
                if (!writer_->can_put_at(row, col)) continue;  // such a terminal cannot show it
                CellStyle s = style_for_attribute(attr(row, col), palette_);
                char32_t glyph = s.hidden ? U' ' : cp437_glyphs[code(row, col)];
                bool ink_seen = glyph != U' ' || s.reverse || s.underline;
                bool right = m.glyph == glyph && m.bg == s.bg && m.reverse == s.reverse &&
                             m.underline == s.underline && (!ink_seen || (m.fg == s.fg && m.bold == s.bold));
                if (!right && wrong++ < 5)
                    ADD_FAILURE() << "cell " << row << "," << col << ": shows U+" << std::hex << int(m.glyph)
                                  << " fg " << std::dec << m.fg << " bg " << m.bg << ", wants U+" << std::hex
                                  << int(glyph) << " fg " << std::dec << s.fg << " bg " << s.bg;
            }
        EXPECT_EQ(wrong, 0);
    }

    TerminalCapabilities caps_;
    TerminalPalette palette_ = TerminalPalette::Mono;
    std::unique_ptr<TerminalWriter> writer_;
    std::unique_ptr<ModelTerminal> model_;
    TerminalPicture picture_;
    uint8_t cells_[ROWS * COLS * 2];
};

// A list of lines in a band above a status row, as the browse screen.
std::string list_line(int number) {
    std::string line = " FILE" + std::to_string(number) + ".ZIP   " + std::to_string(1000 + 7 * number) +
                       "  01-02-89  description of file " + std::to_string(number);
    return line;
}

TEST_P(PictureOnTerminal, ABandMovedByOneRowIsScrolledAndOnlyItsNewRowPrinted) {
    for (int row = 0; row < ROWS; ++row)
        for (int col = 0; col < COLS; ++col) attr(row, col) = 0x1E;
    for (int row = 0; row < 24; ++row) text(row, 0, list_line(row), 0x1E);
    text(24, 0, " LISTMULE  Version 4.0 " + std::string(57, ' '), 0x4F);
    update();
    expect_shown("first page");
    for (int lines : {1, -1}) {
        scroll(0, 23, lines, 0x1E);
        int fresh = lines > 0 ? 23 : 0;
        text(fresh, 0, list_line(100 + fresh), 0x1E);
        size_t bytes = update();
        expect_shown(lines > 0 ? "down a line" : "up a line");
        EXPECT_LT(bytes, size_t(COLS + 40)) << "one row of cells and the scroll";
    }
    EXPECT_EQ(update(), 0u) << "nothing changed, nothing sent";
}

TEST_P(PictureOnTerminal, EveryPictureOfALongRandomRunIsShownExactly) {
    std::mt19937 random(1989);
    auto pick = [&](int n) { return static_cast<int>(random() % unsigned(n)); };
    const uint8_t codes[] = {' ', ' ', 'A', 'z', 0x00, 0xC9, 0xCD, 0xFB, 0xFF, 0xB0};
    const uint8_t attrs[] = {0x07, 0x1E, 0x4F, 0x70, 0x0F, 0x01, 0x00, 0x08, 0xCE, 0x1E, 0x71};
    for (int step = 0; step < 300; ++step) {
        uint8_t a = attrs[pick(std::size(attrs))];
        switch (pick(5)) {
        case 0: {  // a window: a rectangle of one character
            int top = pick(ROWS), left = pick(COLS);
            int bottom = top + pick(ROWS - top), right = left + pick(COLS - left);
            uint8_t c = codes[pick(std::size(codes))];
            for (int row = top; row <= bottom; ++row)
                for (int col = left; col <= right; ++col) {
                    code(row, col) = c;
                    attr(row, col) = a;
                }
            break;
        }
        case 1: text(pick(ROWS), pick(COLS), list_line(step), a); break;
        case 2: {  // a band scrolled
            int top = pick(ROWS), bottom = top + pick(ROWS - top);
            int lines = (1 + pick(3)) * (pick(2) ? 1 : -1);
            scroll(top, bottom, lines, a);
            if (pick(2)) text(lines > 0 ? bottom : top, pick(10), list_line(step), a);
            break;
        }
        case 3:  // a single cell, often the last one
            code(pick(2) ? ROWS - 1 : pick(ROWS), COLS - 1) = codes[pick(std::size(codes))];
            break;
        default: {  // the end of a row blanked
            int row = pick(ROWS);
            for (int col = pick(COLS); col < COLS; ++col) {
                code(row, col) = ' ';
                attr(row, col) = a;
            }
        }
        }
        int cursor_row = pick(ROWS), cursor_col = pick(COLS);
        update(cursor_row, cursor_col);
        expect_shown("step " + std::to_string(step));
        EXPECT_EQ(model_->row(), cursor_row);
        EXPECT_EQ(model_->col(), cursor_col);
        EXPECT_EQ(update(cursor_row, cursor_col), 0u) << "step " << step << " again";
        if (HasFailure()) return;
    }
}

// A status line's last cell: on a terminal that scrolls when that cell is
// printed (ansi) it is printed in the cell before and pushed on by an insert.
TEST_P(PictureOnTerminal, TheBottomRightCellIsShownWithoutScrolling) {
    text(0, 0, "top row", 0x07);
    text(24, 0, std::string(80, '='), 0x4F);
    update();
    for (char last : {'X', 'Y'}) {
        code(24, 78) = 'o';
        code(24, 79) = static_cast<uint8_t>(last);
        attr(24, 79) = 0x1E;
        update();
        expect_shown(std::string("last cell ") + last);
        EXPECT_EQ(model_->at(24, 79).glyph, char32_t(last));
        EXPECT_EQ(model_->at(24, 78).glyph, U'o');
        EXPECT_EQ(model_->at(0, 0).glyph, U't') << "nothing scrolled";
    }
}

// A scroll region, lines inserted and deleted or neither; erasing with the
// background colour or not; sixteen, eight or no colours; padding; a
// bottom-right cell that scrolls; a terminal larger than the screen.
INSTANTIATE_TEST_SUITE_P(Terminals, PictureOnTerminal,
                         ::testing::Values(TerminalCase{"xterm-256color", 25, 80},
                                           TerminalCase{"xterm", 25, 80}, TerminalCase{"screen", 25, 80},
                                           TerminalCase{"vt100", 25, 80}, TerminalCase{"xterm-mono", 25, 80},
                                           TerminalCase{"ansi", 25, 80},
                                           TerminalCase{"xterm-256color", 30, 100}),
                         [](const ::testing::TestParamInfo<TerminalCase>& param_info) {
                             std::string name = param_info.param.name;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name + "_" + std::to_string(param_info.param.rows) + "x" +
                                    std::to_string(param_info.param.cols);
                         });

}  // namespace
