// The terminal model against libvterm on generated captures of each
// feature: the rows of the history and of the final screen must be the same
// wherever libvterm and the model's documented choices agree (so no page
// breaks, erase-above, form feeds, PCBoard codes or bare line feeds here,
// and scroll regions from the top row).
#include <gtest/gtest.h>
#include <vterm.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "screen/charset/cp437.h"
#include "screen/charset/utf8.h"
#include "terminal_rows.h"

namespace {

// A cell as the model keeps it: its PC character, '?' when there is none.
std::string pc_cells_of(const VTermScreenCell& cell) {
    const uint32_t c = cell.chars[0];
    if (cell.width == 2) return "??";
    if (c == 0) return " ";
    if (c < 128) return std::string(1, static_cast<char>(c));
    const int code = cp437_code_for(c);
    return std::string(1, code >= 32 ? static_cast<char>(code) : '?');
}

std::string row_text(const std::vector<VTermScreenCell>& cells) {
    std::string text;
    for (std::size_t col = 0; col < cells.size(); col += cells[col].width == 2 ? 2 : 1)
        text += pc_cells_of(cells[col]);
    return text.erase(text.find_last_not_of(' ') + 1);
}

int push_line(int cols, const VTermScreenCell* cells, void* user) {
    static_cast<std::vector<std::string>*>(user)->push_back(
        row_text(std::vector<VTermScreenCell>(cells, cells + cols)));
    return 1;
}

// libvterm's scrollback and final screen, blank rows at the bottom dropped.
std::vector<std::string> vterm_rows(const std::string& bytes, bool utf8) {
    std::vector<std::string> rows;
    VTerm* vt = vterm_new(TERMINAL_ROWS, TERMINAL_COLUMNS);
    vterm_set_utf8(vt, utf8 ? 1 : 0);
    VTermScreen* screen = vterm_obtain_screen(vt);
    VTermScreenCallbacks callbacks = {};
    callbacks.sb_pushline = push_line;
    vterm_screen_set_callbacks(screen, &callbacks, &rows);
    vterm_screen_reset(screen, 1);
    vterm_input_write(vt, bytes.data(), bytes.size());
    std::vector<std::string> final_screen;
    for (int row = 0; row < TERMINAL_ROWS; ++row) {
        std::vector<VTermScreenCell> cells(TERMINAL_COLUMNS);
        for (int col = 0; col < TERMINAL_COLUMNS; ++col)
            vterm_screen_get_cell(screen, {row, col}, &cells[col]);
        final_screen.push_back(row_text(cells));
    }
    while (!final_screen.empty() && final_screen.back().empty()) final_screen.pop_back();
    rows.insert(rows.end(), final_screen.begin(), final_screen.end());
    vterm_free(vt);
    return rows;
}

using Random = std::mt19937;

int number(Random& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

std::string text(Random& random, int most) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-|  ";
    std::string out;
    for (int i = number(random, 1, most); i > 0; --i) out += letters[number(random, 0, sizeof letters - 2)];
    return out;
}

std::string csi(int n, char final) { return "\x1b[" + std::to_string(n) + final; }

// One piece of a capture for each feature; a capture is 40 of them.
struct Feature {
    const char* name;
    bool utf8;
    std::function<std::string(Random&)> piece;
};

const Feature features[] = {
    {"colours", false,
     [](Random& r) {
         return "\x1b[" + std::to_string(number(r, 0, 1)) + ";3" + std::to_string(number(r, 0, 7)) + "m" +
                text(r, 30) + (number(r, 0, 2) == 0 ? "\r\n" : "");
     }},
    {"automatic_margins", false,
     [](Random& r) {
         const int kind = number(r, 0, 3);
         const std::string row = kind == 0   ? std::string(80, 'x')
                                 : kind == 1 ? std::string(160, 'y')
                                             : text(r, 200);
         return row + (number(r, 0, 1) == 0 ? "\r\n" : "");
     }},
    {"carriage_return_and_backspace", false,
     [](Random& r) {
         return text(r, 40) + "\r" + text(r, 20) + std::string(number(r, 0, 5), '\b') + text(r, 5) +
                (number(r, 0, 1) ? "\r\n" : "");
     }},
    {"cursor_columns", false,
     [](Random& r) {
         static const char finals[] = "CDG";
         return text(r, 20) + csi(number(r, 0, 100), finals[number(r, 0, 2)]) + text(r, 10) +
                (number(r, 0, 2) ? "" : "\r\n");
     }},
    {"tabs", false,
     [](Random& r) {
         return text(r, 12) + std::string(number(r, 1, 3), '\t') + text(r, 12) +
                (number(r, 0, 1) ? "\r\n" : "");
     }},
    {"rows", false,
     [](Random& r) {
         static const char finals[] = "ABEFde";
         const int kind = number(r, 0, 6);
         const std::string move = kind < 6 ? csi(number(r, 0, 30), finals[kind])
                                           : "\x1b[" + std::to_string(number(r, 1, 25)) + ";" +
                                                 std::to_string(number(r, 1, 80)) + "H";
         return move + text(r, 30) + (number(r, 0, 1) ? "\r\n" : "");
     }},
    {"index_and_scrolling", false,
     [](Random& r) {
         static const char* const moves[] = {
             "\x1b"
             "D",
             "\x1b"
             "M",
             "\x1b[S",
             "\x1b[2S",
             "\x1b[T",
             "\x1b[3T",
             "\r\n"};
         return std::string(moves[number(r, 0, 6)]) + text(r, 20);
     }},
    // libvterm keeps the rows deleted at the top row, the model drops them.
    {"insert_and_delete_lines", false,
     [](Random& r) {
         return csi(number(r, 2, 25), 'd') + csi(number(r, 0, 4), number(r, 0, 1) ? 'L' : 'M') + text(r, 20) +
                "\r\n" + text(r, 20);
     }},
    {"scroll_regions", false,
     [](Random& r) {
         const int kind = number(r, 0, 4);
         if (kind == 0) return "\x1b[1;" + std::to_string(number(r, 2, 25)) + "r" + text(r, 10);
         if (kind == 1) return csi(number(r, 1, 25), 'd') + text(r, 10);
         return text(r, 30) + "\r\n";
     }},
    // libvterm has not ANSI.SYS's CSI s and CSI u.
    {"saved_cursor", false,
     [](Random& r) {
         return text(r, 90) +
                "\x1b"
                "7\x1b[" +
                std::to_string(number(r, 1, 25)) + ";" + std::to_string(number(r, 1, 60)) + "H" +
                text(r, 15) +
                "\x1b[K\x1b"
                "8" +
                text(r, 20) + (number(r, 0, 1) ? "\r\n" : "");
     }},
    {"editing", false,
     [](Random& r) {
         static const char finals[] = "@PXK";
         const int kind = number(r, 0, 4);
         const std::string edit =
             kind < 4 ? csi(kind == 3 ? number(r, 0, 2) : number(r, 0, 90), finals[kind]) : "";
         const std::string repeat = kind == 4 ? "\r" + text(r, 1) + csi(number(r, 1, 5), 'b') : "";
         return text(r, 40) + csi(number(r, 1, 30), 'D') + edit + repeat + text(r, 5) +
                (number(r, 0, 1) ? "\r\n" : "");
     }},
    // Switched off, the model drops a wrap that was to come; libvterm keeps it.
    {"automatic_margins_off", false,
     [](Random& r) {
         return std::string(number(r, 0, 1) ? "\r\x1b[?7l" : "\x1b[?7h") + text(r, 120) +
                (number(r, 0, 1) ? "\r\n" : "");
     }},
    {"wide_and_combining", true,
     [](Random& r) {
         static const char32_t characters[] = {U'\u65e5', U'\u672c', U'\u00e9', U'\u2550', U'\u0301', U'A'};
         std::string out = text(r, 40);
         for (int i = number(r, 1, 10); i > 0; --i) out += utf8_of(characters[number(r, 0, 5)]);
         return out + (number(r, 0, 2) ? "" : "\r\n");
     }},
    {"controls_inside_sequences", false,
     [](Random& r) {
         static const char* const controls[] = {"\r", "\b", "\r\n", "\a", "\t"};
         return text(r, 20) + "\x1b[" + std::to_string(number(r, 0, 9)) + controls[number(r, 0, 4)] +
                std::to_string(number(r, 0, 9)) + "CDGK"[number(r, 0, 3)] + text(r, 10);
     }},
};

class TerminalModelAgainstLibvterm : public testing::TestWithParam<Feature> {};

TEST_P(TerminalModelAgainstLibvterm, GivesTheSameRows) {
    Random random(20270102);
    for (int capture = 0; capture < 50; ++capture) {
        std::string bytes;
        for (int piece = 0; piece < 40; ++piece) bytes += GetParam().piece(random);
        const std::vector<std::string> model = played_rows(bytes, GetParam().utf8).rows;
        const std::vector<std::string> reference = vterm_rows(bytes, GetParam().utf8);
        std::size_t row = 0;
        while (row < model.size() && row < reference.size() && model[row] == reference[row]) ++row;
        ASSERT_EQ(model.size(), row) << "row " << row << ": \"" << model[row] << "\", libvterm's \""
                                     << (row < reference.size() ? reference[row] : "(none)") << "\"\n"
                                     << testing::PrintToString(bytes);
        ASSERT_EQ(reference.size(), row) << "libvterm has more rows\n" << testing::PrintToString(bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Features, TerminalModelAgainstLibvterm, testing::ValuesIn(features),
                         [](const testing::TestParamInfo<Feature>& param_info) {
                             return std::string(param_info.param.name);
                         });

}  // namespace
