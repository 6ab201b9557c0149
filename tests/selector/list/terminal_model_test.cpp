// The caller's terminal model against the rows a VT100 (or ANSI.SYS, where
// the model follows it) shows for each sequence, and the bytes it must
// survive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "selector/list/capture_utf8.h"
#include "selector/list/terminal_model.h"
#include "terminal_rows.h"

namespace {

const std::string x80(80, 'x');

// A whole screen: `top` rows, blank ones, and `bottom` on the last row.
std::vector<std::string> screen(std::vector<std::string> top, const std::string& bottom) {
    top.resize(TERMINAL_ROWS - 1);
    top.push_back(bottom);
    return top;
}

struct ModelCase {
    const char* what;
    std::string bytes;
    std::vector<std::string> rows;  // "+" before a row reached by wrapping
};

class TerminalModelRows : public testing::TestWithParam<ModelCase> {};

TEST_P(TerminalModelRows, AreTheRowsTheTerminalShows) {
    EXPECT_EQ(model_rows(GetParam().bytes), GetParam().rows);
    // Bytes played one at a time give the same rows.
    EXPECT_EQ(model_rows(GetParam().bytes, false, 1), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Text, TerminalModelRows,
    testing::Values(
        ModelCase{"empty", "", {}},
        ModelCase{"colours_show_nothing", "\x1b[1;33mFOO.ZIP\x1b[0m  12\x1b[m", {"FOO.ZIP  12"}},
        ModelCase{"trailing_blanks_and_rows_go", "FOO  \x1b[0m   \r\n\r\n", {"FOO"}},
        ModelCase{"blank_rows_between_stay", "A\r\n\r\nB", {"A", "", "B"}},
        ModelCase{"bare_line_feed_starts_a_line", "AB\nC\vD", {"AB", "C", "D"}},
        ModelCase{"carriage_return_overwrites", "More? (Y/n)\rFOO.ZIP", {"FOO.ZIPY/n)"}},
        ModelCase{"backspaces_and_blanks_erase", "More?\b\b\b\b\b     \b\b\b\b\bFOO", {"FOO"}},
        ModelCase{"backspace_stops_at_column_0", "A\b\b\bB", {"B"}},
        ModelCase{"tab_to_the_next_multiple_of_8", "A\tB\t\tC", {"A       B               C"}},
        ModelCase{"tab_stops_at_the_margin", std::string(78, 'x') + "\tY", {std::string(78, 'x') + " Y"}},
        ModelCase{"pcboard_colour_codes", "@X0EFOO.ZIP@X0a 12@X07", {"FOO.ZIP 12"}},
        ModelCase{"at_signs_that_are_no_colour_code", "a@b @X @XG1 @x0E @X1@", {"a@b @X @XG1 @x0E @X1@"}},
        ModelCase{"cp437_bytes_are_kept", "\xc9\xcd\xbb \x82t\x82", {"\xc9\xcd\xbb \x82t\x82"}},
        ModelCase{"other_controls_and_del_show_nothing",
                  std::string("A\x01\x7f\x0e\x0f"
                              "B\0C",
                              8),
                  {"ABC"}}),
    [](const testing::TestParamInfo<ModelCase>& param_info) { return std::string(param_info.param.what); });

INSTANTIATE_TEST_SUITE_P(
    AutomaticMargins, TerminalModelRows,
    testing::Values(
        ModelCase{"text_goes_on_in_the_next_row", x80 + "AB", {x80, "+AB"}},
        ModelCase{"line_end_after_the_80th_makes_no_empty_row", x80 + "\r\nB", {x80, "B"}},
        ModelCase{"carriage_return_acts_on_the_wrapped_row", x80 + "ABC\rZ", {x80, "+ZBC"}},
        ModelCase{"erase_line_acts_on_the_wrapped_row", x80 + "ABC\x1b[2D\x1b[K", {x80, "+A"}},
        ModelCase{"column_acts_on_the_wrapped_row", x80 + "ABC\x1b[2GZ", {x80, "+AZC"}},
        ModelCase{"pending_wrap_ends_with_a_move", x80 + "\x1b[2DA", {std::string(77, 'x') + "Axx"}},
        ModelCase{"a_long_run_wraps_each_80",
                  std::string(200, 'y'),
                  {std::string(80, 'y'), "+" + std::string(80, 'y'), "+" + std::string(40, 'y')}},
        ModelCase{
            "off_keeps_the_last_column", "\x1b[?7l" + x80 + "ABC\x1b[?7hD", {std::string(79, 'x') + "D"}}),
    [](const testing::TestParamInfo<ModelCase>& param_info) { return std::string(param_info.param.what); });

INSTANTIATE_TEST_SUITE_P(
    Rows, TerminalModelRows,
    testing::Values(
        ModelCase{"next_line", "FOO.ZIP\x1b[EBAR.ZIP\x1b[2EBAZ", {"FOO.ZIP", "BAR.ZIP", "", "BAZ"}},
        ModelCase{"previous_line", "A\r\nB\r\nC\x1b[2FX", {"X", "B", "C"}},
        ModelCase{"up_and_down_keep_the_column", "AB\r\nCD\x1b[AX\x1b[BY", {"ABX", "CD Y"}},
        ModelCase{"row_position", "A\x1b[3dB\x1b[1dC", {"A C", "", " B"}},
        ModelCase{"cursor_position_within_the_screen", "\x1b[2;5HB\x1b[HA\x1b[99;99HZ",
                  screen({"A", "    B"}, std::string(79, ' ') + "Z")},
        ModelCase{"index_and_reverse_index",
                  "A\x1b"
                  "DB\x1b"
                  "MC",
                  {"A C", " B"}},
        ModelCase{"reverse_index_at_the_top_scrolls_down",
                  "A\x1b"
                  "MB",
                  {" B", "A"}},
        ModelCase{"notes_drawn_on_an_earlier_row",
                  "FOO.ZIP\r\nBAR.ZIP\x1b[A\x1b[40GNOTE\r\n\r\nBAZ.ZIP",
                  {"FOO.ZIP" + std::string(32, ' ') + "NOTE", "BAR.ZIP", "BAZ.ZIP"}},
        ModelCase{"insert_line", "A\r\nB\r\nC\x1b[2;1H\x1b[LX", {"A", "X", "B", "C"}},
        ModelCase{"delete_line", "A\r\nB\r\nC\x1b[2;1H\x1b[M", {"A", "C"}},
        ModelCase{"scroll_up_sends_the_top_row_to_the_history", "A\r\nB\x1b[SC", {"A", "B", " C"}},
        ModelCase{"scroll_down_brings_a_row_in_at_the_top", "A\r\nB\x1b[TC", {"", "AC", "B"}},
        ModelCase{"scroll_region", "\x1b[2;3rH\x1b[2;1HA\r\nB\r\nC\r\nD", {"A", "B", "H", "C", "D"}},
        ModelCase{"cleared_rows_stay_in_the_list", "A\r\nB\x1b[2JC", {"A", "B", "C"}},
        ModelCase{"erased_above_stay_in_the_list", "A\r\nBC\x1b[1JD", {"A", "", "  D"}},
        ModelCase{"form_feed_is_a_page_break", "A\r\n\fB", {"A", "B"}}),
    [](const testing::TestParamInfo<ModelCase>& param_info) { return std::string(param_info.param.what); });

INSTANTIATE_TEST_SUITE_P(SavedCursor, TerminalModelRows,
                         testing::Values(ModelCase{"escape_7_and_8",
                                                   "FOO\x1b"
                                                   "7\x1b[25;1HStatus\x1b[K\x1b"
                                                   "8.ZIP\r\nBAR",
                                                   screen({"FOO.ZIP", "BAR"}, "Status")},
                                         ModelCase{"csi_s_and_u",
                                                   "FOO\x1b[s\x1b[10;1HX\x1b[u.ZIP",
                                                   {"FOO.ZIP", "", "", "", "", "", "", "", "", "X"}},
                                         ModelCase{"columns_drawn_out_of_order",
                                                   "FOO.ZIP\x1b[34GFine\x1b[15G1234",
                                                   {"FOO.ZIP       1234" + std::string(15, ' ') + "Fine"}}),
                         [](const testing::TestParamInfo<ModelCase>& param_info) {
                             return std::string(param_info.param.what);
                         });

INSTANTIATE_TEST_SUITE_P(
    Editing, TerminalModelRows,
    testing::Values(
        ModelCase{"cursor_forward", "A\x1b[5CB\x1b[CC\x1b[0CD", {"A     B C D"}},
        ModelCase{"cursor_back", "ABCDEF\x1b[3DX\x1b[DY\x1b[99D!", {"!BCYEF"}},
        ModelCase{"cursor_to_column", "ABCDEF\x1b[3GX\x1b[GY\x1b[12GZ", {"YBXDEF     Z"}},
        ModelCase{"huge_move_stops_at_the_margin", "A\x1b[99999999CZ", {"A" + std::string(78, ' ') + "Z"}},
        ModelCase{"erase_to_the_end", "ABCDEF\x1b[3D\x1b[KX", {"ABCX"}},
        ModelCase{"erase_to_the_start", "ABCDEF\x1b[3D\x1b[1K", {"    EF"}},
        ModelCase{"erase_the_whole_row", "ABCDEF\x1b[2KX", {"      X"}},
        ModelCase{"erase_with_empty_parameters", "ABCDEF\x1b[3D\x1b[;K", {"ABC"}},
        ModelCase{"insert_character", "FOO.ZP\x1b[1D\x1b[1@I", {"FOO.ZIP"}},
        ModelCase{"delete_characters", "FOO..ZIP\x1b[5D\x1b[P", {"FOO.ZIP"}},
        ModelCase{"erase_characters", "ABCDEF\x1b[4D\x1b[2X", {"AB  EF"}},
        ModelCase{"repeat", "A\x1b[3bB\x1b[b", {"AAAABB"}},
        ModelCase{"repeat_up_to_the_end_of_the_row", "=\x1b[65535b", {std::string(80, '=')}},
        ModelCase{"erase_below", "More?\r\n...\x1b[A\r\x1b[JFOO", {"FOO"}},
        ModelCase{"erase_below_keeps_the_row_start", "ABC\x1b[2D\x1b[J", {"A"}}),
    [](const testing::TestParamInfo<ModelCase>& param_info) { return std::string(param_info.param.what); });

// A sequence sent again and again is played once when once is enough; the
// bytes after the run, a different sequence or one cut short, still act.
std::string times(int count, const std::string& unit) {
    std::string run;
    for (int i = 0; i < count; ++i) run += unit;
    return run;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, TerminalModelRows,
    testing::Values(ModelCase{"erases_then_text", "ABCDEF\x1b[3D" + times(40, "\x1b[1K") + "X", {"   XEF"}},
                    ModelCase{"erases_then_one_that_starts_alike",
                              "ABCDEF\x1b[3D" + times(20, "\x1b[1K") + "\x1b[10GZ",
                              {"    EF   Z"}},
                    ModelCase{"moves_by_a_step_each_act", "A" + times(3, "\x1b[2C") + "B", {"A      B"}},
                    ModelCase{"positions_longer_than_a_block",
                              times(5, "\x1b[0000000000000000003;7H") + "Z",
                              {"", "", "      Z"}},
                    ModelCase{
                        "erases_above", "A\r\nB\r\nC" + times(10, "\x1b[1J") + "D", {"A", "B", "", "", " D"}},
                    ModelCase{"page_breaks", "A\r\nB" + times(10, "\x1b[2J") + "C", {"A", "B", "C"}}),
    [](const testing::TestParamInfo<ModelCase>& param_info) { return std::string(param_info.param.what); });

INSTANTIATE_TEST_SUITE_P(
    Malformed, TerminalModelRows,
    testing::Values(
        ModelCase{"a_control_acts_and_the_sequence_goes_on", "AB\x1b[2\rC", {"AB"}},
        ModelCase{"a_line_end_inside_a_sequence", "AB\x1b[1\n5GC", {"AB", std::string(14, ' ') + "C"}},
        ModelCase{"cancel_ends_the_sequence",
                  "A\x1b[3\x18"
                  "BC",
                  {"ABC"}},
        ModelCase{"escape_restarts", "A\x1b[3\x1b[2CB", {"A  B"}},
        ModelCase{"many_parameters",
                  "A\x1b[1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22;23;24;25;26;27;28;29mB",
                  {"AB"}},
        ModelCase{"private_sequences_do_not_move", "A\x1b[?25l\x1b[?5CB\x1b[>1b", {"AB"}},
        ModelCase{"intermediate_bytes", "A\x1b[1 qB\x1b[!pC", {"ABC"}},
        ModelCase{"osc_to_bel_or_st", "A\x1b]0;title\aB\x1b]2;t\x1b\\C", {"ABC"}},
        ModelCase{"osc_cut_off_by_escape", "A\x1b]2;ti\x1b[1mB", {"AB"}},
        ModelCase{"osc_ends_at_a_line_end", "A\x1b]2;title\r\nB", {"A", "B"}},
        ModelCase{"two_byte_sequences", "A\x1b(BB\x1b)0C\x1b#8", {"ABC"}},
        ModelCase{"b_alone_repeats_nothing", "\x1b[b\x1b[99999999999999999999bA", {"A"}},
        ModelCase{"lone_escape_at_the_end", "AB\x1b", {"AB"}}),
    [](const testing::TestParamInfo<ModelCase>& param_info) { return std::string(param_info.param.what); });

TEST(TerminalModel, Utf8CharactersTakeTheirColumns) {
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> rows;
    } cases[] = {
        {"box drawing", "\u2554\u2550\u2557 \u2502", {"\xc9\xcd\xbb \xb3"}},
        {"accented letters",
         "\u00e9t\u00e9 \u00c7a",
         {"\x82t\x82 \x80"
          "a"}},
        {"no code", "\u2713 \u20ac!", {"? ?!"}},
        {"wide", "\u65e5\u672c|\U0001F600|", {"????|??|"}},
        {"combining", "e\u0301|\u200b|", {"e||"}},
        {"code below 32 would be a control", "\u263a\u2192\u266a", {"???"}},
        {"invalid bytes are pc codes", "\xe9t\xe9 \xc3 \xed\xa0\x80", {"\xe9t\xe9 \xc3 \xed\xa0\x80"}},
        {"escape sequences as in cp437", "\x1b[1m\u2550\x1b[0m\t|", {"\xcd       |"}},
        {"wide at the last column goes on in the next row",
         std::string(79, 'x') + "\u65e5",
         {std::string(79, 'x'), "+??"}},
        {"sequence cut off at the end", "A\xe2\x95", {"A\xe2\x95"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(model_rows(c.bytes, true), c.rows) << c.what;
        EXPECT_EQ(model_rows(c.bytes, true, 1), c.rows) << c.what << ", a byte at a time";
    }
    EXPECT_EQ(model_rows("\u00e9"), std::vector<std::string>{"\xc3\xa9"})
        << "in CP437 each byte is a character";
}

// Rows leave the screen for the history as they scroll off, so a long
// capture is never held twice.
TEST(TerminalModel, RowsGoToTheHistoryAsTheyScrollOff) {
    struct Counting : TerminalRows {
        int rows = 0;
        bool add_row(const char*, std::size_t, bool) override { return ++rows, true; }
    } counting;
    TerminalModel model(false, counting);
    std::string lines;
    for (int i = 0; i < 100; ++i) lines += "FILE" + std::to_string(i) + "\r\n";
    model.play(lines);
    EXPECT_EQ(counting.rows, 100 - (TERMINAL_ROWS - 1));
    model.finish();
    EXPECT_EQ(counting.rows, 100);
}

}  // namespace
