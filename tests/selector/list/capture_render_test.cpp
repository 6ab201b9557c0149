#include <gtest/gtest.h>

#include <string>

#include "selector/list/capture_render.h"
#include "selector/list/capture_utf8.h"

namespace {

// The rows the terminal showed, each ended by '\n'.
std::string rows_of(const std::string& line, CaptureEncoding encoding = CaptureEncoding::cp437) {
    ByteBuffer out;
    EXPECT_TRUE(render_capture_line(line, encoding, out));
    return std::string(out.data() ? out.data() : "", out.size());
}

struct RenderCase {
    const char* what;
    std::string line;
    std::string rows;
};

class RenderCaptureLine : public testing::TestWithParam<RenderCase> {};

TEST_P(RenderCaptureLine, GivesTheRowsTheTerminalShowed) {
    EXPECT_EQ(rows_of(GetParam().line), GetParam().rows);
}

const std::string blanks_to_margin(79, ' ');

INSTANTIATE_TEST_SUITE_P(
    Lines, RenderCaptureLine,
    testing::Values(
        RenderCase{"empty", "", "\n"},
        RenderCase{"colours_show_nothing", "\x1b[1;33mFOO.ZIP\x1b[0m  12\x1b[m", "FOO.ZIP  12\n"},
        RenderCase{"trailing_blanks_go", "FOO  \x1b[0m   ", "FOO\n"},
        RenderCase{"carriage_return_overwrites", "More? (Y/n)\rFOO.ZIP", "FOO.ZIPY/n)\n"},
        RenderCase{"backspaces_and_blanks_erase", "More?\b\b\b\b\b     \b\b\b\b\bFOO", "FOO\n"},
        RenderCase{"backspace_stops_at_column_0", "A\b\b\bB", "B\n"},
        RenderCase{"tab_to_the_next_multiple_of_8", "A\tB\t\tC", "A       B               C\n"},
        RenderCase{"tab_stops_at_the_margin", std::string(78, 'x') + "\tY", std::string(78, 'x') + " Y\n"},
        RenderCase{"cursor_forward", "A\x1b[5CB\x1b[CC\x1b[0CD", "A     B C D\n"},
        RenderCase{"cursor_back", "ABCDEF\x1b[3DX\x1b[DY\x1b[99D!", "!BCYEF\n"},
        RenderCase{"cursor_to_column", "ABCDEF\x1b[3GX\x1b[GY\x1b[12GZ", "YBXDEF     Z\n"},
        RenderCase{"huge_move_stops_at_the_margin", "A\x1b[99999999CZ",
                   "A" + blanks_to_margin.substr(1) + "Z\n"},
        RenderCase{"huge_column_stops_at_the_margin", "\x1b[99999999999GZ", blanks_to_margin + "Z\n"},
        RenderCase{"move_past_the_margin_keeps_the_column", std::string(90, 'x') + "\x1b[5CZ",
                   std::string(90, 'x') + "Z\n"},
        RenderCase{"erase_to_the_end", "ABCDEF\x1b[3D\x1b[KX", "ABCX\n"},
        RenderCase{"erase_to_the_start", "ABCDEF\x1b[3D\x1b[1K", "    EF\n"},
        RenderCase{"erase_the_whole_row", "ABCDEF\x1b[2KX", "      X\n"},
        RenderCase{"form_feed_ends_a_row_that_holds_anything", "A\fB", "A\nB\n"},
        RenderCase{"form_feed_on_an_empty_row", "  \fB", "B\n"},
        RenderCase{"form_feed_at_the_end", "A\f", "A\n\n"},
        RenderCase{"clear_screen_and_home", "AB\x1b[2J\x1b[HC", "AB\nC\n"},
        RenderCase{"erase_below_is_no_page", "AB\x1b[JC", "ABC\n"},
        RenderCase{"cursor_position_is_a_new_row", "AB\x1b[5;4HC", "AB\n   C\n"},
        RenderCase{"osc_to_bel", "A\x1b]0;title\aB", "AB\n"},
        RenderCase{"osc_to_st", "A\x1b]2;title\x1b\\B", "AB\n"},
        RenderCase{"osc_cut_off_by_escape", "A\x1b]2;ti\x1b[1mB", "AB\n"},
        RenderCase{"osc_unterminated", "A\x1b]2;title", "A\n"},
        RenderCase{"two_byte_sequences",
                   "A\x1b"
                   "7B\x1b(BC\x1b"
                   "8",
                   "ABC\n"},
        RenderCase{"private_sequences_do_not_move", "A\x1b[?25l\x1b[?5CB", "AB\n"},
        RenderCase{"csi_broken_by_a_control", "A\x1b[3\aB", "AB\n"},
        RenderCase{"csi_cut_off_by_the_line_end", "FOO.ZIP 12\x1b[1;3", "FOO.ZIP 12\n"},
        RenderCase{"lone_escape_at_the_end", "AB\x1b", "AB\n"},
        RenderCase{"escape_before_a_control", "A\x1b\rB", "B\n"},
        RenderCase{"other_controls_and_del_show_nothing",
                   std::string("A\x01\x7f\x1a\x0b"
                               "B\0C",
                               8),
                   "ABC\n"},
        RenderCase{"pcboard_colour_codes", "@X0EFOO.ZIP@X0a 12@X07", "FOO.ZIP 12\n"},
        RenderCase{"at_signs_that_are_no_colour_code", "a@b @X @XG1 @x0E @X1", "a@b @X @XG1 @x0E @X1\n"},
        RenderCase{"cp437_bytes_are_kept", "\xc9\xcd\xbb \x82t\x82", "\xc9\xcd\xbb \x82t\x82\n"}),
    [](const testing::TestParamInfo<RenderCase>& param_info) { return std::string(param_info.param.what); });

// The bytes to look at are found sixteen and sixty-four at a time, so each
// is tried at every place in lines around those sizes.
TEST(RenderCaptureLine, FindsWhatToPlayAnywhereInTheLine) {
    for (std::size_t length = 1; length <= 140; ++length) {
        for (std::size_t at = 0; at < length; ++at) {
            std::string line(length, 'x');
            line[at] = '\x01';
            ASSERT_FALSE(shows_as_is(line, CaptureEncoding::cp437)) << length << " " << at;
            ASSERT_EQ(rows_of(line), std::string(length - 1, 'x') + "\n") << length << " " << at;
            line[at] = '\xe9';
            ASSERT_TRUE(shows_as_is(line, CaptureEncoding::cp437)) << length << " " << at;
            ASSERT_FALSE(shows_as_is(line, CaptureEncoding::utf8)) << length << " " << at;
        }
    }
    for (std::size_t before = 0; before <= 100; ++before) {
        for (std::size_t digits = 0; digits <= 20; ++digits) {
            for (std::size_t after = 0; after <= 20; ++after) {
                const std::string line = std::string(before, 'x') + "\x1b[" + std::string(digits, '1') + "m" +
                                         std::string(after, 'y');
                ASSERT_EQ(rows_of(line), std::string(before, 'x') + std::string(after, 'y') + "\n")
                    << before << " " << digits << " " << after;
            }
        }
    }
}

TEST(RenderCaptureLine, UnicodeBecomesThePcCodes) {
    const struct {
        const char* what;
        std::string utf8, rows;
    } cases[] = {
        {"box drawing", "\u2554\u2550\u2557 \u2502", "\xc9\xcd\xbb \xb3\n"},
        {"accented letters", "\u00e9t\u00e9 \u00c7a",
         "\x82t\x82 \x80"
         "a\n"},
        {"check mark", "\u221a done", "\xfb done\n"},
        {"no code", "\u2713 \u20ac!", "? ?!\n"},
        {"wide", "\u65e5\u672c|\U0001F600|", "????|??|\n"},
        {"combining", "e\u0301|\u200b|", "e||\n"},
        {"code below 32 would be a control", "\u263a\u2192\u266a", "???\n"},
        {"invalid bytes are pc codes", "\xe9t\xe9 \xc3 \xed\xa0\x80", "\xe9t\xe9 \xc3 \xed\xa0\x80\n"},
        {"escape sequences as in cp437", "\x1b[1m\u2550\x1b[0m\t|", "\xcd       |\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(rows_of(c.utf8, CaptureEncoding::utf8), c.rows) << c.what;
    EXPECT_EQ(rows_of("\u00e9"), "\xc3\xa9\n") << "in CP437 each byte is a character";
}

TEST(ShowsAsIs, OnlyPrintableBytesWithoutColourCodes) {
    const struct {
        std::string line;
        bool cp437, utf8;
    } cases[] = {
        {"", true, true},
        {"FOO.ZIP        12  01-02-94  Fine   ", true, true},
        {"\xff\x80\xc9", true, false},
        {"a@b.c @X1 @XZZ", true, true},
        {"tab\there", false, false},
        {"cr\rhere", false, false},
        {"del\x7f", false, false},
        {"x@X0Ey", false, false},
        {std::string(40, 'a') + "\x1b[0m", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shows_as_is(c.line, CaptureEncoding::cp437), c.cp437) << c.line;
        EXPECT_EQ(shows_as_is(c.line, CaptureEncoding::utf8), c.utf8) << c.line;
    }
}

TEST(LooksLikeUtf8, ValidWithAMultiByteSequence) {
    const struct {
        std::string start;
        bool utf8;
    } cases[] = {
        {"", false},
        {"plain ASCII\r\n", false},
        {"caf\xc3\xa9", true},
        {"\xe2\x95\x90\xf0\x9f\x98\x80", true},
        {"caf\xc3\xa9 \xe2\x95", true},  // cut off where the examined start ends
        {"cut \xc3", false},             // and nothing else
        {"caf\xc3\xa9 \xe9 ", false},
        {"\x82t\x82", false},
        {"\xc0\xaf overlong", false},
        {"\xed\xa0\x80 surrogate", false},
        {"\xf4\x90\x80\x80 too large", false},
        {"caf\xc3\xa9 \xc3(", false},
    };
    for (const auto& c : cases) EXPECT_EQ(looks_like_utf8(c.start), c.utf8) << c.start;
}

}  // namespace
