// Captured lists load as the plain lists they were made from.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "load_helpers.h"
#include "make_capture.h"
#include "selector/list/line_list.h"
#include "selector/list/list_loader.h"
#include "selector/list/terminal_model.h"
#include "selector/script/script_writer.h"
#include "selector/settings/settings.h"

namespace {

std::string real_list(const char* name) {
    std::ifstream in(std::string(TEST_DATA_DIR) + "/" + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

const char* const real_lists[] = {"wc-cpm-DIR1",  "wc-cpm-DIR100", "wc-cpm-DIR11",
                                  "wc-cpm-DIR14", "wc-cpm-DIR226", "wc-cpm-DIR252"};

// The rows a terminal shows for the lines: without trailing blanks, and
// without the empty rows at the end.
std::vector<std::string> without_trailing_blanks(std::vector<std::string> lines) {
    for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

struct CaptureCase {
    const char* what;
    std::function<std::string(const std::string&)> capture;
};

class CapturedList : public testing::TestWithParam<CaptureCase> {};

TEST_P(CapturedList, LoadsAsThePlainList) {
    for (const char* name : real_lists) {
        SCOPED_TRACE(name);
        const std::string plain = real_list(name);
        ASSERT_FALSE(plain.empty());
        const std::string capture = GetParam().capture(plain);
        ASSERT_NE(capture, plain);
        EXPECT_EQ(without_trailing_blanks(load(capture)), without_trailing_blanks(lines_of(plain)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, CapturedList,
    testing::Values(
        CaptureCase{"ansi_colours", with_ansi_colours}, CaptureCase{"pcboard_colours", with_pcboard_colours},
        CaptureCase{"cursor_moves", with_cursor_moves},
        // Tabs and form feeds alone make no capture (PlainList below).
        CaptureCase{"tabs", [](const std::string& list) { return with_ansi_colours(with_tabs(list)); }},
        CaptureCase{"more_prompts", [](const std::string& list) { return with_more_prompts(list, 3); }},
        CaptureCase{"page_breaks",
                    [](const std::string& list) { return with_page_breaks(with_ansi_colours(list), 4); }},
        CaptureCase{"all_at_once",
                    [](const std::string& list) {
                        return with_page_breaks(
                            with_more_prompts(with_cursor_moves(with_ansi_colours(list)), 5), 7);
                    }}),
    [](const testing::TestParamInfo<CaptureCase>& param_info) { return std::string(param_info.param.what); });

// A list without an escape sequence, a More? prompt or a colour code is no
// capture: its tabs, form feeds and other controls stay in its lines.
TEST(PlainList, LoadsByteForByte) {
    for (const char* name : real_lists) {
        SCOPED_TRACE(name);
        const std::string plain = real_list(name);
        EXPECT_EQ(load(plain), lines_of(plain));
        const std::string tabbed = "\f" + with_tabs(plain);
        ASSERT_NE(tabbed, plain);
        EXPECT_EQ(load(tabbed), lines_of(tabbed));
    }
}

TEST(CapturedList, Utf8LoadsAsThePcCharacters) {
    for (const char* name : real_lists) {
        SCOPED_TRACE(name);
        const std::string drawn = with_box_art(real_list(name));
        EXPECT_EQ(load(drawn), lines_of(drawn)) << "PC characters load as they are";
        EXPECT_EQ(load(as_utf8(with_ansi_colours(drawn))), without_trailing_blanks(lines_of(drawn)));
    }
}

// The nodes of the loaded list, each with its rest flag.
std::vector<LoadedNode> load_nodes(const std::string& bytes) {
    load_file_list(stream_of(bytes));
    std::vector<LoadedNode> nodes = loaded_nodes();
    discard_line_list();
    return nodes;
}

std::vector<std::string> texts_of(const std::vector<LoadedNode>& nodes) {
    std::vector<std::string> texts;
    for (const LoadedNode& node : nodes) texts.push_back(node.text);
    return texts;
}

// Art and status lines drawn across rows, and telnet negotiation: every
// file line loads as a file line of its own, with the art and the last
// status as the caller saw them.
TEST(CapturedList, BoardHabitsAcrossRowsLoadAsThePlainList) {
    for (const char* name : real_lists) {
        SCOPED_TRACE(name);
        const std::string plain = real_list(name);
        const std::vector<std::string> lines = without_trailing_blanks(lines_of(plain));

        // The modem's line first, so that no art row is cut to the first node's 79.
        std::vector<std::string> expected(ART_ROWS + 1, art_row());
        expected[0] = "CONNECT 2400";
        expected.insert(expected.end(), lines.begin(), lines.end());
        EXPECT_EQ(load("CONNECT 2400\r\n" + with_sauce_art(plain)), expected) << "SAUCE art";

        // An empty line right after the art makes no row: its line end
        // comes after the 80th column.
        expected.clear();
        const std::vector<std::string> all = lines_of(plain);
        for (std::size_t i = 0; i < all.size(); ++i) {
            const bool after_rule = i > 0 && !all[i - 1].empty() && all[i - 1][0] == '=';
            if (after_rule) expected.push_back(art_row());
            if (!after_rule || !all[i].empty()) expected.push_back(all[i]);
        }
        expected = without_trailing_blanks(expected);
        const std::vector<LoadedNode> nodes = load_nodes(with_full_width_rows(plain));
        EXPECT_EQ(texts_of(nodes), expected) << "full-width rows";
        for (const LoadedNode& node : nodes)
            EXPECT_EQ(node.rest, false) << node << ": a file line after art is one of its own";

        const int every = 7;
        expected = lines_of(plain);
        for (std::string& line : expected) line.erase(line.find_last_not_of(' ') + 1);
        if (expected.size() < TERMINAL_ROWS - 1) expected.resize(TERMINAL_ROWS - 1);
        expected.push_back(status_row(static_cast<int>((lines_of(plain).size() + every - 1) / every)));
        EXPECT_EQ(load(with_status_lines(plain, every)), expected) << "status lines";

        const std::string drawn = with_box_art(plain);
        EXPECT_EQ(load(with_telnet_negotiation(as_utf8(drawn), 5)), without_trailing_blanks(lines_of(drawn)))
            << "telnet negotiation, UTF-8";
        EXPECT_EQ(load(with_telnet_negotiation(drawn + "\xff", 5)),
                  without_trailing_blanks(lines_of(drawn + "\xff")))
            << "telnet negotiation, PC characters";
    }
}

// A list cut by a Ctrl-Z that is no capture's says where (the status line
// shows it); a capture reads on past its Ctrl-Z.
TEST(CapturedList, CtrlZEndsOnlyAPlainList) {
    load_file_list(
        stream_of("A\r\nB\x1a"
                  "C\r\nD"));
    EXPECT_EQ(loaded_lines(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(file_list_cut_at_line(), 2);
    discard_line_list();
    load_file_list(stream_of("A\r\nB\r\n\x1a\x1a\r\n"));
    EXPECT_EQ(file_list_cut_at_line(), 0) << "nothing but blanks after it";
    discard_line_list();
    EXPECT_EQ(load("\x1b[1mA\r\nB\x1a"
                   "C\r\n\x1aSAUCE00\x0a" +
                   std::string(120, '\x01') + "D\r\nE"),
              (std::vector<std::string>{"A", "BC", "", "E"}))
        << "the record is dropped up to the line end after it";
    EXPECT_EQ(load("\x1b[1mA\x1a"
                   "COMNTthe comment\r\nB\x1aSAU"),
              (std::vector<std::string>{"A", "BSAU"}));
}

// Lines of ASCII file lines up to and past the first 64 KiB.
std::string ascii_lines_past_64k() {
    std::string lines;
    for (int i = 0; lines.size() <= 65536; ++i)
        lines += "FILE" + std::to_string(i) + ".ZIP     1234  01-02-94  Some file\r\n";
    return lines;
}

TEST(CapturedList, EncodingIsChosenFromTheStartOfTheFile) {
    const std::string tail = ascii_lines_past_64k();
    // A UTF-8 start: a later byte that is not UTF-8 is its PC character.
    std::vector<std::string> lines = load("\xe2\x95\x90\r\n" + tail + "caf\xe9 \xc3\xa9");
    EXPECT_EQ(lines.front(), "\xcd");
    EXPECT_EQ(lines.back(), "caf\xe9 \x82");
    EXPECT_EQ(lines.size(), lines_of(tail).size() + 1);
    // An ASCII start: UTF-8 later on is taken byte by byte.
    lines = load(tail + "caf\xc3\xa9");
    EXPECT_EQ(lines.back(), "caf\xc3\xa9");
}

TEST(CapturedList, HostileLinesLoseNothing) {
    std::string many_sequences;
    for (int i = 0; i < 10000; ++i) many_sequences += "\x1b[1;3" + std::to_string(i % 8) + "m";
    ASSERT_GT(many_sequences.size(), 65536u) << "longer than the read buffer";
    const struct {
        const char* what;
        std::string file;
        std::vector<std::string> lines;
    } cases[] = {
        {"10,000 escape sequences",
         "A\r\n" + many_sequences + "FOO.ZIP 12" + many_sequences + "\r\nB",
         {"A", "FOO.ZIP 12", "B"}},
        {"unterminated CSI at the end of the file", "A\r\nFOO.ZIP 12\x1b[1;3", {"A", "FOO.ZIP 12"}},
        {"unterminated OSC at the end of the file", "A\r\nFOO\x1b]0;", {"A", "FOO"}},
        {"huge cursor move", "A\r\nX\x1b[99999999CY\r\nB", {"A", "X" + std::string(78, ' ') + "Y", "B"}},
    };
    for (const auto& c : cases) EXPECT_EQ(load(c.file), c.lines) << c.what;
}

}  // namespace
