// MULESET on a real terminal: the settings file it writes from the form, the
// way LISTMULE takes that file up, and the two ways it ends without writing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../setup/settings_file_image.h"
#include "harness.h"
#include "transfer_script_rules.h"

namespace {

const std::string LAST_LABEL = "Are you using a PCBoard version < 14.0 ? ";
const std::string POPUP_TITLE = "Use <PGUP> and <PGDN> to select";

// The form is up and the program waits in its first field.
void wait_for_form(TerminalSession& t) {
    ASSERT_TRUE(t.wait_text(22, LAST_LABEL + "N", 3)) << t.failure();
    ASSERT_TRUE(t.wait_idle()) << t.failure();
}

void press(TerminalSession& t, VTermKey key, int times = 1) {
    for (int i = 0; i < times; i++) t.send_key(key);
}

// Ctrl-J: the code Ctrl-Enter gives on every terminal.
void accept_form(TerminalSession& t) { t.send_char(U'j', VTERM_MOD_CTRL); }

void expect_ended(TerminalSession& t, int status, const std::string& message) {
    ASSERT_TRUE(t.wait_exit()) << t.failure();
    EXPECT_EQ(t.exit_status(), status);
    EXPECT_NE(t.output().find("MULESET  Version 1.8"), std::string::npos);
    EXPECT_NE(t.output().find(message), std::string::npos) << t.dump();
    EXPECT_EQ(t.terminal_left_changed(), "");
}

TEST(Muleset, AcceptedUnchangedWritesTheDefaultsAndListMuleTakesThemUp) {
    SharedDir dir;
    LaunchOptions options;
    options.working_dir = dir.path();
    {
        TerminalSession t(MULESET_PATH, options);
        wait_for_form(t);
        EXPECT_EQ(t.cursor_row(), 2);
        EXPECT_EQ(t.cursor_col(), 44);
        accept_form(t);
        expect_ended(t, 0, "LISTMULE.CNF updated!");
        EXPECT_EQ(t.read_file("LISTMULE.CNF"), DEFAULT_FILE);
    }
    options.args = {"files.lst"};
    options.files = {{"files.lst", "PICK.ZIP         1000  01-27-94  The one file\r\n"}};
    TerminalSession t(LISTMULE_PATH, options);
    ASSERT_TRUE(t.wait_text(0, "PICK.ZIP")) << t.failure();
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    press(t, VTERM_KEY_INS);
    press(t, VTERM_KEY_ENTER);
    ASSERT_TRUE(t.wait_text(4, "Name of file to store script in ? LISTMULE.SCR", 3)) << t.failure();
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    EXPECT_EQ(t.text(8, 3, 44), "Name of list file (see above) ? LISTMULE.LST") << t.dump();
    EXPECT_EQ(t.text(12, 3, 30), "Download Directory ? \\DOWNLOAD");
    accept_form(t);
    ASSERT_TRUE(t.wait_exit()) << t.failure();
    EXPECT_EQ(t.exit_status(), 0);
    EXPECT_TRUE(t.file_exists("LISTMULE.SCR")) << testing::PrintToString(t.files_in_working_dir());
    EXPECT_FALSE(t.file_exists("listmule.scr"));
    EXPECT_NE(t.read_file("LISTMULE.SCR").find("PICK.ZIP"), std::string::npos);
    expect_transfer_scripts_keep_rules(t);
    EXPECT_EQ(t.read_file("LISTMULE.CNF"), DEFAULT_FILE) << "LISTMULE never writes the settings";
}

TEST(Muleset, EditedNamesDirectoryAndPickedProtocolAreStored) {
    TerminalSession t(MULESET_PATH);
    wait_for_form(t);
    press(t, VTERM_KEY_ENTER);  // to the script name
    t.send_text("MYFILE");
    press(t, VTERM_KEY_DEL, 6);    // the rest of "LISTMULE.SCR"
    press(t, VTERM_KEY_ENTER, 3);  // past the list question and name
    ASSERT_TRUE(t.wait_text(10, POPUP_TITLE)) << t.failure();
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    press(t, VTERM_KEY_PAGEDOWN, 4);  // from the stored O down to Zmodem
    press(t, VTERM_KEY_ENTER);
    ASSERT_TRUE(t.wait_text(10, "Transfer protocol ? Z", 3)) << t.failure();
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    press(t, VTERM_KEY_DEL, 39);  // the whole download directory
    accept_form(t);
    expect_ended(t, 0, "LISTMULE.CNF updated!");
    const std::string file = t.read_file("LISTMULE.CNF");
    ASSERT_EQ(file.size(), 174u);
    EXPECT_EQ(file.substr(2, 11), std::string("MYFILE.SCR") + '\0');
    EXPECT_EQ(file.substr(86, 2), answer("Z"));
    EXPECT_EQ(file.substr(128, 10), std::string("\\download") + '\0');
    EXPECT_EQ(file.substr(88, 40), name_field("\\UPLOAD"));
}

// The first character typed replaces a field's text; a cursor key first keeps
// it for editing.
TEST(Muleset, TypingReplacesAFieldsTextUnlessACursorKeyCameFirst) {
    TerminalSession t(MULESET_PATH);
    wait_for_form(t);
    press(t, VTERM_KEY_ENTER);  // to the script name
    press(t, VTERM_KEY_RIGHT);
    t.send_text("o");
    press(t, VTERM_KEY_ENTER, 2);  // to the list name
    t.send_text("mylist");
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    EXPECT_EQ(t.row_text(8),
              "\u2551  Name of list file (see above) ? MYLIST" + std::string(38, ' ') + "\u2551")
        << t.dump();
    accept_form(t);
    expect_ended(t, 0, "LISTMULE.CNF updated!");
    const std::string file = t.read_file("LISTMULE.CNF");
    ASSERT_EQ(file.size(), 174u);
    EXPECT_EQ(file.substr(2, 40), name_field("LOSTMULE.SCR"));
    EXPECT_EQ(file.substr(44, 11), std::string("MYLIST.LST") + '\0');
}

TEST(Muleset, EscapeLeavesAnExistingFileUnchanged) {
    const std::string old_file(174, 'Q');
    LaunchOptions options;
    options.files = {{"LISTMULE.CNF", old_file}};
    TerminalSession t(MULESET_PATH, options);
    wait_for_form(t);
    EXPECT_TRUE(t.row_contains(2, "? D")) << "MULESET's defaults, not the file's";
    t.send_text("U");
    press(t, VTERM_KEY_ENTER);
    t.send_text("X");
    press(t, VTERM_KEY_ESCAPE);
    expect_ended(t, 1, "ESC pressed...LISTMULE.CNF not modified!");
    EXPECT_EQ(t.read_file("LISTMULE.CNF"), old_file);
}

TEST(Muleset, DirectoryWithoutRoomForTheFileIsReported) {
    LaunchOptions options;
    options.working_dir = "/proc";  // no file can be created there, whoever runs the test
    TerminalSession t(MULESET_PATH, options);
    wait_for_form(t);
    accept_form(t);
    expect_ended(t, 1, "ERROR creating the file LISTMULE.CNF");
    EXPECT_FALSE(t.file_exists("LISTMULE.CNF"));
}

}  // namespace
