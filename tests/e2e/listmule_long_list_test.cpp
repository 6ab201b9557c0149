// LISTMULE on a list of a million lines: the first page comes while the rest
// still loads, keys typed at once give what they give after the whole load,
// and memory running out behind the browse screen leaves it usable.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "../support/address_sanitizer.h"
#include "harness.h"

namespace {

#ifdef LISTMULE_PATH

constexpr int LIST_LINES = 1000000;
constexpr int HIGHLIGHT = 0x70;
const std::string STATUS_TEXT = " LISTMULE  Version 4.0  (press <F1> for help";
const std::string NOTICE = "All of file not read in...press any key to continue";

using Typing = std::function<void(TerminalSession&)>;
Typing key(VTermKey k, VTermModifier mod = VTERM_MOD_NONE) {
    return [k, mod](TerminalSession& t) { t.send_key(k, mod); };
}
Typing text(const std::string& s) {
    return [s](TerminalSession& t) { t.send_text(s); };
}
std::vector<Typing> times(const Typing& typing, int count) {
    return std::vector<Typing>(size_t(count), typing);
}
std::vector<Typing> operator+(std::vector<Typing> a, const std::vector<Typing>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
const Typing F2 = key(VTermKey(VTERM_KEY_FUNCTION(2)));
const Typing F3 = key(VTermKey(VTERM_KEY_FUNCTION(3)));
const Typing F4 = key(VTermKey(VTERM_KEY_FUNCTION(4)));
const Typing ENTER = key(VTERM_KEY_ENTER);

// The list, written once for all the tests: "L0000001.ZIP ..." on, the last
// line alone holding "needle".
class LongList : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new SharedDir;
        FILE* out = std::fopen((dir_->path() + "/long.lst").c_str(), "wb");
        for (int n = 1; n <= LIST_LINES; ++n) {
            std::fprintf(out, "L%07d.ZIP %9d  01-27-94  %s\r\n", n, n % 100000 * 10,
                         n == LIST_LINES ? "the needle" : "a file of the list");
        }
        std::fclose(out);
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }

    static LaunchOptions options() {
        LaunchOptions launch;
        launch.working_dir = dir_->path();
        launch.args = {"long.lst"};
        launch.deadline_ms = 60000;
        return launch;
    }
    static std::string path(const std::string& name) { return dir_->path() + "/" + name; }

    static bool first_page_shown(const TerminalSession& t) {
        return t.row_contains(23, "L0000024.ZIP") && t.row_contains(24, "LISTMULE  Version 4.0");
    }
    static int number_on(const TerminalSession& t, int row) {
        const std::string text = t.row_text(row);
        return text.size() > 9 && text[1] == 'L' ? std::stoi(text.substr(2, 7)) : 0;
    }

    static SharedDir* dir_;
};

SharedDir* LongList::dir_ = nullptr;

struct Outcome {
    std::vector<std::pair<char32_t, int>> cells;
    int cursor_row = -1, cursor_col = -1, bells = -1;
    std::string script, list_file;
    std::string after_first_page;  // what the program sent once its first page was seen
};

struct KeysCase {
    const char* name;
    std::vector<Typing> keys;
};

void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.name; }

class KeysAtOnce : public LongList, public ::testing::WithParamInterface<KeysCase> {
protected:
    // The keys typed as soon as the first page is seen, or once the whole
    // list has loaded and the program waits.
    Outcome outcome(bool at_once) {
        std::remove(path("listmule.scr").c_str());
        std::remove(path("listmule.lst").c_str());
        TerminalSession t(LISTMULE_PATH, options());
        Outcome seen;
        if (!(at_once ? t.wait_for([&] { return first_page_shown(t); }) : t.wait_idle())) {
            ADD_FAILURE() << t.failure();
            return seen;
        }
        const size_t first_page = t.bytes_received();
        for (const Typing& typing : GetParam().keys) typing(t);
        if (!t.wait_idle() && t.running()) ADD_FAILURE() << t.failure();
        for (int r = 0; r < 25; ++r) {
            for (int c = 0; c < 80; ++c)
                seen.cells.emplace_back(t.cell(r, c).ch, pc_attribute_of(t.cell(r, c)));
        }
        seen.cursor_row = t.cursor_row();
        seen.cursor_col = t.cursor_col();
        seen.bells = t.bell_count();
        seen.after_first_page = t.output().substr(first_page);
        // ESC closes a window still open, then leaves, asking first when
        // lines are marked.
        for (int escapes = 0; escapes < 3 && t.running(); ++escapes) {
            t.send_key(VTERM_KEY_ESCAPE);
            t.wait_idle();
        }
        EXPECT_TRUE(t.wait_exit()) << t.failure();
        seen.script = t.read_file("listmule.scr");
        seen.list_file = t.read_file("listmule.lst");
        return seen;
    }
};

TEST_P(KeysAtOnce, GiveWhatTheyGiveAfterTheWholeLoad) {
    const Outcome at_once = outcome(true);
    const Outcome after = outcome(false);
    EXPECT_EQ(at_once.cells, after.cells);
    EXPECT_EQ(at_once.cursor_row, after.cursor_row);
    EXPECT_EQ(at_once.cursor_col, after.cursor_col);
    EXPECT_EQ(at_once.bells, after.bells);
    EXPECT_EQ(at_once.script, after.script);
    EXPECT_EQ(at_once.list_file, after.list_file);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeysAtOnce,
    ::testing::Values(KeysCase{"ForwardSearch", {F4, text("needle"), ENTER}},
                      KeysCase{"BackwardSearch", {key(VTERM_KEY_PAGEDOWN), F3, text("l0000005"), ENTER}},
                      KeysCase{"Statistics", {key(VTERM_KEY_INS), F2}}, KeysCase{"End", {key(VTERM_KEY_END)}},
                      KeysCase{"CtrlEnd", {key(VTERM_KEY_DOWN), key(VTERM_KEY_END, VTERM_MOD_CTRL)}},
                      // Ctrl-J accepts the settings form.
                      KeysCase{"SettingsReviewAndScript", {key(VTERM_KEY_INS), ENTER, text("\n")}},
                      KeysCase{"TypedWhileLoading", times(key(VTERM_KEY_DOWN), 30) +
                                                        std::vector<Typing>{key(VTERM_KEY_INS)} +
                                                        times(key(VTERM_KEY_PAGEDOWN), 3) +
                                                        std::vector<Typing>{key(VTERM_KEY_UP)}}),
    [](const ::testing::TestParamInfo<KeysCase>& param_info) { return std::string(param_info.param.name); });

TEST_F(LongList, FirstPageComesBeforeTheWholeListAndF2TellsItWaits) {
    TerminalSession t(LISTMULE_PATH, options());
    ASSERT_TRUE(t.wait_for([&] { return first_page_shown(t); })) << t.failure();
    const size_t first_page = t.bytes_received();
    t.send_key(VTermKey(VTERM_KEY_FUNCTION(2)));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    EXPECT_TRUE(t.row_contains(14, "Total number of files selected: 0")) << t.dump();
    EXPECT_NE(t.output().find("Please Wait...", first_page), std::string::npos)
        << "the rest of the list was read without a word";
    EXPECT_FALSE(t.row_contains(24, "Please Wait..."));
    t.send_key(VTERM_KEY_ESCAPE);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    t.send_key(VTermKey(VTERM_KEY_FUNCTION(4)));
    t.send_text("needle\r");
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    EXPECT_EQ(number_on(t, 23), LIST_LINES);
}

TEST_F(LongList, MemoryRunningOutAfterTheFirstPageLeavesTheBrowseScreenUsable) {
#ifdef UNDER_ADDRESS_SANITIZER
    GTEST_SKIP() << "the sanitizer reserves more address space than the limit allows";
#endif
    LaunchOptions launch = options();
    launch.address_space_kb = 60000;  // room for the program and a part of the list
    TerminalSession t(LISTMULE_PATH, launch);
    ASSERT_TRUE(t.wait_text(24, NOTICE, 0)) << t.failure();
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    EXPECT_EQ(number_on(t, 0), 1);
    EXPECT_EQ(number_on(t, 23), 24);
    EXPECT_EQ(pc_attribute_of(t.cell(0, 1)), HIGHLIGHT);

    t.send_key(VTERM_KEY_DOWN);  // answers the notice, and only that
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    EXPECT_EQ(t.row_text(24), STATUS_TEXT);
    EXPECT_EQ(number_on(t, 0), 1);
    EXPECT_EQ(pc_attribute_of(t.cell(0, 1)), HIGHLIGHT);
    EXPECT_EQ(t.cursor_row(), 0);

    // End: the last line read.
    t.send_key(VTERM_KEY_END);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    const int last = number_on(t, 23);
    EXPECT_GT(last, 4096);
    EXPECT_LT(last, LIST_LINES);
    for (int row = 0; row < 24; ++row) EXPECT_EQ(number_on(t, row), last - 23 + row) << "row " << row;
    t.send_key(VTERM_KEY_INS);
    t.send_key(VTermKey(VTERM_KEY_FUNCTION(2)));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    EXPECT_TRUE(t.row_contains(14, "Total number of files selected: 1")) << t.dump();
    t.send_key(VTERM_KEY_ESCAPE);
    t.send_key(VTERM_KEY_ESCAPE);  // a line is marked: asks before it leaves
    t.send_key(VTERM_KEY_ESCAPE);
    ASSERT_TRUE(t.wait_exit()) << t.failure();
    EXPECT_EQ(t.exit_status(), 1);
}

#endif

}  // namespace
