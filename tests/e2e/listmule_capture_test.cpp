// LISTMULE on lists as a caller's terminal program captured them from a
// board: the colours, the erased prompts, UTF-8, the art, the status line and
// the telnet negotiation change nothing the caller sees, marks, counts or
// gets written.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "listmule_session.h"
#include "make_capture.h"

namespace {

std::string corpus_list(const char* name) {
    std::ifstream in(std::string(TEST_DATA_DIR) + "/" + name, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

const char* const MARKED[] = {"BEENEW.ZIP", "SIGM.ARC", "ZNODE62.ARC"};

struct Outcome {
    std::string top_row;                  // of the browse screen, as it starts
    std::vector<std::string> statistics;  // the rows of the statistics window
    std::string script, list_file;
};

// Finds each of the three files with F4 and marks it, shows the statistics
// and writes the script and the list file.
void mark_three_and_finish(const std::string& list, Outcome& outcome) {
    TerminalSession t(LISTMULE_PATH, with(list, nullptr));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    outcome.top_row = t.row_text(0);
    for (const std::string name : MARKED) {
        search(t, F4, name + std::string(19 - name.size(), ' '));  // typed over the text before
        ASSERT_EQ(t.text(t.cursor_row(), 1, static_cast<int>(name.size())), name) << t.dump();
        keys(t, {VTERM_KEY_INS});
    }
    keys(t, {F2});
    for (int row = 12; row <= 20; ++row) outcome.statistics.push_back(statistics_row(t, row));
    keys(t, {VTERM_KEY_ESCAPE});
    finish(t, ACCEPT_FORM);
    EXPECT_EQ(t.exit_status(), 0);
    outcome.script = t.read_file("listmule.scr");
    outcome.list_file = t.read_file("listmule.lst");
}

TEST(ListmuleCapture, AnsiAndUtf8CapturesMarkCountAndWriteAsThePlainList) {
    const std::string plain = corpus_list("wc-cpm-DIR14");
    ASSERT_FALSE(plain.empty()) << "the corpus list";
    Outcome expected;
    ASSERT_NO_FATAL_FAILURE(mark_three_and_finish(plain, expected));
    EXPECT_EQ(expected.statistics[1], "Total bytes selected: 144103");
    EXPECT_EQ(expected.statistics[2], "Total number of files selected: 3");
    EXPECT_EQ(expected.script, dos(HEADER + download_block("BEENEW.ZIP", 1, 'O', "\\DOWNLOAD", false) +
                                   download_block("SIGM.ARC", 2, 'O', "\\DOWNLOAD", false) +
                                   download_block("ZNODE62.ARC", 3, 'O', "\\DOWNLOAD", false) + CLOSING));

    std::string rule;
    for (int i = 0; i < 38; ++i) rule += utf8_of(U'\u2550');
    const std::string box_top = " " + utf8_of(U'\u2554') + rule + utf8_of(U'\u2557');
    // The terminal shows no empty row after the last line: the list file
    // lacks the one the plain list's final line end gives, unless the status
    // line comes after it.
    const std::string without_last_row = expected.list_file.substr(0, expected.list_file.size() - 2);
    const struct {
        const char* what;
        std::string capture;
        std::string top_row;
        std::string list_file;
    } captures[] = {
        {"ANSI colours, a More? prompt erased every ten lines",
         with_more_prompts(with_ansi_colours(plain), 10), expected.top_row, without_last_row},
        {"UTF-8 with a box drawn above", as_utf8(with_ansi_colours(with_box_art(plain))), box_top,
         without_last_row},
        {"SAUCE art at the logon", "CONNECT 2400\r\n" + with_sauce_art(with_ansi_colours(plain)),
         " CONNECT 2400", without_last_row},
        {"full-width art before each directory", with_full_width_rows(plain), expected.top_row,
         without_last_row},
        {"a status line on row 25", with_status_lines(plain, 7), expected.top_row, expected.list_file},
        {"telnet negotiation in a raw UTF-8 capture",
         with_telnet_negotiation(as_utf8(with_ansi_colours(with_box_art(plain))), 5), box_top,
         without_last_row},
    };
    for (const auto& c : captures) {
        SCOPED_TRACE(c.what);
        Outcome got;
        ASSERT_NO_FATAL_FAILURE(mark_three_and_finish(c.capture, got));
        EXPECT_EQ(got.top_row, c.top_row);
        EXPECT_EQ(got.statistics, expected.statistics);
        EXPECT_EQ(got.script, expected.script);
        EXPECT_EQ(got.list_file, c.list_file) << "the lines as the caller saw them";
    }
}

}  // namespace
