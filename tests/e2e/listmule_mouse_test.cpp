// The mouse in LISTMULE as xterm reports it (SGR): the wheel and clicks on
// the browse screen, and the protocol pick list of the settings form.
#include <gtest/gtest.h>

#include <functional>

#include "harness.h"
#include "listmule_session.h"

namespace {

constexpr int HIGHLIGHT = 0x70;
constexpr char32_t CHECK_MARK = U'\u221A';

std::string numbered_lines(int count) {
    std::vector<std::string> lines;
    for (int n = 1; n <= count; ++n)
        lines.push_back(pcb_line(("FILE" + std::to_string(n) + ".ZIP").c_str(), n * 100, "A file"));
    return lines_text(lines);
}

// Both clicks go out with no wait between them, so they reach the program back to back and count
// as one double click.
void double_click(TerminalSession& t, int row, int col) {
    t.click(row, col);
    t.click(row, col);
}

// The highlight (on the mark column, which even an empty line has) and the
// cursor on page row `row`, and no other row lit.
void expect_highlight_on(const TerminalSession& t, int row) {
    for (int r = 0; r < 24; ++r)
        EXPECT_EQ(pc_attribute_of(t.cell(r, 0)) == HIGHLIGHT, r == row) << "page row " << r;
    EXPECT_EQ(t.cursor_row(), row);
}

TEST(ListmuleMouse, WheelClicksAndDoubleClicksOnTheBrowseScreen) {
    TerminalSession t(LISTMULE_PATH, with(numbered_lines(50), nullptr));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    EXPECT_NE(t.output().find("\033[?1000h\033[?1006h"), std::string::npos) << "mouse reporting asked for";
    const struct {
        const char* name;
        std::function<void(TerminalSession&)> act;
        int row;      // of the highlight afterwards
        bool marked;  // the line on that row
    } steps[] = {
        {"wheel down a notch", [](TerminalSession& s) { s.wheel(5, 5, false); }, 3, false},
        {"and another", [](TerminalSession& s) { s.wheel(5, 5, false); }, 6, false},
        {"wheel up", [](TerminalSession& s) { s.wheel(20, 70, true); }, 3, false},
        {"click on a row", [](TerminalSession& s) { s.click(17, 40); }, 17, false},
        {"click on the status line", [](TerminalSession& s) { s.click(24, 5); }, 17, false},
        {"double click marks", [](TerminalSession& s) { double_click(s, 4, 3); }, 4, true},
        {"and again unmarks", [](TerminalSession& s) { double_click(s, 4, 3); }, 4, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(t);
        ASSERT_TRUE(t.wait_idle()) << t.failure();
        expect_highlight_on(t, step.row);
        EXPECT_EQ(t.cell(step.row, 0).ch, step.marked ? CHECK_MARK : U' ');
        const std::string name = "FILE" + std::to_string(step.row + 1) + ".ZIP ";
        EXPECT_EQ(t.text(step.row, 1, int(name.size())), name) << "the first page still";
        EXPECT_EQ(t.bell_count(), 0);
    }
    t.send_key(VTERM_KEY_ESCAPE);
    ASSERT_TRUE(t.wait_exit()) << t.failure();
    EXPECT_EQ(t.terminal_left_changed(), "") << "mouse reporting off again";
}

// Every row shows its line after every move, also after the wheel scrolled
// three lines at the page's edge.
TEST(ListmuleMouse, EveryRowShowsItsLineAfterTheWheelAndOtherMoves) {
    TerminalSession t(LISTMULE_PATH, with(numbered_lines(100), nullptr));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    const struct {
        const char* name;
        std::function<void(TerminalSession&)> act;
        int top;  // the line number on row 0 afterwards
        int row;  // of the highlight
    } steps[] = {
        {"wheel down nine notches from the top",
         [](TerminalSession& s) {
             for (int i = 0; i < 9; ++i) s.wheel(5, 5, false);
         },
         5, 23},
        {"PgUp to the top row", [](TerminalSession& s) { s.send_key(VTERM_KEY_PAGEUP); }, 5, 0},
        {"wheel up a notch at the top row", [](TerminalSession& s) { s.wheel(5, 5, true); }, 2, 0},
        // The empty line after the last line end is the last line.
        {"End", [](TerminalSession& s) { s.send_key(VTERM_KEY_END); }, 78, 23},
        {"a search back", [](TerminalSession& s) { search(s, F3, "FILE60."); }, 60, 0},
        {"a click, then the wheel down past the edge",
         [](TerminalSession& s) {
             s.click(22, 5);
             s.wheel(5, 5, false);
         },
         62, 23},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(t);
        ASSERT_TRUE(t.wait_idle()) << t.failure();
        for (int row = 0; row < 24; ++row) {
            const int line = step.top + row;
            const std::string name = line <= 100 ? "FILE" + std::to_string(line) + ".ZIP " : "  ";
            EXPECT_EQ(t.text(row, 1, int(name.size())), name) << "row " << row << "\n" << t.dump();
        }
        expect_highlight_on(t, step.row);
    }
}

// The popup of the protocol field lists its ten protocols on rows 11 to 20
// and opens on the stored one, 1K-Xmodem (O), on row 15.
TEST(ListmuleMouse, AClickInTheProtocolListTakesTheEntryAndTheWheelMoves) {
    // A click picks the entry and closes the popup in one go, while the wheel only moves the
    // choice and needs Enter to take it. Row 19 is the ninth entry of the list that starts on row
    // 11.
    const struct {
        const char* name;
        std::function<void(TerminalSession&)> in_popup;
        char protocol;
    } cases[] = {
        {"click on Zmodem", [](TerminalSession& s) { s.click(19, 20); }, 'Z'},
        {"wheel down twice, then Enter",
         [](TerminalSession& s) {
             s.wheel(15, 20, false);
             s.wheel(15, 20, false);
             ASSERT_TRUE(s.wait_idle()) << s.failure();
             s.send_key(VTERM_KEY_ENTER);
         },
         'B'},
    };
    const std::string list = lines_text({pcb_line("ONE.ZIP", 12000, "First file")});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Settings settings;
        TerminalSession t(LISTMULE_PATH, with(list, &settings));
        ASSERT_TRUE(t.wait_idle()) << t.failure();
        // Ins marks ONE.ZIP so that there is a download to script. The first Enter leaves the
        // browse screen, the next four accept the fields ahead of the protocol, and its popup
        // opens.
        keys(t, std::vector<VTermKey>{VTERM_KEY_INS} + times(VTERM_KEY_ENTER, 5));
        ASSERT_TRUE(t.row_contains(15, "1K-Xmodem (PCBoard Ymodem)")) << t.dump();
        c.in_popup(t);
        ASSERT_TRUE(t.wait_idle()) << t.failure();
        EXPECT_FALSE(t.row_contains(15, "1K-Xmodem (PCBoard Ymodem)")) << "the popup closed\n" << t.dump();
        // Six of the eleven fields remain after the protocol. The last Enter ends the program, so
        // the script is complete when it is read.
        finish(t, times(VTERM_KEY_ENTER, 6));
        EXPECT_EQ(t.exit_status(), 0);
        EXPECT_NE(t.read_file("LISTMULE.SCR").find(std::string("SEND \"D ONE.ZIP ") + c.protocol + "^M\""),
                  std::string::npos)
            << t.read_file("LISTMULE.SCR");
    }
}

}  // namespace
