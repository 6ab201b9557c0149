// LISTMULE on a real terminal: start-up on the console, the browse screen,
// marking, paging, help and the escape, at several terminal sizes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "../support/help_text.h"
#include "harness.h"

namespace {

constexpr char32_t CHECK_MARK = U'\u221A';  // 0xFB of the PC character set
constexpr int PLAIN = 0x1E;                 // the main window's text
constexpr int HIGHLIGHT = 0x70;             // its active field
constexpr int STATUS = 0x4F;
const std::string STATUS_TEXT = " LISTMULE  Version 4.0  (press <F1> for help";

std::string sample_text() {
    std::ifstream in(EXAMPLES_DIR "/sample.lst", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines as the program holds them: line ends dropped, and one empty line
// after a final line end.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else if (c != '\r')
            lines.back() += c;
    }
    return lines;
}

// A list of `count` file lines with sizes, without a final line end.
std::string numbered_list(int count) {
    std::string text;
    for (int n = 1; n <= count; n++) {
        char line[80];
        std::snprintf(line, sizeof line, "FILE%02d.ZIP    %7d  01-27-94  Test file number %d", n, n * 1000,
                      n);
        text += std::string(n > 1 ? "\r\n" : "") + line;
    }
    return text;
}

LaunchOptions with_list(const std::string& content, int rows = 25, int cols = 80) {
    LaunchOptions options;
    options.args = {"list.lst"};
    options.files = {{"list.lst", content}};
    options.rows = rows;
    options.cols = cols;
    return options;
}

std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

void expect_status_line(const TerminalSession& t) {
    EXPECT_EQ(t.text(24, 0, int(STATUS_TEXT.size())), STATUS_TEXT);
    for (int col = 0; col < int(STATUS_TEXT.size()); col++) {
        EXPECT_EQ(pc_attribute_of(t.cell(24, col)), STATUS) << "status line column " << col;
    }
}

// The page starts with list line `top` (1 = the first) and the highlight is
// on page row `row`; rows past the end of the list are empty.
void expect_page(const TerminalSession& t, const std::vector<std::string>& lines, int top, int row) {
    for (int r = 0; r < 24; r++) {
        SCOPED_TRACE("page row " + std::to_string(r) + " of a page from line " + std::to_string(top));
        size_t index = size_t(top - 1 + r);
        if (index >= lines.size()) {
            EXPECT_EQ(t.row_text(r), "");
            continue;
        }
        EXPECT_EQ(trimmed(t.text(r, 1, 79)), trimmed(lines[index].substr(0, 79)));
        int attribute = r == row ? HIGHLIGHT : PLAIN;
        EXPECT_EQ(pc_attribute_of(t.cell(r, 0)), attribute);
        EXPECT_EQ(pc_attribute_of(t.cell(r, 1)), attribute);
    }
    EXPECT_EQ(t.cursor_row(), row);
    EXPECT_EQ(t.cursor_col(), 0);
    expect_status_line(t);
}

std::string repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; i++) out += text;
    return out;
}

using Cells = std::vector<std::pair<char32_t, int>>;

Cells snapshot(const TerminalSession& t) {
    Cells cells;
    for (int r = 0; r < t.rows(); r++) {
        for (int c = 0; c < t.cols(); c++) cells.emplace_back(t.cell(r, c).ch, pc_attribute_of(t.cell(r, c)));
    }
    return cells;
}

TEST(Listmule, PromptsForThePathAndTakesItsFirstWord) {
    LaunchOptions options = with_list(sample_text());
    options.args.clear();
    TerminalSession t(LISTMULE_PATH, options);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    EXPECT_EQ(t.row_text(0), "");
    EXPECT_EQ(t.row_text(1), "LISTMULE  Version 4.0");
    EXPECT_EQ(t.row_text(2), std::string("Compiled on ") + __DATE__ + ".");
    EXPECT_EQ(t.row_text(3), "");
    const std::string prompt = "Please enter file containing PCBoard file list:";
    EXPECT_EQ(t.row_text(4), prompt);
    EXPECT_EQ(t.cursor_row(), 4);
    EXPECT_EQ(t.cursor_col(), int(prompt.size()));
    EXPECT_FALSE(t.alternate_screen());

    t.send_text("list.lst other words\r");
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    expect_page(t, lines_of(sample_text()), 1, 0);
}

TEST(Listmule, ReportsAListThatCannotBeOpenedWithoutTouchingTheTerminal) {
    LaunchOptions options;
    options.args = {"missing.lst"};
    TerminalSession t(LISTMULE_PATH, options);
    ASSERT_TRUE(t.wait_exit()) << t.failure();
    EXPECT_EQ(t.exit_status(), 1);
    EXPECT_EQ(t.row_text(1), "LISTMULE  Version 4.0");
    EXPECT_EQ(t.row_text(3), "ListMule: Error opening: missing.lst: No such file or directory");
    EXPECT_EQ(t.cursor_row(), 4) << "the message ends with a line end";
    EXPECT_EQ(t.cursor_col(), 0);
    EXPECT_EQ(t.output().find('\x1b'), std::string::npos) << "escape sequences sent";
    EXPECT_EQ(t.terminal_left_changed(), "");
    EXPECT_TRUE(t.files_in_working_dir().empty());
}

TEST(Listmule, ShowsTheFirstPageOfTheSampleWithTheStatusLine) {
    TerminalSession t(LISTMULE_PATH, with_list(sample_text()));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    expect_page(t, lines_of(sample_text()), 1, 0);
    EXPECT_TRUE(t.cursor_visible());
}

TEST(Listmule, ShowsTheSplashWhileTheListLoads) {
    TerminalSession t(LISTMULE_PATH, with_list(numbered_list(2000)));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    size_t splash = t.output().find("Please Wait...");
    ASSERT_NE(splash, std::string::npos) << "the splash never reached the terminal";
    EXPECT_LT(splash, t.output().find("FILE01.ZIP"));
}

TEST(Listmule, MarksShowAsCheckMarks) {
    TerminalSession t(LISTMULE_PATH, with_list(numbered_list(30)));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    struct Step {
        VTermKey key;
        const char* marks;  // column 0 of rows 0-3 afterwards: x = marked
    } steps[] = {
        {VTERM_KEY_INS, "x   "}, {VTERM_KEY_DOWN, "x   "}, {VTERM_KEY_DOWN, "x   "}, {VTERM_KEY_INS, "x x "},
        {VTERM_KEY_INS, "x   "}, {VTERM_KEY_INS, "x x "},  {VTERM_KEY_UP, "x x "},
    };
    for (const Step& step : steps) {
        t.send_key(step.key);
        ASSERT_TRUE(t.wait_idle()) << t.failure();
        for (int r = 0; r < 4; r++) {
            EXPECT_EQ(t.cell(r, 0).ch, step.marks[r] == 'x' ? CHECK_MARK : U' ') << "row " << r;
        }
    }
    EXPECT_EQ(t.cursor_row(), 1);
    EXPECT_EQ(pc_attribute_of(t.cell(2, 0)), PLAIN);
    EXPECT_EQ(t.bell_count(), 0);
}

struct PagingStep {
    VTermKey key;
    int top;  // list line on page row 0 afterwards
    int row;  // page row of the highlight afterwards
    int bells;
    VTermModifier mod = VTERM_MOD_NONE;
};

void run_paging(int list_lines, const std::vector<PagingStep>& steps) {
    TerminalSession t(LISTMULE_PATH, with_list(numbered_list(list_lines)));
    std::vector<std::string> lines = lines_of(numbered_list(list_lines));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    expect_page(t, lines, 1, 0);
    int step_number = 0;
    for (const PagingStep& step : steps) {
        SCOPED_TRACE("step " + std::to_string(++step_number));
        t.send_key(step.key, step.mod);
        ASSERT_TRUE(t.wait_idle()) << t.failure();
        expect_page(t, lines, step.top, step.row);
        EXPECT_EQ(t.bell_count(), step.bells);
        if (::testing::Test::HasFailure()) FAIL() << t.dump();
    }
}

TEST(Listmule, PagesThroughThirtyLines) {
    run_paging(30, {
                       {VTERM_KEY_UP, 1, 0, 1},         // nothing before the first line
                       {VTERM_KEY_PAGEDOWN, 1, 23, 1},  // to the bottom of the page
                       {VTERM_KEY_PAGEDOWN, 24, 6, 1},  // lines 24-30, on the last
                       {VTERM_KEY_DOWN, 24, 6, 2},
                       {VTERM_KEY_PAGEDOWN, 24, 6, 3},  // no next line: the cursor stays
                       {VTERM_KEY_PAGEUP, 24, 0, 3},    // to the top of the page
                       {VTERM_KEY_PAGEUP, 1, 0, 3},     // back to the first page
                       {VTERM_KEY_PAGEUP, 1, 0, 4},
                   });
}

TEST(Listmule, PagesThroughFiftyLines) {
    run_paging(50, {
                       {VTERM_KEY_PAGEDOWN, 1, 23, 0},
                       {VTERM_KEY_DOWN, 2, 23, 0},       // scrolls by one
                       {VTERM_KEY_PAGEDOWN, 25, 23, 0},  // the bottom line becomes the top
                       {VTERM_KEY_PAGEUP, 25, 0, 0},
                       {VTERM_KEY_PAGEUP, 2, 0, 0},  // a page back, a line to spare above
                       {VTERM_KEY_PAGEDOWN, 2, 23, 0},
                       {VTERM_KEY_PAGEDOWN, 25, 23, 0},
                       {VTERM_KEY_PAGEUP, 25, 0, 0},
                       {VTERM_KEY_UP, 24, 0, 0},     // scrolls back by one
                       {VTERM_KEY_UP, 23, 0, 0},     // the page shows lines 23-46
                       {VTERM_KEY_PAGEUP, 1, 0, 0},  // reaches the first line: first page
                       {VTERM_KEY_PAGEDOWN, 1, 23, 0},
                       {VTERM_KEY_PAGEDOWN, 24, 23, 0},
                       {VTERM_KEY_DOWN, 25, 23, 0},
                       {VTERM_KEY_DOWN, 26, 23, 0},
                       {VTERM_KEY_DOWN, 27, 23, 0},  // on the last line
                       {VTERM_KEY_DOWN, 27, 23, 1},
                       {VTERM_KEY_PAGEDOWN, 50, 0, 2},  // the last line alone on the page
                       {VTERM_KEY_UP, 49, 0, 2},
                   });
}

// Home and End, with Ctrl too, keep the page rules: the last line goes on
// the bottom row of a full page, and a move within the page redraws nothing.
TEST(Listmule, HomeAndEndOnThirtyLines) {
    run_paging(30, {
                       {VTERM_KEY_HOME, 1, 0, 1},  // on the first line already
                       {VTERM_KEY_END, 7, 23, 1},
                       {VTERM_KEY_END, 7, 23, 2},
                       {VTERM_KEY_HOME, 1, 0, 2},
                       {VTERM_KEY_PAGEDOWN, 1, 23, 2},
                       {VTERM_KEY_PAGEDOWN, 24, 6, 2},
                       {VTERM_KEY_UP, 24, 5, 2},
                       {VTERM_KEY_END, 24, 6, 2, VTERM_MOD_CTRL},  // the last line is on the page
                       {VTERM_KEY_HOME, 1, 0, 2, VTERM_MOD_CTRL},
                   });
}

TEST(Listmule, HomeAndEndOnThreeThousandLines) {
    run_paging(3000, {
                         {VTERM_KEY_END, 2977, 23, 0},
                         {VTERM_KEY_UP, 2977, 22, 0},
                         {VTERM_KEY_HOME, 1, 0, 0, VTERM_MOD_CTRL},
                         {VTERM_KEY_END, 2977, 23, 0, VTERM_MOD_CTRL},
                         {VTERM_KEY_PAGEUP, 2977, 0, 0},
                         {VTERM_KEY_PAGEUP, 2954, 0, 0},
                         {VTERM_KEY_HOME, 1, 0, 0},
                     });
}

TEST(Listmule, SpaceMarksAsInsDoes) {
    TerminalSession t(LISTMULE_PATH, with_list(numbered_list(30)));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    t.send_char(' ');
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    EXPECT_EQ(t.cell(0, 0).ch, CHECK_MARK);
    t.send_key(VTERM_KEY_DOWN);
    t.send_char(' ');
    t.send_key(VTERM_KEY_UP);
    t.send_char(' ');
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    EXPECT_EQ(t.cell(0, 0).ch, U' ');
    EXPECT_EQ(t.cell(1, 0).ch, CHECK_MARK);
    EXPECT_EQ(t.cursor_row(), 0);
}

class HelpKeys : public ::testing::TestWithParam<char32_t> {};

// F1, or '?' where a desktop terminal takes F1 for its own help.
TEST_P(HelpKeys, HelpWindowShowsTheKeysAndGivesTheScreenBack) {
    TerminalSession t(LISTMULE_PATH, with_list(numbered_list(30)));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    t.send_key(VTERM_KEY_DOWN);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    Cells before = snapshot(t);

    if (GetParam() == 0)
        t.send_key(VTermKey(VTERM_KEY_FUNCTION(1)));
    else
        t.send_char(GetParam());
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    // Window 6 at rows 7-22, columns 10-70: single border in 0x74, title 0x4F.
    EXPECT_EQ(t.text(7, 10, 61), "\u250C" + repeat("\u2500", 27) + "HELP" + repeat("\u2500", 28) + "\u2510");
    EXPECT_EQ(pc_attribute_of(t.cell(7, 10)), 0x74);
    EXPECT_EQ(pc_attribute_of(t.cell(7, 38)), 0x4F);
    EXPECT_EQ(t.cell(22, 10).ch, U'\u2514');
    EXPECT_EQ(t.cell(22, 70).ch, U'\u2518');
    EXPECT_EQ(t.cell(15, 10).ch, U'\u2502');
    for (int i = 0; i < 12; i++) {
        EXPECT_EQ(trimmed(t.text(9 + i, 12, 58)), help_lines[i]);
        EXPECT_EQ(pc_attribute_of(t.cell(9 + i, 12)), 0x0F);
    }
    EXPECT_EQ(t.text(8, 1, 9), numbered_list(30).substr(numbered_list(30).find("FILE09"), 9))
        << "the page stays around the window";

    t.send_key(VTERM_KEY_DOWN);  // any key closes the help, and only that
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    EXPECT_TRUE(snapshot(t) == before) << t.dump();
    EXPECT_EQ(t.cursor_row(), 1);
}

INSTANTIATE_TEST_SUITE_P(F1AndQuestionMark, HelpKeys, ::testing::Values(U'\0', U'?'),
                         [](const ::testing::TestParamInfo<char32_t>& param_info) {
                             return std::string(param_info.param == U'?' ? "QuestionMark" : "F1");
                         });

TEST(Listmule, EscapeEndsWithStatusOneWritingNothing) {
    LaunchOptions options = with_list(sample_text());
    options.args.clear();
    TerminalSession t(LISTMULE_PATH, options);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    t.send_text("list.lst\r");
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    t.send_key(VTERM_KEY_INS);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    t.send_key(VTERM_KEY_ESCAPE);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    t.send_key(VTERM_KEY_ESCAPE);  // the answer to the leave question, a line being marked
    ASSERT_TRUE(t.wait_exit()) << t.failure();
    EXPECT_EQ(t.exit_status(), 1);
    EXPECT_EQ(t.files_in_working_dir(), std::vector<std::string>{"list.lst"});
    EXPECT_EQ(t.terminal_left_changed(), "");
    EXPECT_EQ(t.row_text(1), "LISTMULE  Version 4.0") << t.dump();
    EXPECT_EQ(t.row_text(4), "Please enter file containing PCBoard file list:list.lst");
}

TEST(Listmule, LeavesByTheEscapePathWhenTheTerminalGoesAway) {
    TerminalSession t(LISTMULE_PATH, with_list(numbered_list(30)));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    t.send_key(VTERM_KEY_INS);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    t.hang_up();
    ASSERT_TRUE(t.wait_exit()) << t.failure();
    EXPECT_EQ(t.exit_status(), 1);
    EXPECT_EQ(t.files_in_working_dir(), std::vector<std::string>{"list.lst"});
}

TEST(Listmule, UsesTheTopLeftOfALargerTerminal) {
    TerminalSession t(LISTMULE_PATH, with_list(numbered_list(50), 40, 100));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    expect_page(t, lines_of(numbered_list(50)), 1, 0);
    for (int r = 25; r < 40; r++) EXPECT_EQ(t.row_text(r), "") << "row " << r;
    for (int r = 0; r < 25; r++) EXPECT_EQ(trimmed(t.text(r, 80, 20)), "") << "row " << r;
    t.send_key(VTERM_KEY_PAGEDOWN);
    t.send_key(VTERM_KEY_DOWN);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    expect_page(t, lines_of(numbered_list(50)), 2, 23);
    for (int r = 25; r < 40; r++) EXPECT_EQ(t.row_text(r), "") << "row " << r;
}

bool says_it_needs_80_by_25(const TerminalSession& t) {
    int lines_with_text = 0;
    bool told = false;
    for (int r = 0; r < t.rows(); r++) {
        std::string text = t.row_text(r);
        if (text.find_first_not_of(' ') == std::string::npos) continue;
        lines_with_text++;
        told = told || (text.find("80") != std::string::npos && text.find("25") != std::string::npos);
    }
    return told && lines_with_text == 1;
}

TEST(Listmule, AskForALargerTerminalAndComesBackWhole) {
    TerminalSession t(LISTMULE_PATH, with_list(numbered_list(50), 20, 60));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    EXPECT_TRUE(says_it_needs_80_by_25(t)) << t.dump();
    t.send_key(VTERM_KEY_PAGEDOWN);  // dropped: it would act unseen
    t.send_text("\x1b");
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    t.resize(25, 80);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    expect_page(t, lines_of(numbered_list(50)), 1, 0);
    t.send_key(VTERM_KEY_PAGEDOWN);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    expect_page(t, lines_of(numbered_list(50)), 1, 23);
    t.resize(20, 60);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    EXPECT_TRUE(says_it_needs_80_by_25(t)) << t.dump();
    t.resize(25, 80);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    expect_page(t, lines_of(numbered_list(50)), 1, 23);
}

TEST(Listmule, RefusesATerminalItCannotDescribe) {
    LaunchOptions options = with_list(numbered_list(5));
    options.term = "no-such-terminal";
    TerminalSession t(LISTMULE_PATH, options);
    ASSERT_TRUE(t.wait_exit()) << t.failure();
    EXPECT_EQ(t.exit_status(), 1);
    EXPECT_NE(t.output().find("TERMINAL ERROR: Unknown terminal type \"no-such-terminal\""),
              std::string::npos)
        << t.output();
    EXPECT_EQ(t.files_in_working_dir(), std::vector<std::string>{"list.lst"});
}

TEST(Listmule, ShowsMonochromeUnderNoColor) {
    LaunchOptions options = with_list(numbered_list(30));
    options.no_color = true;
    TerminalSession t(LISTMULE_PATH, options);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    for (int r = 0; r < 25; r++) {
        for (int c = 0; c < 80; c++) {
            TermCell cell = t.cell(r, c);
            ASSERT_EQ(cell.fg.kind, TermColour::DEFAULT) << r << "," << c;
            ASSERT_EQ(cell.bg.kind, TermColour::DEFAULT) << r << "," << c;
        }
    }
    // The highlight is the monochrome active field, reverse video.
    EXPECT_TRUE(t.cell(0, 1).reverse);
    EXPECT_FALSE(t.cell(1, 1).reverse);
    EXPECT_FALSE(t.cell(1, 1).bold);
    EXPECT_EQ(trimmed(t.text(1, 1, 79)), lines_of(numbered_list(30))[1]);
    EXPECT_EQ(t.text(24, 0, int(STATUS_TEXT.size())), STATUS_TEXT);
}

}  // namespace
