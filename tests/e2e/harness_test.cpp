// The harness itself, against the shell: what the emulator shows, the keys it
// sends, waiting for input, the process's end and the terminal it leaves.
#include "harness.h"

#include <gtest/gtest.h>
#include <signal.h>

namespace {

// The script goes to `sh -c` as one argument, so its own quotes and semicolons reach the shell
// untouched.
LaunchOptions shell(const std::string& script) {
    LaunchOptions options;
    options.args = {"-c", script};
    return options;
}

TEST(Harness, ReadsBackGlyphsAndColours) {
    // The expected attribute has the background in the high four bits and the foreground in the
    // low four, in PC colour order, where red is 4 and blue is 1. So 97;41, bright white on red,
    // gives 0x4F. Colour 200 of the 256 has no place among the sixteen and gives -1. Reverse is
    // reported as a flag and leaves the attribute at 0x07.
    struct Case {
        const char* sgr;
        int attribute;
        bool reverse, underline;
    } cases[] = {
        {"0", 0x07, false, false},     {"97;41", 0x4F, false, false},  {"1;37;44", 0x1F, false, false},
        {"33;46", 0x36, false, false}, {"38;5;200", -1, false, false}, {"7", 0x07, true, false},
        {"4", 0x07, false, true},
    };
    std::string script;
    // The octal bytes 342 225 220 are U+2550 in UTF-8. The reset stands before the newline, so no
    // case colours the row of the next.
    for (const Case& c : cases)
        script += "printf '\\033[" + std::string(c.sgr) + "m\\342\\225\\220\\033[0m\\n'; ";
    // The closing `read x` keeps the shell alive and waiting for input, which is the state
    // wait_idle looks for.
    TerminalSession t("/bin/sh", shell(script + "read x"));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    for (int row = 0; row < int(std::size(cases)); row++) {
        SCOPED_TRACE(cases[row].sgr);
        TermCell cell = t.cell(row, 0);
        EXPECT_EQ(cell.ch, U'\u2550');
        EXPECT_EQ(pc_attribute_of(cell), cases[row].attribute);
        EXPECT_EQ(cell.reverse, cases[row].reverse);
        EXPECT_EQ(cell.underline, cases[row].underline);
        EXPECT_EQ(t.text(row, 0, 2), "\u2550 ");
    }
}

// The screen is complete the moment the program is found waiting again.
TEST(Harness, IdleMeansTheKeyWasTakenAndTheOutputShown) {
    // Three reads give three points of rest, and each wait_idle below must stop at the next of
    // them, after the printf in between.
    TerminalSession t("/bin/sh",
                      shell("read a; printf 'got %s' \"$a\"; read b; printf 'then %s' \"$b\"; read c"));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    t.send_text("first");
    t.send_key(VTERM_KEY_ENTER);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    EXPECT_EQ(t.row_text(1), "got first");
    t.send_text("second\r");
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    // The terminal echoes "second" right behind "got first", which ended without a newline. The
    // echoed Enter then moves on to row 2.
    EXPECT_EQ(t.row_text(1), "got firstsecond");
    EXPECT_EQ(t.row_text(2), "then second");
    EXPECT_EQ(t.cursor_row(), 2);
    // "then second" fills columns 0 to 10, so the cursor rests on 11.
    EXPECT_EQ(t.cursor_col(), 11);
}

TEST(Harness, SendsKeysAsTheTerminalDoes) {
    struct Case {
        VTermKey key;
        VTermModifier mod;
        const char* mode;  // what the program switched on first
        const char* bytes;
    } cases[] = {
        {VTermKey(VTERM_KEY_FUNCTION(1)), VTERM_MOD_NONE, "", "\x1bOP"},
        {VTERM_KEY_UP, VTERM_MOD_NONE, "", "\x1b[A"},
        {VTERM_KEY_UP, VTERM_MOD_NONE, "\\033[?1h", "\x1bOA"},
        {VTERM_KEY_PAGEDOWN, VTERM_MOD_NONE, "", "\x1b[6~"},
        {VTERM_KEY_INS, VTERM_MOD_NONE, "", "\x1b[2~"},
        {VTERM_KEY_HOME, VTERM_MOD_CTRL, "", "\x1b[1;5H"},
        {VTERM_KEY_ENTER, VTERM_MOD_NONE, "", "\r"},
        {VTERM_KEY_ESCAPE, VTERM_MOD_NONE, "", "\x1b"},
        {VTERM_KEY_BACKSPACE, VTERM_MOD_NONE, "", "\x7f"},
    };
    for (const Case& c : cases) {
        // Skips the leading escape character to keep the trace readable; for the one-byte keys
        // this leaves an empty text.
        SCOPED_TRACE(c.bytes + 1);
        std::string count = std::to_string(std::string(c.bytes).size());
        // Raw mode hands over the bytes as they come, with no line to complete and no \r turned
        // into \n. `head` ends after exactly the expected number of bytes, so a key that sends too
        // few never lets the program exit.
        TerminalSession t("/bin/sh", shell(std::string("stty raw -echo; printf '") + c.mode +
                                           "'; exec head -c " + count + " > keys"));
        ASSERT_TRUE(t.wait_idle()) << t.failure();
        t.send_key(c.key, c.mod);
        ASSERT_TRUE(t.wait_exit()) << t.failure();
        EXPECT_EQ(t.read_file("keys"), c.bytes);
    }
}

TEST(Harness, StartsInItsDirectoryAndEnvironmentAndReportsTheEnd) {
    // `${NO_COLOR:-colour}` prints "colour" when the variable is unset or empty, so the 1 expected
    // below shows that no_color reached the environment.
    LaunchOptions options =
        shell("echo \"$TERM ${NO_COLOR:-colour} $(pwd)\"; cat seed; echo made > out; exit 3");
    options.no_color = true;
    options.files = {{"seed", "planted\n"}};
    TerminalSession t("/bin/sh", options);
    ASSERT_TRUE(t.wait_exit()) << t.failure();
    EXPECT_EQ(t.exit_status(), 3);
    EXPECT_EQ(t.row_text(0), "xterm-256color 1 " + t.working_dir());
    EXPECT_EQ(t.row_text(1), "planted");
    EXPECT_EQ(t.files_in_working_dir(), (std::vector<std::string>{"out", "seed"}));
    EXPECT_EQ(t.read_file("out"), "made\n");
    // A program that has ended can no longer wait for input, so the wait reports failure.
    EXPECT_FALSE(t.wait_idle());
}

TEST(Harness, ResizeReachesTheProgram) {
    TerminalSession t("/bin/sh", shell("read a; stty size; read b"));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    // The new size is set while the shell still sits in `read a`, so `stty size` runs after it and
    // prints rows first, then columns.
    t.resize(40, 100);
    t.send_key(VTERM_KEY_ENTER);
    ASSERT_TRUE(t.wait_text(1, "40 100")) << t.failure();
    EXPECT_EQ(t.rows(), 40);
    EXPECT_EQ(t.cols(), 100);
}

TEST(Harness, HangUpEndsTheProgram) {
    TerminalSession t("/bin/sh", shell("read a"));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    t.hang_up();
    ASSERT_TRUE(t.wait_exit()) << t.failure();
    // The shell has no handler for the hang-up and dies of the signal itself, so the test asks for
    // the signal and not for an exit status.
    EXPECT_EQ(t.exit_signal(), SIGHUP);
}

TEST(Harness, TellsWhatTheProgramLeftChanged) {
    // The second case leaves everything switched on, and the third sends the same sequences
    // followed by their opposites, so nothing may be reported. The last two do this for bracketed
    // paste and the two keyboard protocols. Bells are no lasting change.
    struct Case {
        const char* output;
        const char* changes;
    } cases[] = {
        {"plain\\a\\a", ""},
        {"\\033[?1049h\\033[?25l\\033[?1h\\033=\\033[5;20r\\033[1;31m",
         "alternate screen, cursor hidden, mode ?1 set, keypad application mode, scroll region, "
         "pen attribute, pen foreground"},
        {"\\033[?1049h\\033[?25l\\033[?1h\\033=\\033[5;20r\\033[1;31m"
         "\\033[0m\\033[r\\033>\\033[?1l\\033[?25h\\033[?1049l",
         ""},
        {"\\033[>4;1m\\033[>1u\\033[?2004h", "mode ?2004 set, modifyOtherKeys, kitty keyboard flags"},
        {"\\033[>4;1m\\033[>1u\\033[?2004h\\033[>4m\\033[<u\\033[?2004l", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        TerminalSession t("/bin/sh", shell(std::string("printf '") + c.output + "'"));
        ASSERT_TRUE(t.wait_exit()) << t.failure();
        EXPECT_EQ(t.terminal_left_changed(), c.changes);
    }
    TerminalSession bells("/bin/sh", shell("printf 'x\\a\\a'"));
    ASSERT_TRUE(bells.wait_exit()) << bells.failure();
    EXPECT_EQ(bells.bell_count(), 2);
}

}  // namespace
