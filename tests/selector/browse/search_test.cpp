// The two searches: the text and how it is kept, the match rule, where the
// highlight and the page end up, and the walk that skips the drawing of lines
// that scroll off against the line-by-line walk.
#include <algorithm>
#include <cstring>
#include <random>

#include "selector/browse/page.h"
#include "selector/browse/run_state.h"
#include "selector/browse/search.h"
#include "selector/browse/search_internal.h"
#include "tests/selector/listmule_run_fixture.h"
#include "tests/support/fresh_library.h"

namespace {

constexpr uint8_t PLAIN = 0x1E, HIGHLIGHT = 0x70;

TEST(SearchText, PadAndStrip) {
    const struct {
        const char* text;
        int16_t length;
        const char* padded;
        const char* stripped;  // of the text as given
    } cases[] = {
        {"", 3, "   ", ""},
        {"ZIP", 5, "ZIP  ", "ZIP"},
        {"ZIP  ", 5, "ZIP  ", "ZIP"},
        {"ZIP", 2, "ZIP", "ZIP"},
        {" A B  ", 6, " A B  ", " A B"},
        {"    ", 4, "    ", "    "},  // blanks only are kept
        {"A\t ", 3, "A\t ", "A\t"},
    };
    for (const auto& c : cases) {
        char buffer[32] = {};
        std::strcpy(buffer, c.text);
        pad_with_blanks(buffer, c.length);
        EXPECT_STREQ(buffer, c.padded) << '"' << c.text << "\" to " << c.length;
        std::strcpy(buffer, c.text);
        strip_trailing_blanks(buffer);
        EXPECT_STREQ(buffer, c.stripped) << '"' << c.text << '"';
    }
}

// The rule as written: upper-case a to z of a copy, then look for the text.
bool holds_by_copy(const std::string& line, const std::string& text) {
    std::string copy = line;
    for (char& c : copy) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return copy.find(text) != std::string::npos;
}

TEST(SearchText, MatchIgnoresTheCaseOfAToZOnly) {
    const struct {
        const char* line;
        const char* text;
        bool holds;
    } cases[] = {
        {"PKZ110.EXE  Zip archiver", "ZIP", true},
        {"pkz110.exe  zip", "ZIP", true},
        {"ZI P", "ZIP", false},
        {"ZIP", "ZIP", true},
        {"ZI", "ZIP", false},
        {"zzzip", "ZIP", true},
        {"ab\xe4", "AB\xc4", false},  // bytes above 127 keep their case
        {"ab\xc4", "AB\xc4", true},
        {"anything", "zip", false},  // the text is in capitals: small letters never match
        {"a    b", "    ", true},
        {"a   b", "    ", false},
        {"", "A", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(line_holds_text(c.line, c.text), c.holds) << '"' << c.line << "\" / \"" << c.text << '"';
        EXPECT_EQ(holds_by_copy(c.line, c.text), c.holds) << "the case itself";
    }
    // Lines and texts of few characters, so that near misses are common,
    // among them pairs that differ only in bit 0x20 as a and A do.
    std::mt19937 random(7);
    const char letters[] = "aAbB zZ|@`[{\xc4\xe4";
    auto text_of = [&](size_t most) {
        std::string s(random() % (most + 1), ' ');
        for (char& c : s) c = letters[random() % (sizeof letters - 1)];
        return s;
    };
    for (int i = 0; i < 50000; ++i) {
        const std::string line = text_of(40);
        std::string text = text_of(4);
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (text.empty()) continue;
        ASSERT_EQ(line_holds_text(line.c_str(), text.c_str()), holds_by_copy(line, text))
            << '"' << line << "\" / \"" << text << '"';
    }
}

// The main window of the program over a list of lines "LINE00 ..." to
// "LINE79 ...", on the frozen screen of a search.
class Walk : public ::testing::Test {
protected:
    static constexpr int LINES = 80;

    void SetUp() override {
        start_fresh_forms_library();
        start_windows(1);
        main_window = create_window_ex(0, 0, 24, 79, "", WF_VISIBLE | WF_CURSOR | WF_EFFECT_EXPLODE, 25, 80);
        text_attr = get_window_record(main_window)->text_attr;
        LineNode* prev = nullptr;
        for (int n = 0; n < LINES; ++n) {
            LineNode* node = new LineNode{};
            std::snprintf(node->text, sizeof node->text, "LINE%02d.ZIP  %6d  line number %d", n, n * 10, n);
            node->marked = static_cast<int16_t>(n % 3 == 0);
            node->prev = prev;
            if (prev) prev->next = node;
            nodes_.push_back(node);
            prev = node;
        }
        line_list_head = nodes_.front();
    }
    void TearDown() override {
        for (LineNode* node : nodes_) delete node;
        line_list_head = nullptr;
        give_back_forms_library();
    }

    // A page that no walk would draw, so that every row left over shows.
    void start_at(int line, int16_t row) {
        select_window(main_window);
        clear_window();
        for (int16_t r = 0; r < 25; ++r) {
            char text[16];
            std::snprintf(text, sizeof text, "old row %d", r);
            print_at_attr(r, 3, text, static_cast<int16_t>(r + 1));
        }
        set_window_cursor(main_window, 2, 5);
        compose_window(main_window);
        current_line = nodes_[line];
        page_row = row;
        freeze_display();
    }

    struct State {
        const LineNode* current;
        int16_t page_row, cursor_row, cursor_col;
        std::vector<uint8_t> buffer, image, screen;
        std::string differences(const State& o) const {
            std::string parts;
            if (current != o.current) parts += " current line";
            if (page_row != o.page_row) parts += " page row";
            if (cursor_row != o.cursor_row || cursor_col != o.cursor_col) parts += " window cursor";
            if (buffer != o.buffer) parts += " window buffer";
            if (image != o.image) parts += " screen image";
            if (screen != o.screen) parts += " screen";
            return parts;
        }
    };
    State state() {
        thaw_display();
        const WindowRecord* w = get_window_record(main_window);
        State s{current_line, page_row, w->cursor_row, w->cursor_col, {}, {}, {}};
        s.buffer.assign(w->buffer, w->buffer + 25 * 80 * 2);
        s.image.assign(screen_image, screen_image + sizeof screen_image);
        s.screen.assign(video_memory(), video_memory() + 25 * 80 * 2);
        return s;
    }

    // The walk as the searches describe it, one line at a time.
    static void walk_line_by_line(SearchDirection direction) {
        const bool back = direction == SearchDirection::backward;
        while ((back ? current_line->prev : current_line->next) != nullptr) {
            current_line = back ? current_line->prev : current_line->next;
            if (back ? page_row > 0 : page_row < LAST_PAGE_ROW) {
                page_row = static_cast<int16_t>(page_row + (back ? -1 : 1));
            } else {
                scroll_window_rows(main_window, 0, LAST_PAGE_ROW, back ? SCROLL_DOWN : SCROLL_UP, 1);
                show_list_line(back ? 0 : LAST_PAGE_ROW, current_line, text_attr);
            }
            if (holds_by_copy(current_line->text, search_text)) return;
        }
    }

    std::vector<LineNode*> nodes_;
};

TEST_F(Walk, EndsAsTheLineByLineWalkDoes) {
    const int starts[] = {0, 1, 2, 23, 24, 40, 55, 77, 78, 79};
    const int16_t rows[] = {0, 1, 12, 22, 23};
    for (SearchDirection direction : {SearchDirection::backward, SearchDirection::forward}) {
        for (int start : starts) {
            for (int16_t row : rows) {
                for (int target = -1; target < LINES; ++target) {
                    if (target < 0)
                        std::strcpy(search_text, "NOWHERE");
                    else
                        std::snprintf(search_text, SEARCH_TEXT_SIZE, "line%02d.", target);
                    for (char& c : search_text)
                        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                    // Without a match ahead nothing moves.
                    const bool holds =
                        target >= 0 &&
                        (direction == SearchDirection::backward ? target < start : target > start);
                    start_at(start, row);
                    if (holds) walk_line_by_line(direction);
                    const State expected = state();
                    start_at(start, row);
                    EXPECT_EQ(walk_to_match(direction), holds);
                    const State got = state();
                    ASSERT_EQ(got.differences(expected), "")
                        << (direction == SearchDirection::backward ? "backward" : "forward") << " from line "
                        << start << " on row " << row << " to " << search_text << ": line "
                        << expected.current - nodes_[0] << " on row " << expected.page_row << " expected";
                }
            }
        }
    }
}

// Lines "A0001.ARC ..." with a description that names no archiver, except
// where a test puts one.
std::vector<std::string> archive_lines(int count) {
    std::vector<std::string> lines;
    for (int n = 1; n <= count; ++n) {
        char line[80];
        std::snprintf(line, sizeof line, "A%04d.ARC  %9d  01-27-94  Archive number %d", n, n * 10, n);
        lines.push_back(line);
    }
    return lines;
}

int archive_number(const std::string& shown) { return shown.size() > 5 ? std::stoi(shown.substr(1, 4)) : 0; }

std::vector<int> typed(const std::string& text) { return std::vector<int>(text.begin(), text.end()); }

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct SearchCase {
    const char* name;
    std::vector<int> keys;
    int current;                                    // list line under the highlight afterwards
    int16_t row;                                    // and its page row
    int top;                                        // list line on row 0
    const char* held;                               // search_text afterwards
    const char* status = " LISTMULE  Version 4.0";  // the start of the status line
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class Search : public ListMuleRun, public ::testing::WithParamInterface<SearchCase> {};

// Lines 12 ("Zip"), 40 ("zip it") and 70 ("ZIPPED") hold the text; 60 holds
// twenty blanks in a row.
TEST_P(Search, MovesTheHighlightToTheNextLineHoldingTheText) {
    const SearchCase& c = GetParam();
    std::vector<std::string> lines = archive_lines(100);
    lines[11] += " Zip";
    lines[39] += " zip it";
    lines[69] += " ZIPPED";
    lines[59] += std::string(20, ' ') + "|";
    ASSERT_EQ(run(write_list(lines), c.keys), 1);
    const Snapshot& s = last();
    EXPECT_EQ(number_of(s.current), c.current);
    EXPECT_EQ(s.page_row, c.row);
    EXPECT_EQ(archive_number(s.text(0, 1)), c.top);
    for (int row = 0; row < 24; ++row) {
        ASSERT_EQ(archive_number(s.text(row, 1)), c.top + row) << "row " << row;
        EXPECT_EQ(s.attr(row, 1), row == c.row ? HIGHLIGHT : PLAIN) << "row " << row;
    }
    EXPECT_EQ(s.cursor_row, c.row);
    EXPECT_EQ(s.text(24).substr(0, std::strlen(c.status)), c.status) << s.text(24);
    EXPECT_EQ(search_text, std::string(c.held));
    EXPECT_EQ(s.bells, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Search,
    ::testing::Values(
        SearchCase{"ForwardFindsOtherCase",
                   std::vector<int>{KC_F4} + typed("zip") + std::vector<int>{KC_ENTER}, 12, 11, 1, "ZIP"},
        SearchCase{"ForwardFarDownEndsOnTheBottomRow",
                   std::vector<int>{KC_F4} + typed("zipped") + std::vector<int>{KC_ENTER}, 70, 23, 47,
                   "ZIPPED"},
        SearchCase{"ForwardAgainGoesOn",
                   std::vector<int>{KC_F4} + typed("zip") + std::vector<int>{KC_ENTER, KC_F4, KC_ENTER}, 40,
                   23, 17, "ZIP"},
        SearchCase{"CurrentLineIsNotTested",
                   std::vector<int>{KC_DOWN, KC_DOWN, KC_DOWN, KC_DOWN, KC_DOWN, KC_DOWN, KC_DOWN, KC_DOWN,
                                    KC_DOWN, KC_DOWN, KC_DOWN, KC_F4} +
                       typed("zip") + std::vector<int>{KC_ENTER},
                   40, 23, 17, "ZIP"},
        SearchCase{"ForwardWithoutMatchStaysAndSaysSo",
                   std::vector<int>{KC_F4} + typed("nothing") + std::vector<int>{KC_ENTER}, 1, 0, 1,
                   "NOTHING", " Not found: NOTHING"},
        SearchCase{"EscCancels", std::vector<int>{KC_F4} + typed("zip") + std::vector<int>{KC_ESC}, 1, 0, 1,
                   "                    "},
        SearchCase{"EscKeepsTheLastText",
                   std::vector<int>{KC_F4} + typed("zip") + std::vector<int>{KC_ENTER, KC_F4} + typed("x") +
                       std::vector<int>{KC_ESC},
                   12, 11, 1, "ZIP"},
        // Typed over ZIPPED, zip is ZIP: backwards from line 70 that is line 40.
        SearchCase{"TypingReplacesTheLastText",
                   std::vector<int>{KC_F4} + typed("zipped") + std::vector<int>{KC_ENTER, KC_F3} +
                       typed("zip") + std::vector<int>{KC_ENTER},
                   40, 0, 40, "ZIP"},
        SearchCase{"ACursorKeyFirstKeepsTheText",
                   std::vector<int>{KC_F4} + typed("zip") +
                       std::vector<int>{KC_ENTER, KC_F4, KC_RIGHT, KC_RIGHT, KC_RIGHT} + typed("p") +
                       std::vector<int>{KC_ENTER},
                   70, 23, 47, "ZIPP"},
        SearchCase{"BlanksOnlyFindTwentyBlanks", {KC_F4, KC_ENTER}, 60, 23, 37, "                    "},
        SearchCase{"BackwardOnFirstLineStays",
                   std::vector<int>{KC_F3} + typed("zip") + std::vector<int>{KC_ENTER}, 1, 0, 1, "ZIP",
                   " Not found: ZIP"},
        SearchCase{
            "BackwardFromFarDown",
            std::vector<int>{KC_PGDN, KC_PGDN, KC_PGDN, KC_F3} + typed("zip") + std::vector<int>{KC_ENTER},
            40, 0, 40, "ZIP"},
        SearchCase{"BackwardWithoutMatchStays",
                   std::vector<int>{KC_PGDN, KC_PGDN, KC_PGDN, KC_F3} + typed("nothing") +
                       std::vector<int>{KC_ENTER},
                   70, 23, 47, "NOTHING", " Not found: NOTHING"},
        SearchCase{"BackwardWithinThePage",
                   std::vector<int>{KC_PGDN, KC_F3} + typed("zip") + std::vector<int>{KC_ENTER}, 12, 11, 1,
                   "ZIP"}),
    [](const ::testing::TestParamInfo<SearchCase>& param_info) {
        return std::string(param_info.param.name);
    });

std::string cells(const Snapshot& s, int row, int col, size_t length) {
    return std::string(s.chars.begin() + row * 80 + col, s.chars.begin() + row * 80 + col + length);
}

// The search window: screen rows 10 to 12 from column 10, the prompt on its
// only interior row and the 20-character field right after it.
class SearchScreen : public ListMuleRun {};

TEST_F(SearchScreen, PromptShowsTheTextInCapitalsAndKeepsItForTheNextSearch) {
    const std::vector<int> keys =
        std::vector<int>{KC_F4} + typed("zip") + std::vector<int>{KC_ENTER, KC_F3, KC_ENTER};
    ASSERT_EQ(run(write_list(archive_lines(30)), keys), 1);
    const std::vector<Snapshot>& at = snapshots();
    ASSERT_EQ(at.size(), 8u);
    EXPECT_EQ(cells(at[1], 10, 10, 61).find("FORWARD SEARCH"), 23u);
    EXPECT_EQ(cells(at[1], 11, 11, 55), "  Please Enter Text to Search For: " + std::string(20, ' '));
    EXPECT_EQ(at[1].cursor_col, 46);
    EXPECT_EQ(cells(at[4], 11, 46, 20), "ZIP" + std::string(17, ' ')) << "typed in small letters";
    EXPECT_EQ(cells(at[6], 10, 10, 61).find("BACKWARD SEARCH"), 23u);
    EXPECT_EQ(cells(at[6], 11, 46, 20), "ZIP" + std::string(17, ' ')) << "the last search's text";
    EXPECT_EQ(at[6].cursor_col, 46);
}

TEST_F(SearchScreen, BackwardOnTheFirstLineLeavesTheScreenAsItWas) {
    ASSERT_EQ(run(write_list(archive_lines(30)),
                  std::vector<int>{KC_F3} + typed("arc") + std::vector<int>{KC_ENTER}),
              1);
    const Snapshot& before = snapshots().front();
    for (int row = 0; row < 24; ++row) {
        EXPECT_EQ(last().text(row), before.text(row)) << "row " << row;
        for (int col = 0; col < 80; ++col) EXPECT_EQ(last().attr(row, col), before.attr(row, col));
    }
    EXPECT_EQ(last().text(24), " Not found: ARC");
    EXPECT_EQ(last().cursor_row, 0);
}

}  // namespace
