// LISTMULE keeps the user's work: Enter through the form keeps the stored
// settings, a script goes into a directory typed in any case, the figures
// shown are the current ones, a list too big for memory still ends in a
// script, and neither a slow arrow key nor one Esc too many throws the marks
// away.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "../support/address_sanitizer.h"
#include "harness.h"
#include "listmule_session.h"

namespace {

const std::string ONE_FILE =
    lines_text({pcb_line("ONE.ZIP", 12000, "First file"), pcb_line("TWO.ZIP", 200, "x")});

std::string one_download_script(char protocol) {
    return dos(HEADER + download_block("ONE.ZIP", 1, protocol, "\\DOWNLOAD", false) + CLOSING);
}

bool screen_shows(const TerminalSession& t, const std::string& text) {
    return t.dump().find(text) != std::string::npos;
}

TEST(ListmuleNoLostWork, EnterThroughTheFormKeepsEachStoredProtocol) {
    SharedDir dir;
    ASSERT_FALSE(dir.path().empty());
    for (char protocol : std::string("AXCROFBYZK")) {
        SCOPED_TRACE(std::string("protocol ") + protocol);
        Settings settings;
        settings.protocol = std::string(1, protocol);
        LaunchOptions options = with(ONE_FILE, &settings);
        options.working_dir = dir.path();
        TerminalSession t(LISTMULE_PATH, options);
        ASSERT_TRUE(t.wait_idle()) << t.failure();
        keys(t, {VTERM_KEY_INS});
        finish(t, times(VTERM_KEY_ENTER, 12));  // the browse screen's, then one per field
        EXPECT_EQ(t.exit_status(), 0);
        EXPECT_EQ(t.read_file("LISTMULE.SCR"), one_download_script(protocol));
    }
}

TEST(ListmuleNoLostWork, ScriptGoesIntoALowerCaseDirectoryTypedInEitherCase) {
    SharedDir dir;
    ASSERT_FALSE(dir.path().empty());
    std::filesystem::create_directory(dir.path() + "/sub");
    for (const char* typed : {"sub\\x.scr", "SUB\\X.SCR"}) {
        SCOPED_TRACE(typed);
        std::filesystem::remove(dir.path() + "/sub/X.SCR");
        Settings settings;
        LaunchOptions options = with(ONE_FILE, &settings);
        options.working_dir = dir.path();
        TerminalSession t(LISTMULE_PATH, options);
        ASSERT_TRUE(t.wait_idle()) << t.failure();
        keys(t, {VTERM_KEY_INS, VTERM_KEY_ENTER, VTERM_KEY_ENTER});
        t.send_text(typed);
        keys(t, times(VTERM_KEY_DEL, 39));  // the rest of the old name
        ASSERT_TRUE(t.row_contains(4, "Name of file to store script in ? SUB\\X.SCR ")) << t.dump();
        finish(t, times(VTERM_KEY_ENTER, 10));
        EXPECT_EQ(t.exit_status(), 0) << t.output();
        EXPECT_EQ(t.read_file("sub/X.SCR"), one_download_script('O'));
    }
}

TEST(ListmuleNoLostWork, StatisticsShowOnlyTheCurrentFigures) {
    TerminalSession t(LISTMULE_PATH, with(ONE_FILE, nullptr));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    keys(t, {VTERM_KEY_INS, F2});
    ASSERT_EQ(statistics_row(t, 13), "Total bytes selected: 12000");
    ASSERT_EQ(statistics_row(t, 17), "    1200 Baud: 1 minutes, 42 seconds");
    keys(t, {VTERM_KEY_ENTER, VTERM_KEY_INS, F2});  // any key closes it; the file unmarked
    EXPECT_EQ(statistics_row(t, 13), "Total bytes selected: 0");
    EXPECT_EQ(statistics_row(t, 14), "Total number of files selected: 0");
    for (int row = 17; row <= 20; ++row)
        EXPECT_EQ(statistics_row(t, row).substr(14), " 0 minutes, 0 seconds") << "row " << row;
}

// The largest totals still fit the window: the minutes in 32 bits, each
// line on its row, the border after it.
TEST(ListmuleNoLostWork, StatisticsFitLargeTotals) {
    // The sizes start at the size column, index 14.
    const std::string list = lines_text(
        {"BIG1.ISO      999999999  01-02-94  A disc", "BIG2.ISO      999999999  01-02-94  Another"});
    TerminalSession t(LISTMULE_PATH, with(list, nullptr));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    keys(t, {VTERM_KEY_INS, VTERM_KEY_DOWN, VTERM_KEY_INS, F2});
    const char* const expected[] = {
        "    1200 Baud: 284900 minutes, 17 seconds", "    2400 Baud: 143678 minutes, 9 seconds",
        "    9600 Baud: 34940 minutes, 36 seconds", "   19200 Baud: 31746 minutes, 1 seconds"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(statistics_row(t, 17 + i), expected[i]) << t.dump();
        EXPECT_EQ(t.text(17 + i, 56, 1), "\u2502") << "the border closes row " << 17 + i;
    }
    EXPECT_EQ(statistics_row(t, 13), "Total bytes selected: 1999999998");
    EXPECT_EQ(statistics_row(t, 21), "") << "nothing ran over";
    EXPECT_EQ(t.text(10, 10, 1), "\u250C") << "the window starts where it did";
}

// The right of the status line shows the marks, after every way of marking.
TEST(ListmuleNoLostWork, StatusLineShowsTheMarks) {
    const std::string status = " LISTMULE  Version 4.0  (press <F1> for help";
    TerminalSession t(LISTMULE_PATH, with(ONE_FILE, nullptr));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    const struct {
        const char* name;
        std::function<void(TerminalSession&)> act;
        const char* marked;  // on the right of the status line; empty for none
    } steps[] = {
        {"Ins", [](TerminalSession& s) { s.send_key(VTERM_KEY_INS); }, "1 marked, 12,000 bytes"},
        {"Space on the next line",
         [](TerminalSession& s) {
             s.send_key(VTERM_KEY_DOWN);
             s.send_text(" ");
         },
         "2 marked, 12,200 bytes"},
        {"a double click unmarks the first",
         [](TerminalSession& s) {
             s.click(0, 5);
             s.click(0, 5);
         },
         "1 marked, 200 bytes"},
        {"and a move keeps it", [](TerminalSession& s) { s.send_key(VTERM_KEY_HOME); },
         "1 marked, 200 bytes"},
        {"Space unmarks the second",
         [](TerminalSession& s) {
             s.send_key(VTERM_KEY_DOWN);
             s.send_text(" ");
         },
         ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(t);
        ASSERT_TRUE(t.wait_idle()) << t.failure();
        const std::string marked = step.marked;
        if (marked.empty()) {
            EXPECT_EQ(t.row_text(24), status);
            continue;
        }
        const int col = 79 - int(marked.size());
        EXPECT_EQ(t.row_text(24), status + std::string(size_t(col - 44), ' ') + marked);
        EXPECT_EQ(pc_attribute_of(t.cell(24, col)), 0x4F);
        EXPECT_EQ(pc_attribute_of(t.cell(24, 79)), 0x4F) << "a blank after the figures";
    }
}

TEST(ListmuleNoLostWork, ListTooBigForMemoryStillEndsInAScript) {
#ifdef UNDER_ADDRESS_SANITIZER
    GTEST_SKIP() << "the sanitizer reserves more address space than the limit allows";
#endif
    constexpr int MARKED = 40;
    std::string list;
    char line[82];
    for (int n = 0; n < 1000000; ++n) {
        std::snprintf(line, sizeof line, "F%07d.ZIP      1234  01-02-94  File number %d\r\n", n, n);
        list += line;
    }
    LaunchOptions options = with(list, nullptr);
    list.clear();
    options.address_space_kb = 58593;  // room for about half the list
    TerminalSession t(LISTMULE_PATH, options);
    ASSERT_TRUE(t.wait_for([&] { return screen_shows(t, "All of file not read in...press a"); }))
        << t.failure();
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    keys(t, {VTERM_KEY_ENTER});  // any key
    ASSERT_TRUE(t.row_contains(0, "F0000000.ZIP")) << t.dump();
    // Enough marks for a script that needs more memory than the list left.
    for (int n = 0; n < MARKED; ++n) {
        t.send_key(VTERM_KEY_INS);
        t.send_key(VTERM_KEY_DOWN);
    }
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    keys(t, {VTERM_KEY_PAGEDOWN});
    EXPECT_TRUE(t.row_contains(0, "F0000040.ZIP")) << t.dump();
    keys(t, {VTERM_KEY_END});
    ASSERT_EQ(t.cursor_row(), 23) << "on the last line read\n" << t.dump();
    const std::string last_read = t.text(23, 2, 8);
    EXPECT_GT(std::stol(last_read), 100000) << last_read;
    EXPECT_LT(std::stol(last_read), 999999) << last_read;
    keys(t, {F2});
    EXPECT_EQ(statistics_row(t, 13), "Total bytes selected: " + std::to_string(MARKED * 1234)) << t.dump();
    keys(t, {VTERM_KEY_ENTER});
    finish(t, times(VTERM_KEY_ENTER, 12));
    EXPECT_EQ(t.exit_status(), 0) << t.output();
    const std::string script = t.read_file("listmule.scr");
    for (int n : {0, MARKED - 1})
        EXPECT_NE(script.find("SEND \"D F" + std::string(n < 10 ? "000000" : "00000") + std::to_string(n) +
                              ".ZIP O^M\""),
                  std::string::npos)
            << n;
    EXPECT_EQ(t.terminal_left_changed(), "");
}

TEST(ListmuleNoLostWork, ArrowKeyWithAPauseAfterItsEscUnderESCDELAY) {
    LaunchOptions options = with(ONE_FILE, nullptr);
    options.env = {{"ESCDELAY", "200"}};
    TerminalSession t(LISTMULE_PATH, options);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    t.send_key(VTERM_KEY_ESCAPE);
    // The rest of the Down key's sequence, as a slow link delivers it.
    const auto sent = std::chrono::steady_clock::now();
    ASSERT_TRUE(t.wait_for(
        [&] { return std::chrono::steady_clock::now() - sent >= std::chrono::milliseconds(100); }));
    ASSERT_TRUE(t.running()) << "the Esc was taken for the key";
    t.send_text("[B");
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    EXPECT_EQ(t.cursor_row(), 1) << "one Down\n" << t.dump();
    EXPECT_TRUE(t.row_contains(1, "TWO.ZIP"));
    EXPECT_EQ(t.bell_count(), 0);
    t.send_key(VTERM_KEY_ESCAPE);  // nothing marked: leaves at once
    ASSERT_TRUE(t.wait_exit()) << t.failure();
    EXPECT_EQ(t.exit_status(), 1);
}

TEST(ListmuleNoLostWork, EscWithMarksAsksFirst) {
    const std::string question =
        " Leave without writing a script? (press <Y> or <ESC>; any other key goes back)";
    const std::string check_mark = utf8_of(U'\u221A');
    const struct {
        const char* typed;  // the answer when not empty, else `key`
        VTermKey key;
        bool leaves;
    } cases[] = {
        {"", VTERM_KEY_ESCAPE, true}, {"y", VTERM_KEY_NONE, true}, {"Y", VTERM_KEY_NONE, true},
        {"n", VTERM_KEY_NONE, false}, {"", VTERM_KEY_DOWN, false}, {"", VTERM_KEY_ENTER, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(*c.typed ? c.typed : std::to_string(c.key));
        TerminalSession t(LISTMULE_PATH, with(ONE_FILE, nullptr));
        ASSERT_TRUE(t.wait_idle()) << t.failure();
        keys(t, {VTERM_KEY_INS, VTERM_KEY_ESCAPE});
        ASSERT_EQ(t.row_text(24), question) << t.dump();
        EXPECT_EQ(pc_attribute_of(t.cell(24, 1)), 0x4F);
        if (*c.typed)
            t.send_text(c.typed);
        else
            t.send_key(c.key);
        if (c.leaves) {
            ASSERT_TRUE(t.wait_exit()) << t.failure();
            EXPECT_EQ(t.exit_status(), 1);
            EXPECT_EQ(t.files_in_working_dir(), std::vector<std::string>{"list.lst"});
            EXPECT_EQ(t.terminal_left_changed(), "");
            continue;
        }
        ASSERT_TRUE(t.wait_idle()) << t.failure();
        EXPECT_EQ(t.row_text(24).substr(0, 45), " LISTMULE  Version 4.0  (press <F1> for help ")
            << "back to the list";
        EXPECT_EQ(t.row_text(24).substr(45), std::string(12, ' ') + "1 marked, 12,000 bytes")
            << "and its marks";
        EXPECT_EQ(t.text(0, 0, 1), check_mark) << "the mark is kept";
        EXPECT_EQ(t.cursor_row(), 0) << "the answer is not a key of the list";
        keys(t, {F2});
        EXPECT_EQ(statistics_row(t, 14), "Total number of files selected: 1");
    }
}

}  // namespace
