// Captured lists load as the plain lists they were made from.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "load_helpers.h"
#include "make_capture.h"
#include "selector/list/capture_render.h"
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

// A rendered line loses its trailing blanks, as the terminal shows none;
// lines a capture leaves plain keep them.
std::vector<std::string> without_trailing_blanks(std::vector<std::string> lines) {
    for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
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
        CaptureCase{"cursor_moves", with_cursor_moves}, CaptureCase{"tabs", with_tabs},
        CaptureCase{"more_prompts", [](const std::string& list) { return with_more_prompts(list, 3); }},
        CaptureCase{"page_breaks", [](const std::string& list) { return with_page_breaks(list, 4); }},
        CaptureCase{"all_at_once",
                    [](const std::string& list) {
                        return with_page_breaks(
                            with_more_prompts(with_cursor_moves(with_ansi_colours(list)), 5), 7);
                    }}),
    [](const testing::TestParamInfo<CaptureCase>& param_info) { return std::string(param_info.param.what); });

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

// The loaded lines of `bytes`, each line's rest joined to it.
std::vector<std::string> loaded_whole_lines(const std::string& bytes) {
    load_file_list(stream_of(bytes));
    std::vector<std::string> lines;
    for (const LineNode* node = line_list_head; node != nullptr; node = node->next) {
        if (node->rest_of_line)
            lines.back() += node->text;
        else
            lines.push_back(node->text);
    }
    discard_line_list();
    return lines;
}

// Lines whose only codes are colour changes are copied rather than played on
// a row; each of these has colours and then something else, and loads as the
// renderer plays it.
TEST(CapturedList, ColouredLinesLoadAsTheyArePlayed) {
    const std::string colour = "\x1b[1;33m";
    const std::string lines[] = {
        colour + "FOO.ZIP\x1b[0;36m  1234\x1b[m",
        colour + "FOO.ZIP   \x1b[0m   ",
        colour + "Caf\x82 \xcd\xcd\x1b[?25m",
        colour + "FOO.ZIP\x1b[5C1234",
        colour + "FOO.ZIP\x1b[1;33H1234",
        colour + "FOO.ZIP\x1b(B1234",
        colour + "FOO.ZIP\x1b]0;title\a1234",
        colour + "FOO.ZIP\x1b[1;3",
        colour + "FOO.ZIP\x1b",
        colour + "More?\r\x1b[KFOO.ZIP",
        colour + "More?\b\b\b\b\bFOO.ZIP",
        colour + "FOO.ZIP\t1234",
        colour + "FOO.ZIP @X0E1234 @ home",
        colour + "FOO.ZIP\x7f\x01" + std::string(1, '\0') + " 1234",
        colour + "FOO.ZIP\f1234",
        colour + std::string(600, 'A') + "\x1b[0m",
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(testing::PrintToString(line));
        ByteBuffer rendered;
        ASSERT_TRUE(render_capture_line(line, CaptureEncoding::cp437, rendered));
        const std::string rows(rendered.data(), rendered.size());
        std::vector<std::string> expected = {"A"};
        for (int times = 0; times < 2; ++times)
            for (std::size_t start = 0, end; (end = rows.find('\n', start)) != std::string::npos;
                 start = end + 1)
                expected.push_back(rows.substr(start, end - start));
        expected.push_back("B");
        EXPECT_EQ(loaded_whole_lines("A\r\n" + line + "\r\n" + line + "\nB"), expected);
    }
}

TEST(CapturedList, CrLfSplitAcrossReadsEndsARenderedLine) {
    // A coloured line whose CR is the last byte of the first 64 KiB.
    std::string file = ascii_lines_past_64k().substr(0, 60000);
    file = file.substr(0, file.rfind("\r\n") + 2);
    const std::size_t plain_lines = lines_of(file).size() - 1;
    file += "\x1b[1mFOO.ZIP";
    file += std::string(65535 - file.size(), ' ') + "\r\nBAR.ZIP\x1b[0m\r\n";
    ASSERT_EQ(file[65535], '\r');
    const std::vector<std::string> lines = load(file);
    ASSERT_EQ(lines.size(), plain_lines + 3);
    EXPECT_EQ(lines[plain_lines], "FOO.ZIP");
    EXPECT_EQ(lines[plain_lines + 1], "BAR.ZIP");
    EXPECT_EQ(lines[plain_lines + 2], "");
}

}  // namespace
