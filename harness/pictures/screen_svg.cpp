#include "screen_svg.h"

namespace {

constexpr int CELL_WIDTH = 9;
constexpr int CELL_HEIGHT = 18;
constexpr int BASELINE = 14;  // from the top of a cell
constexpr int FONT_SIZE = 15;

// The sixteen colours of a PC colour adapter in text mode.
const char* const PC_COLOURS[16] = {
    "#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa", "#aa5500", "#aaaaaa",
    "#555555", "#5555ff", "#55ff55", "#55ffff", "#ff5555", "#ff55ff", "#ffff55", "#ffffff",
};

// A colour outside the sixteen (which the programs never use) is drawn as
// light grey on black, as the terminal's default colours are.
int attribute_at(const TerminalSession& t, int row, int col) {
    const int attribute = pc_attribute_of(t.cell(row, col));
    return attribute < 0 ? 0x07 : attribute;
}

int foreground(int attribute) { return attribute & 0x0F; }
int background(int attribute) { return attribute >> 4 & 0x0F; }

std::string escaped(char32_t ch) {
    switch (ch) {
    case U'&': return "&amp;";
    case U'<': return "&lt;";
    case U'>': return "&gt;";
    default: return utf8_of(ch);
    }
}

std::string number(int n) { return std::to_string(n); }

std::string rect(int row, int col, int cols, int height, int y_offset, int colour) {
    return "<rect x=\"" + number(col * CELL_WIDTH) + "\" y=\"" + number(row * CELL_HEIGHT + y_offset) +
           "\" width=\"" + number(cols * CELL_WIDTH) + "\" height=\"" + number(height) + "\" fill=\"" +
           PC_COLOURS[colour] + "\"/>\n";
}

// Runs of one background colour.
std::string backgrounds(const TerminalSession& t, int row) {
    std::string out;
    for (int col = 0; col < t.cols();) {
        const int colour = background(attribute_at(t, row, col));
        int end = col + 1;
        while (end < t.cols() && background(attribute_at(t, row, end)) == colour) end++;
        out += rect(row, col, end - col, CELL_HEIGHT, 0, colour);
        col = end;
    }
    return out;
}

// Runs of one foreground colour, without the blanks at their ends; each run
// is stretched to its cells so that every glyph sits in its own column.
std::string texts(const TerminalSession& t, int row) {
    std::string out;
    for (int col = 0; col < t.cols();) {
        const int colour = foreground(attribute_at(t, row, col));
        int end = col + 1;
        while (end < t.cols() && foreground(attribute_at(t, row, end)) == colour) end++;
        int first = col, last = end - 1;
        while (first <= last && t.cell(row, first).ch == U' ') first++;
        while (last >= first && t.cell(row, last).ch == U' ') last--;
        if (first <= last) {
            std::string glyphs;
            for (int c = first; c <= last; c++) glyphs += escaped(t.cell(row, c).ch);
            // A single glyph needs no stretching (and some renderers drop one that is).
            const std::string stretch = last > first
                                            ? " textLength=\"" + number((last - first + 1) * CELL_WIDTH) +
                                                  "\" lengthAdjust=\"spacingAndGlyphs\""
                                            : "";
            out += "<text x=\"" + number(first * CELL_WIDTH) + "\" y=\"" +
                   number(row * CELL_HEIGHT + BASELINE) + "\" fill=\"" + PC_COLOURS[colour] + "\"" + stretch +
                   ">" + glyphs + "</text>\n";
        }
        col = end;
    }
    return out;
}

}  // namespace

std::string screen_svg(const TerminalSession& t, const std::string& title) {
    const int width = t.cols() * CELL_WIDTH, height = t.rows() * CELL_HEIGHT;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(width) + "\" height=\"" +
                      number(height) + "\" viewBox=\"0 0 " + number(width) + " " + number(height) +
                      "\" font-family=\"'DejaVu Sans Mono', Menlo, Consolas, monospace\" font-size=\"" +
                      number(FONT_SIZE) + "\" xml:space=\"preserve\">\n";
    svg += "<title>" + title + "</title>\n";
    for (int row = 0; row < t.rows(); row++) svg += backgrounds(t, row);
    for (int row = 0; row < t.rows(); row++) svg += texts(t, row);
    if (t.cursor_visible() && t.cursor_row() < t.rows() && t.cursor_col() < t.cols()) {
        const int attribute = attribute_at(t, t.cursor_row(), t.cursor_col());
        svg += rect(t.cursor_row(), t.cursor_col(), 1, 2, CELL_HEIGHT - 3, foreground(attribute));
    }
    return svg + "</svg>\n";
}
