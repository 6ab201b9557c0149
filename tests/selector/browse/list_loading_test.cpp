// A list longer than the first chunk is browsed while it still loads: every
// key gives what it gives once the whole list is in, and running out of
// memory behind the browse screen keeps the screen, its state and the lines.
#include <sys/wait.h>

#include <cstring>
#include <sstream>

#include "tests/selector/listmule_run_fixture.h"
#include "tests/support/address_space.h"

namespace {

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
std::vector<int> times(int key, int count) { return std::vector<int>(count, key); }
std::vector<int> typed(const std::string& text) { return std::vector<int>(text.begin(), text.end()); }

constexpr int LINES = 20000;  // five chunks
const char* const STATUS = " LISTMULE  Version 4.0  (press <F1> for help";

class LongList : public ListMuleRun {
protected:
    // Lines "L000001.ZIP ..." on, sized by their number; the last one alone
    // holds "needle".
    std::string long_list(int lines) {
        const std::string path = dir_ + "/long.lst";
        FILE* f = std::fopen(path.c_str(), "wb");
        for (int n = 1; n <= lines; ++n) {
            std::fprintf(f, "L%06d.ZIP %9d  01-27-94  %s\r\n", n, n * 10,
                         n == lines ? "the needle" : "a file");
        }
        std::fclose(f);
        return path;
    }
    static int number_on(const Snapshot& s, int row) { return number_in(s.text(row, 1)); }
    static int number_of_line(const LineNode* line) { return number_in(line->text); }
    static int number_in(const std::string& text) {
        return text.size() > 7 && text[0] == 'L' ? std::stoi(text.substr(1, 6)) : 0;
    }

    // Kept past the run's list, which the next run lets go.
    struct Outcome {
        Snapshot screen;
        std::vector<Snapshot> all;
        std::string current, script, list_file;
    };

    Outcome outcome_of(const std::string& path, const std::vector<int>& keys) {
        discard_line_list();
        memory_screen_reset();
        reset_window_library();
        reset_forms_library();
        std::remove((dir_ + "/listmule.scr").c_str());
        std::remove((dir_ + "/listmule.lst").c_str());
        snapshots() = {};
        for (int key : keys) {
            if (is_mouse_key(static_cast<int16_t>(key)))
                memory_feed_mouse(key, 5, 5);
            else
                memory_feed_key(key);
        }
        run(path, {});
        return {last(), snapshots(), last().current->text, read_file(dir_ + "/listmule.scr"),
                read_file(dir_ + "/listmule.lst")};
    }
};

struct KeysCase {
    const char* name;
    std::vector<int> keys;
};

void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.name; }

class KeysWhileLoading : public LongList, public ::testing::WithParamInterface<KeysCase> {};

// The keys are all typed before the program starts, so each is handled with
// only the lines it needs read. The same keys after F2 and a key to close
// its window, which read the whole list, give the same screen, state and
// files.
TEST_P(KeysWhileLoading, GiveWhatTheyGiveOnTheWholeList) {
    const std::string path = long_list(LINES);
    const Outcome at_once = outcome_of(path, GetParam().keys);
    ASSERT_TRUE(at_once.all.front().list_loading) << "the first key came before the list was whole";
    const Outcome after = outcome_of(path, std::vector<int>{KC_F2, 'x'} + GetParam().keys);
    ASSERT_FALSE(after.all[1].list_loading);
    int lines = 0;
    for (const LineNode* node = line_list_head; node != nullptr; node = node->next) ++lines;
    ASSERT_EQ(lines, LINES + 1) << "and a last, empty line after the final line end";

    EXPECT_EQ(at_once.screen.chars, after.screen.chars);
    EXPECT_EQ(at_once.screen.attrs, after.screen.attrs);
    EXPECT_EQ(at_once.screen.cursor_row, after.screen.cursor_row);
    EXPECT_EQ(at_once.current, after.current);
    EXPECT_EQ(at_once.screen.page_row, after.screen.page_row);
    EXPECT_EQ(at_once.screen.bells, after.screen.bells);
    EXPECT_EQ(at_once.screen.count, after.screen.count);
    EXPECT_EQ(at_once.screen.bytes, after.screen.bytes);
    EXPECT_EQ(at_once.script, after.script);
    EXPECT_EQ(at_once.list_file, after.list_file);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeysWhileLoading,
    ::testing::Values(
        KeysCase{"PagingPastTheLinesRead", times(KC_PGDN, 300)},
        KeysCase{"DownPastTheLinesRead", times(KC_DOWN, 4200)},
        KeysCase{"PagingToTheEndAndPastIt", times(KC_PGDN, 900) + std::vector<int>{KC_DOWN, KC_PGDN}},
        KeysCase{"ForwardSearch", std::vector<int>{KC_F4} + typed("needle") + std::vector<int>{KC_ENTER}},
        KeysCase{"BackwardSearch",
                 std::vector<int>{KC_PGDN, KC_F3} + typed("L000005") + std::vector<int>{KC_ENTER}},
        KeysCase{"Statistics", std::vector<int>{KC_INS, KC_F2}},
        KeysCase{"HelpThenPaging", std::vector<int>{KC_F1, 'x'} + times(KC_PGDN, 200)},
        KeysCase{"End", std::vector<int>{KC_END, KC_UP}},
        KeysCase{"CtrlEndFromTheBottomRow", std::vector<int>{KC_PGDN, KC_CTRL_END}},
        KeysCase{"WheelPastTheLinesRead", times(KC_MOUSE_WHEEL_DOWN, 1500)},
        KeysCase{"SettingsReviewAndScript",
                 std::vector<int>{KC_INS, KC_DOWN, KC_INS, KC_ENTER, KC_CTRL_ENTER}}),
    [](const ::testing::TestParamInfo<KeysCase>& param_info) { return std::string(param_info.param.name); });

TEST_F(LongList, ForwardSearchAtOnceFindsTheLastLine) {
    const Outcome found =
        outcome_of(long_list(LINES), std::vector<int>{KC_F4} + typed("needle") + std::vector<int>{KC_ENTER});
    EXPECT_EQ(number_on(found.screen, 23), LINES);
    EXPECT_EQ(number_on(found.screen, 0), LINES - 23);
    EXPECT_EQ(found.screen.page_row, 23);
}

// A Ctrl-Z ends a plain list; text after it that is not read is told on the
// status line, whether the load ended before the first page or behind it.
TEST_F(LongList, TextAfterCtrlZIsToldOnTheStatusLine) {
    const struct {
        int lines;
        std::string after;
        const char* status;
    } cases[] = {
        {10, "\x1a", STATUS},
        {10, "\x1a\x1a\r\n \x1a", STATUS},
        {10, "\x1aSAUCE00 more text", " Text after Ctrl-Z at line 11 not read"},
        {LINES, "\x1a\r\nmore", " Text after Ctrl-Z at line 20001 not read"},
    };
    for (const auto& c : cases) {
        const std::string path = long_list(c.lines);
        FILE* f = std::fopen(path.c_str(), "ab");
        std::fputs(c.after.c_str(), f);
        std::fclose(f);
        const Outcome run = outcome_of(path, std::vector<int>{KC_DOWN, KC_UP});
        EXPECT_EQ(run.screen.text(24), c.status) << c.lines << " " << testing::PrintToString(c.after);
        EXPECT_EQ(run.all.front().text(24), c.lines == LINES ? STATUS : c.status)
            << "before the list was whole";
    }
}

// The test's own pictures of the screen and its checks after the run need
// memory after the list has taken all there was: from the first key read
// once the load has ended, the limit is lifted.
int16_t (*snapshot_filter)(int16_t) = nullptr;

int16_t snapshot_with_room(int16_t key) {
    if (!file_list_loading()) lift_address_space_limit();
    return snapshot_filter(key);
}

struct MemoryCase {
    const char* name;
    std::vector<int> keys;  // the notice's own key and the ESC after it are the end of the input
    int keys_read;          // by get_key, that ESC included
    int current, row, top;  // the current line, its row and the line on row 0 at the end
    int statistics_key;     // the key read while the statistics showed, or -1
};

void PrintTo(const MemoryCase& c, std::ostream* os) { *os << c.name; }

class MemoryRunsOut : public LongList, public ::testing::WithParamInterface<MemoryCase> {
protected:
    // What the child saw, in the order the parent reads it.
    std::string report() {
        int read_in = 0;
        bool in_order = true;
        for (const LineNode* node = line_list_head; node != nullptr; node = node->next, ++read_in) {
            char expected[16];
            std::snprintf(expected, sizeof expected, "L%06d.ZIP", read_in + 1);
            in_order =
                in_order && std::strncmp(node->text, expected, 11) == 0 && std::strlen(node->text) > 30;
        }
        const Snapshot& end = last();
        const int statistics_key = GetParam().statistics_key;
        const bool statistics_shown =
            statistics_key < 0 || snapshots()[size_t(statistics_key)].text(14).find(
                                      "Total number of files selected: 1") != std::string::npos;
        // The program's text and the one mark, without the notice.
        const auto status_shown = [](const Snapshot& s) {
            const std::string row = s.text(24);
            return row.rfind(STATUS, 0) == 0 && row.find(" 1 marked, ") != std::string::npos &&
                   row.find("Please Wait") == std::string::npos;
        };
        const bool status_kept =
            status_shown(end) && (statistics_key < 0 || status_shown(snapshots()[size_t(statistics_key)]));
        int marked_row = -1;
        for (int row = 0; row < PAGE_ROWS; ++row) {
            if (end.ch(row, 0) == MARK_ON) marked_row = row;
        }
        std::ostringstream out;
        out << (out_.find("All of file not read in...press any key to continue") != std::string::npos) << ' '
            << read_in << ' ' << in_order << ' ' << snapshots().size() << ' ' << statistics_shown << ' '
            << number_of_line(end.current) << ' ' << end.page_row << ' ' << end.count << ' '
            << number_on(end, 0) << ' ' << marked_row << ' ' << status_kept << ' ' << end.cursor_row;
        return out.str();
    }
};

// In a child whose address space leaves room for only a part of the list:
// PgDn and INS on the first page, then memory runs out while the rest is
// read, from the key wait or for F2. Keys typed before the notice appeared
// are the browse screen's; its own key does nothing else, and the screen is
// as it was as soon as it is answered.
TEST_P(MemoryRunsOut, BehindTheBrowseScreenKeepsItsStateAndEveryLineRead) {
#ifdef UNDER_ADDRESS_SANITIZER
    GTEST_SKIP() << "the sanitizer reserves more address space than the limit allows";
#endif
    const MemoryCase& c = GetParam();
    const int lines = 900000;  // nodes for far more than the child's room
    const std::string path = long_list(lines);
    int from_child[2];
    ASSERT_EQ(pipe(from_child), 0);
    std::fflush(stdout);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(from_child[0]);
        snapshot_filter = key_filter;
        key_filter = snapshot_with_room;
        limit_address_space(48L << 20);
        run(path, c.keys);
        const std::string text = report();
        const ssize_t written = write(from_child[1], text.data(), text.size());
        _exit(written == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    close(from_child[1]);
    std::string said;
    char buffer[256];
    for (ssize_t got; (got = read(from_child[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, size_t(got));
    close(from_child[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;

    std::istringstream in(said);
    int notice, read_in, in_order, keys_read, statistics_shown, current, row, count, top, marked_row,
        status_kept, cursor_row;
    ASSERT_TRUE(in >> notice >> read_in >> in_order >> keys_read >> statistics_shown >> current >> row >>
                count >> top >> marked_row >> status_kept >> cursor_row)
        << said;
    EXPECT_EQ(notice, 1);
    EXPECT_GT(read_in, LOAD_CHUNK_LINES);
    EXPECT_LT(read_in, lines);
    EXPECT_EQ(in_order, 1) << "every line read, whole and in order";
    EXPECT_EQ(keys_read, c.keys_read);
    EXPECT_EQ(statistics_shown, 1);
    EXPECT_EQ(current, c.current);
    EXPECT_EQ(row, c.row);
    EXPECT_EQ(cursor_row, c.row);
    EXPECT_EQ(top, c.top);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(marked_row, 24 - c.top) << "line 24 keeps its mark on the page";
    EXPECT_EQ(status_kept, 1) << "the notice is gone from the status line";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MemoryRunsOut,
    ::testing::Values(
        MemoryCase{"InTheKeyWait", {KC_PGDN, KC_INS}, 3, 24, 23, 1, -1},
        // The first Down closes the statistics, the second moves down.
        MemoryCase{"ReadingTheRestForF2", {KC_PGDN, KC_INS, KC_F2, KC_DOWN, KC_DOWN}, 6, 25, 23, 2, 3}),
    [](const ::testing::TestParamInfo<MemoryCase>& param_info) {
        return std::string(param_info.param.name);
    });

}  // namespace
