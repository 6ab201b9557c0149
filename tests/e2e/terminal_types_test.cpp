// LISTMULE on terminal types other than xterm's and in a locale other than
// UTF-8: input modes only where known, the line-drawing set, the cursor
// where it cannot be hidden, a terminal that cannot move it, and one
// without a screen of its own to go back to.
#include <gtest/gtest.h>

#include "harness.h"
#include "listmule_session.h"

namespace {

const std::string LIST =
    lines_text({pcb_line("ONE.ZIP", 12000, "First file"), pcb_line("TWO.ZIP", 200, "x")});

// The sequences of modifyOtherKeys, the kitty keyboard protocol and mouse
// reporting, on and off.
const char* const INPUT_MODES[] = {"\033[>4", "\033[>1u", "\033[<u", "\033[?1000", "\033[?1006"};

LaunchOptions on_terminal(const std::string& term, const std::string& lang = "C.UTF-8") {
    LaunchOptions options = with(LIST, nullptr);
    options.term = term;
    options.env = {{"LANG", lang}};
    return options;
}

// Starts and shows the help window.
void run_through_help(TerminalSession& t) {
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    t.send_key(VTermKey(VTERM_KEY_FUNCTION(1)));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
}

// Esc closes the help window, and Esc again leaves.
void leave(TerminalSession& t) {
    t.send_key(VTERM_KEY_ESCAPE);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    t.send_key(VTERM_KEY_ESCAPE);
    ASSERT_TRUE(t.wait_exit()) << t.failure();
    EXPECT_EQ(t.exit_status(), 1);
}

TEST(TerminalTypes, KeyboardModesAndMouseReportingOnlyWhereKnown) {
    const struct {
        const char* term;
        bool modes;
    } cases[] = {{"xterm-256color", true},
                 {"tmux-256color", true},
                 {"linux", false},
                 {"vt100", false},
                 {"ansi", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.term);
        TerminalSession t(LISTMULE_PATH, on_terminal(c.term));
        run_through_help(t);
        leave(t);
        for (const char* mode : INPUT_MODES)
            EXPECT_EQ(t.output().find(mode) != std::string::npos, c.modes) << ::testing::PrintToString(mode);
    }
}

// Under LANG=C the help window's border comes in the terminal's line-drawing
// set, and no byte beyond ASCII is sent.
TEST(TerminalTypes, BoxesInTheLineDrawingSetWhenTheLocaleIsNotUtf8) {
    for (const char* term : {"vt100", "xterm-256color"}) {
        SCOPED_TRACE(term);
        TerminalSession t(LISTMULE_PATH, on_terminal(term, "C"));
        run_through_help(t);
        EXPECT_EQ(t.text(7, 10, 3), "\u250C\u2500\u2500") << t.dump();
        EXPECT_EQ(t.text(7, 38, 4), "HELP");
        EXPECT_EQ(t.text(7, 70, 1), "\u2510");
        EXPECT_EQ(t.text(22, 10, 2), "\u2514\u2500");
        EXPECT_EQ(t.text(10, 10, 1), "\u2502");
        leave(t);
        for (unsigned char byte : t.output()) ASSERT_LT(byte, 0x80);
        EXPECT_EQ(t.terminal_left_changed(), "");
    }
}

// vt100 cannot hide the cursor: while the protocol list has it hidden, it
// waits in the bottom-right cell, and then comes back to the next field.
TEST(TerminalTypes, TheCursorIsParkedWhereItCannotBeHidden) {
    TerminalSession t(LISTMULE_PATH, on_terminal("vt100"));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    keys(t, std::vector<VTermKey>{VTERM_KEY_INS} + times(VTERM_KEY_ENTER, 5));
    ASSERT_TRUE(t.row_contains(11, "ASCII")) << t.dump();
    EXPECT_EQ(t.cursor_row(), 24);
    EXPECT_EQ(t.cursor_col(), 79);
    keys(t, {VTERM_KEY_DOWN});
    EXPECT_FALSE(t.row_contains(11, "ASCII")) << t.dump();
    EXPECT_NE(t.cursor_row(), 24);
    EXPECT_TRUE(t.row_contains(t.cursor_row(), "?")) << "on a field";
}

TEST(TerminalTypes, ATerminalThatCannotMoveTheCursorIsRefused) {
    TerminalSession t(LISTMULE_PATH, on_terminal("dumb"));
    ASSERT_TRUE(t.wait_exit()) << t.failure();
    EXPECT_EQ(t.exit_status(), 1);
    EXPECT_NE(t.output().find("Terminal type \"dumb\" cannot move the cursor; try TERM=xterm-256color"),
              std::string::npos)
        << t.output();
    EXPECT_EQ(t.output().find("Unknown terminal type"), std::string::npos);
    EXPECT_EQ(t.files_in_working_dir(), std::vector<std::string>{"list.lst"});
}

// The terminal type comes from the environment: the message shows its
// control bytes instead of sending them.
TEST(TerminalTypes, AnUnknownTypeIsNamedWithItsControlBytesEscaped) {
    TerminalSession t(LISTMULE_PATH, on_terminal("x\x1b]0;title\x07"));
    ASSERT_TRUE(t.wait_exit()) << t.failure();
    EXPECT_EQ(t.exit_status(), 1);
    EXPECT_NE(t.output().find("Unknown terminal type \"x\\x1B]0;title\\x07\"; try TERM=xterm-256color"),
              std::string::npos)
        << t.output();
    EXPECT_EQ(t.output().find("\x1b]0"), std::string::npos);
}

// ansi has no screen of its own to go back from: the one it leaves is blank
// in the terminal's default colours.
TEST(TerminalTypes, WithoutAnAlternateScreenTheScreenIsLeftCleared) {
    TerminalSession t(LISTMULE_PATH, on_terminal("ansi"));
    run_through_help(t);
    leave(t);
    EXPECT_FALSE(t.alternate_screen());
    for (int r = 0; r < t.rows(); ++r)
        for (int c = 0; c < t.cols(); ++c) {
            const TermCell cell = t.cell(r, c);
            ASSERT_EQ(cell.ch, U' ') << r << "," << c << "\n" << t.dump();
            ASSERT_EQ(cell.fg.kind, TermColour::DEFAULT) << r << "," << c;
            ASSERT_EQ(cell.bg.kind, TermColour::DEFAULT) << r << "," << c;
        }
    EXPECT_EQ(t.terminal_left_changed(), "");
}

// Output of another process on the same terminal stays on the screen through
// the program's own updates, page turns included; Ctrl-L paints it all again,
// in both programs, and is no key of theirs.
TEST(TerminalRepaint, CtrlLRepaintsWhatAnotherProcessWroteOver) {
    const std::string foreign = "\033[5;3HFOREIGN OUTPUT\033[20;40HMORE OF IT";
    const struct {
        const char* name;
        const char* program;
        LaunchOptions options;
        std::vector<VTermKey> there_and_back;  // after the foreign output
    } cases[] = {
        {"listmule", LISTMULE_PATH, with(LIST, nullptr), {VTERM_KEY_PAGEDOWN, VTERM_KEY_PAGEUP}},
        {"muleset", MULESET_PATH, LaunchOptions(), {VTERM_KEY_DOWN, VTERM_KEY_UP}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TerminalSession t(c.program, c.options);
        ASSERT_TRUE(t.wait_idle()) << t.failure();
        const std::string before = t.dump();
        t.write_from_elsewhere(foreign);
        ASSERT_TRUE(t.wait_text(4, "FOREIGN OUTPUT")) << t.failure();
        keys(t, c.there_and_back);
        ASSERT_TRUE(t.row_contains(4, "FOREIGN OUTPUT")) << "an update does not see it\n" << t.dump();
        t.send_char('l', VTERM_MOD_CTRL);
        ASSERT_TRUE(t.wait_idle()) << t.failure();
        EXPECT_EQ(t.dump(), before) << "the screen and the cursor as the program shows them";
        EXPECT_EQ(t.bell_count(), 0) << "not a key of the program";
    }
}

// The list is bright yellow on blue (0x1E) and the status line bright white
// on red (0x4F). Where the terminal shows more than sixteen colours they are
// the VGA colours whatever its theme; sixteen- and eight-colour terminals,
// the opt-out and NO_COLOR keep the terminal's own.
TEST(TerminalColours, TheListInThePcsOwnColoursWhereTheTerminalHasThem) {
    const struct {
        const char* name;
        const char* term;
        std::vector<std::pair<std::string, std::string>> env;
        const char* list;    // the list's colours as sent
        const char* status;  // and the status line's
        int cell_kind;       // how the emulated terminal holds the list's foreground
    } cases[] = {
        {"256 colours",
         "xterm-256color",
         {},
         "\033[38;5;227;48;5;19m",
         "\033[38;5;231;48;5;124m",
         TermColour::INDEXED},
        {"direct colour",
         "xterm-256color",
         {{"COLORTERM", "truecolor"}},
         "\033[38;2;255;255;85;48;2;0;0;170m",
         "\033[38;2;255;255;255;48;2;170;0;0m",
         TermColour::RGB},
        {"24bit on xterm",
         "xterm",
         {{"COLORTERM", "24bit"}},
         "\033[38;2;255;255;85;48;2;0;0;170m",
         "\033[38;2;255;255;255;48;2;170;0;0m",
         TermColour::RGB},
        {"eight colours", "xterm", {}, "\033[1;33;44m", "37;41m", TermColour::INDEXED},
        {"the terminal's own kept",
         "xterm-256color",
         {{"LISTMULE_TERMINAL_COLOURS", "1"}, {"COLORTERM", "truecolor"}},
         "\033[93;44m",
         "\033[97;41m",
         TermColour::INDEXED},
        {"NO_COLOR",
         "xterm-256color",
         {{"NO_COLOR", "1"}, {"COLORTERM", "truecolor"}},
         "",
         "",
         TermColour::DEFAULT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchOptions options = on_terminal(c.term);
        for (const auto& variable : c.env) options.env.push_back(variable);
        TerminalSession t(LISTMULE_PATH, options);
        ASSERT_TRUE(t.wait_idle()) << t.failure();
        if (*c.list) {
            EXPECT_NE(t.output().find(c.list), std::string::npos) << c.list;
            EXPECT_NE(t.output().find(std::string(c.status) + " LISTMULE"), std::string::npos) << c.status;
            EXPECT_EQ(pc_attribute_of(t.cell(1, 1)), 0x1E);
            EXPECT_EQ(pc_attribute_of(t.cell(24, 1)), 0x4F);
        }
        EXPECT_EQ(t.cell(1, 1).fg.kind, c.cell_kind);
        const bool pc_colours =
            c.cell_kind != TermColour::DEFAULT && std::string(c.list).find(";5;") != std::string::npos;
        if (pc_colours) {
            EXPECT_GE(t.cell(1, 1).fg.index, 16) << "none of the theme's sixteen";
        }
        if (c.cell_kind == TermColour::INDEXED && !pc_colours) {
            EXPECT_EQ(t.output().find("38;5;"), std::string::npos) << "only the terminal's own colours";
            EXPECT_EQ(t.output().find("38;2;"), std::string::npos);
        }
        t.send_key(VTERM_KEY_ESCAPE);
        ASSERT_TRUE(t.wait_exit()) << t.failure();
    }
}

}  // namespace
