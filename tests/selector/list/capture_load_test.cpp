// Captured lists load as the plain lists they were made from.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "load_helpers.h"
#include "make_capture.h"
#include "selector/list/line_list.h"
#include "selector/list/list_loader.h"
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
