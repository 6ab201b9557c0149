// The browse screen: paging and its beeps, scrolling, marks and totals, the
// help window and the way out.
#include <dirent.h>

#include <fstream>

#include "tests/selector/listmule_run_fixture.h"
#include "tests/support/help_text.h"

namespace {

// The main window is window 1 and so takes colour scheme 1.
constexpr uint8_t PLAIN = 0x1E, HIGHLIGHT = 0x70;

const char* const STATUS = " LISTMULE  Version 4.0  (press <F1> for help";

std::vector<int> repeat(int key, int times) { return std::vector<int>(times, key); }

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct PagingCase {
    const char* name;
    int lines;
    std::vector<int> keys;
    int top;      // line shown on row 0
    int current;  // line under the highlight
    int row;      // its page row
    int bells;
};

void PrintTo(const PagingCase& c, std::ostream* os) { *os << c.name; }

class Paging : public ListMuleRun, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(Paging, ShowsConsecutiveLinesWithTheHighlightOnTheCurrentLine) {
    const PagingCase& c = GetParam();
    ASSERT_EQ(run(numbered_list(c.lines), c.keys), 1);
    const Snapshot& s = last();
    EXPECT_EQ(number_of(s.current), c.current);
    EXPECT_EQ(s.page_row, c.row);
    EXPECT_EQ(s.bells, c.bells);
    for (int row = 0; row < 24; ++row) {
        const int expected = c.top + row <= c.lines ? c.top + row : 0;
        ASSERT_EQ(line_number(s, row), expected) << "row " << row;
        if (expected != 0) {
            EXPECT_EQ(s.attr(row, 1), row == c.row ? HIGHLIGHT : PLAIN) << "row " << row;
        }
    }
    EXPECT_EQ(s.cursor_row, c.row);
    EXPECT_EQ(s.cursor_col, 0);
    EXPECT_EQ(s.text(24), STATUS);
    EXPECT_EQ(s.attr(24, 0), 0x4F);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Paging,
    ::testing::Values(
        PagingCase{"UpOnFirstLineBeeps", 30, {KC_UP}, 1, 1, 0, 1},
        PagingCase{"OneLineListBeepsAtEveryMove", 1, {KC_DOWN, KC_PGDN, KC_PGUP, KC_UP}, 1, 1, 0, 4},
        PagingCase{"DownMovesWithinPage", 30, {KC_DOWN, KC_DOWN}, 1, 3, 2, 0},
        PagingCase{"DownOnLastLineBeeps", 30, {KC_PGDN, KC_PGDN, KC_DOWN}, 24, 30, 6, 1},
        PagingCase{"DownPastBottomScrollsOneRow", 30, repeat(KC_DOWN, 24), 2, 25, 23, 0},
        PagingCase{"UpPastTopScrollsOneRow", 50, {KC_PGDN, KC_PGDN, KC_PGUP, KC_UP}, 23, 23, 0, 0},
        PagingCase{"PgDnOnRowZeroGoesToBottomRow", 30, {KC_PGDN}, 1, 24, 23, 0},
        PagingCase{"PgDnOnBottomRowTurnsPage", 30, {KC_PGDN, KC_PGDN}, 24, 30, 6, 0},
        PagingCase{"PgDnTurnLandsOnBottomRow", 50, {KC_PGDN, KC_PGDN}, 24, 47, 23, 0},
        PagingCase{"PgDnOnLastLineMidPageBeepsOnly", 30, {KC_PGDN, KC_PGDN, KC_PGDN}, 24, 30, 6, 1},
        PagingCase{"PgDnOnBottomLastLineShowsItAlone", 50, repeat(KC_DOWN, 49) + std::vector<int>{KC_PGDN},
                   50, 50, 0, 1},
        PagingCase{"PgUpOnFirstLineBeeps", 30, {KC_PGUP}, 1, 1, 0, 1},
        PagingCase{"PgUpGoesToTopOfPage", 30, {KC_DOWN, KC_DOWN, KC_PGUP}, 1, 1, 0, 0},
        PagingCase{"PgUpTurnsBackAPage", 50, {KC_PGDN, KC_PGDN, KC_PGDN, KC_PGUP, KC_PGUP}, 24, 24, 0, 0},
        PagingCase{"PgUpReachingFirstLineShowsFirstPage", 50,
                   repeat(KC_DOWN, 45) + std::vector<int>{KC_PGUP, KC_PGUP}, 1, 1, 0, 0},
        PagingCase{"PgUpFromSecondPageShowsFirstPage", 30, {KC_PGDN, KC_PGDN, KC_PGUP, KC_PGUP}, 1, 1, 0, 0},
        PagingCase{"HomeOnFirstLineBeeps", 30, {KC_HOME}, 1, 1, 0, 1},
        PagingCase{"HomeWithinTheFirstPage", 30, {KC_DOWN, KC_DOWN, KC_HOME}, 1, 1, 0, 0},
        PagingCase{"HomeFromALaterPage", 50, {KC_PGDN, KC_PGDN, KC_PGDN, KC_HOME}, 1, 1, 0, 0},
        PagingCase{"HomeFromAScrolledPage", 30, repeat(KC_DOWN, 25) + std::vector<int>{KC_HOME}, 1, 1, 0, 0},
        PagingCase{"CtrlHomeAsHome", 50, {KC_PGDN, KC_PGDN, KC_CTRL_HOME}, 1, 1, 0, 0},
        PagingCase{"EndPutsTheLastLineOnTheBottomRow", 50, {KC_END}, 27, 50, 23, 0},
        PagingCase{"EndOnAListOfOnePage", 20, {KC_END}, 1, 20, 19, 0},
        PagingCase{"EndOnAFullPage", 24, {KC_END}, 1, 24, 23, 0},
        PagingCase{"EndOnAPageAndOneLine", 25, {KC_DOWN, KC_END}, 2, 25, 23, 0},
        PagingCase{"EndWithTheLastLineOnThePage", 30, {KC_PGDN, KC_PGDN, KC_UP, KC_UP, KC_END}, 24, 30, 6, 0},
        PagingCase{"EndOnLastLineBeeps", 30, {KC_END, KC_END}, 7, 30, 23, 1},
        PagingCase{"CtrlEndAsEnd", 50, {KC_CTRL_END}, 27, 50, 23, 0},
        PagingCase{"EndThenHome", 50, {KC_END, KC_HOME, KC_END}, 27, 50, 23, 0},
        PagingCase{"OtherKeysDoNothing", 30, {KC_DOWN, 'a', 'Z', KC_LEFT, KC_RIGHT, KC_DEL}, 1, 2, 1, 0}),
    [](const ::testing::TestParamInfo<PagingCase>& param_info) {
        return std::string(param_info.param.name);
    });

class BrowseScreen : public ListMuleRun {};

TEST_F(BrowseScreen, FirstPageShowsTheFileFromItsFirstLine) {
    const std::string path = std::string(EXAMPLES_DIR) + "/sample.lst";
    ASSERT_EQ(run(path, {}), 1);
    std::ifstream file(path);
    std::string line;
    const Snapshot& s = snapshots().front();
    for (int row = 0; row < 24 && std::getline(file, line); ++row) {
        line.erase(line.find_last_not_of(" \r") + 1);
        EXPECT_EQ(s.text(row, 1), line) << "row " << row;
        EXPECT_EQ(s.ch(row, 0), ' ');
        EXPECT_EQ(s.attr(row, 0), row == 0 ? HIGHLIGHT : PLAIN);
    }
    EXPECT_EQ(s.cursor_row, 0);
    EXPECT_EQ(s.cursor_col, 0);
    EXPECT_EQ(s.text(24), STATUS);
    for (int col = 0; col < 45; ++col) EXPECT_EQ(s.attr(24, col), 0x4F) << "col " << col;
    EXPECT_EQ(s.attr(24, 45), PLAIN);
}

TEST_F(BrowseScreen, LineTooLongForTheRowIsCutAtTheRightEdge) {
    std::vector<std::string> lines;
    for (int n = 1; n <= 30; ++n) lines.push_back(numbered_line(n));
    lines[1] = std::string(81, 'X');
    lines[23] = std::string(81, 'Y');
    ASSERT_EQ(run(write_list(lines), {}), 1);
    const Snapshot& s = last();
    EXPECT_EQ(s.text(1, 1), std::string(79, 'X'));
    EXPECT_EQ(s.ch(2, 0), ' ');
    EXPECT_EQ(line_number(s, 2), 3);
    EXPECT_EQ(s.text(23, 1), std::string(79, 'Y'));
    EXPECT_EQ(s.text(24), STATUS);
}

struct MarkCase {
    const char* name;
    std::vector<int> keys;
    int32_t bytes;
    int16_t count;
    std::vector<int> marked_rows;
};

void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

class Marks : public ListMuleRun, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(Marks, InsTogglesTheCheckMarkAndKeepsTheTotals) {
    const MarkCase& c = GetParam();
    ASSERT_EQ(run(numbered_list(50), c.keys), 1);
    const Snapshot& s = last();
    EXPECT_EQ(s.bytes, c.bytes);
    EXPECT_EQ(s.count, c.count);
    for (int row = 0; row < 24; ++row) {
        const bool marked = std::find(c.marked_rows.begin(), c.marked_rows.end(), row) != c.marked_rows.end();
        EXPECT_EQ(s.ch(row, 0), marked ? 0xFB : ' ') << "row " << row;
        EXPECT_EQ(s.attr(row, 0), row == s.page_row ? HIGHLIGHT : PLAIN) << "row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Marks,
    ::testing::Values(
        MarkCase{"OneLine", {KC_INS}, 100, 1, {0}}, MarkCase{"TwiceIsNoChange", {KC_INS, KC_INS}, 0, 0, {}},
        MarkCase{"MarkStaysWhenTheHighlightMoves", {KC_INS, KC_DOWN}, 100, 1, {0}},
        MarkCase{"SeveralLines", {KC_INS, KC_DOWN, KC_INS, KC_DOWN, KC_DOWN, KC_INS}, 700, 3, {0, 1, 3}},
        MarkCase{"UnmarkSubtracts",
                 {KC_INS, KC_DOWN, KC_INS, KC_DOWN, KC_DOWN, KC_INS, KC_UP, KC_UP, KC_INS},
                 500,
                 2,
                 {0, 3}},
        MarkCase{"MarkComesBackAfterPageTurns", {KC_INS, KC_PGDN, KC_PGDN, KC_PGUP, KC_PGUP}, 100, 1, {0}},
        MarkCase{"MarkScrollsWithThePage", std::vector<int>{KC_INS} + repeat(KC_DOWN, 25), 100, 1, {}},
        MarkCase{
            "MarkOnTurnedPage", {KC_PGDN, KC_PGDN, KC_PGUP, KC_INS, KC_DOWN, KC_INS}, 2400 + 2500, 2, {0, 1}},
        MarkCase{"SpaceMarksAsInsDoes", {' ', KC_DOWN, ' ', KC_UP, ' '}, 200, 1, {1}},
        MarkCase{"MarksStayOverEndAndHome", {KC_INS, KC_END, KC_INS, KC_HOME}, 100 + 5000, 2, {0}}),
    [](const ::testing::TestParamInfo<MarkCase>& param_info) { return std::string(param_info.param.name); });

TEST_F(BrowseScreen, ShortLineCountsAsAFileOfNoBytes) {
    ASSERT_EQ(run(write_list({"SHORT.ZIP  12", numbered_line(2)}), {KC_INS, KC_DOWN, KC_INS}), 1);
    EXPECT_EQ(last().count, 2);
    EXPECT_EQ(last().bytes, 200);
}

// KC_F1, and '?' where a desktop terminal keeps KC_F1 for its own help.
class HelpKey : public ListMuleRun, public ::testing::WithParamInterface<int> {};

TEST_P(HelpKey, HelpWindowShowsTheKeysAndGivesTheListBack) {
    ASSERT_EQ(run(numbered_list(30), {KC_DOWN, GetParam(), 'x', KC_DOWN}), 1);
    const Snapshot& before = snapshots()[1];
    const Snapshot& help = snapshots()[2];
    const Snapshot& after = snapshots()[3];
    // Rows 7 to 22, columns 10 to 70, single-line border, the title centred.
    EXPECT_EQ(help.ch(7, 10), 0xDA);
    EXPECT_EQ(help.ch(22, 70), 0xD9);
    EXPECT_EQ(help.text(7, 38).substr(0, 4), "HELP");
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(help.text(9 + i, 12).substr(0, std::string(help_lines[i]).size()), help_lines[i]);
    }
    EXPECT_EQ(help.text(21, 11).substr(0, 59), std::string(59, ' ')) << "nothing below";
    EXPECT_EQ(help.text(0, 1).substr(0, 9), "F0001.ZIP") << "the list stays around the window";
    EXPECT_EQ(after.chars, before.chars);
    EXPECT_EQ(after.attrs, before.attrs);
    EXPECT_EQ(after.cursor_row, 1);
    EXPECT_EQ(number_of(last().current), 3) << "keys work again after the help";
}

INSTANTIATE_TEST_SUITE_P(Keys, HelpKey, ::testing::Values(KC_F1, '?'),
                         [](const ::testing::TestParamInfo<int>& param_info) {
                             return std::string(param_info.param == KC_F1 ? "F1" : "QuestionMark");
                         });

TEST_F(BrowseScreen, EscLeavesWithStatusOneRestoringTheScreenAndWritingNothing) {
    ASSERT_EQ(run(numbered_list(30), {KC_INS, KC_DOWN, KC_INS}), 1);
    EXPECT_EQ(memory_char_at(1, 0), 'L');
    std::string banner;
    for (int col = 0; col < 21; ++col) banner += static_cast<char>(memory_char_at(1, col));
    EXPECT_EQ(banner, "LISTMULE  Version 4.0");
    for (int row = 3; row < 25; ++row) EXPECT_EQ(memory_char_at(row, 1), ' ') << "row " << row;
    EXPECT_EQ(memory_cursor_row(), 23);
    EXPECT_EQ(memory_cursor_col(), 0);
    std::vector<std::string> files;
    DIR* dir = opendir(dir_.c_str());
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] != '.') files.push_back(entry->d_name);
    }
    closedir(dir);
    EXPECT_EQ(files, std::vector<std::string>{"files.lst"});
}

struct ScrollCase {
    int16_t top, bottom, direction, count;
    int16_t result;
    const char* rows;  // first character of each of the five rows; '.' blank
};

TEST(ScrollWindowRows, MovesTheClampedBandAndBlanksWhatItLeaves) {
    const ScrollCase cases[] = {
        {0, 4, 1, 1, 0, "BCDE."},  {0, 4, 2, 1, 0, ".ABCD"},  {1, 3, 1, 1, 0, "ACD.E"},
        {1, 3, 2, 2, 0, "A..BE"},  {0, 4, 1, 9, 0, "E...."},  {-3, 99, 2, 1, 0, ".ABCD"},
        {0, 4, 1, 0, 0, "ABCDE"},  {3, 1, 1, 1, -1, "ABCDE"}, {0, 4, 3, 1, -2, "ABCDE"},
        {0, 4, 0, 1, -2, "ABCDE"},
    };
    for (const ScrollCase& c : cases) {
        platform_select(memory_device);
        memory_screen_reset();
        reset_window_library();
        const int16_t window = create_window_ex(0, 0, 4, 9, "", WF_VISIBLE, 0, 0);
        for (int16_t row = 0; row < 5; ++row) {
            const char text[] = {static_cast<char>('A' + row), 'x', '\0'};
            print_at(row, 0, text);
        }
        EXPECT_EQ(scroll_window_rows(window, c.top, c.bottom, c.direction, c.count), c.result);
        const WindowRecord* record = get_window_record(window);
        for (int row = 0; row < 5; ++row) {
            const char expected = c.rows[row] == '.' ? ' ' : c.rows[row];
            EXPECT_EQ(memory_char_at(row, 0), expected)
                << "rows " << c.top << "-" << c.bottom << " direction " << c.direction << " count " << c.count
                << ", screen row " << row;
            EXPECT_EQ(record->buffer[row * 10 * 2], expected) << "buffer row " << row;
            if (expected == ' ') {
                EXPECT_EQ(record->buffer[row * 10 * 2 + 3], record->clear_attr);
            }
        }
    }
    reset_window_library();
}

}  // namespace
