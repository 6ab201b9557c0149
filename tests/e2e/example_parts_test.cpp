// The DOS-style example on a real terminal: the menu, the browse window, the
// part form with its validators, messages and help, the search prompt read at
// the cursor, the shell, and Ctrl-C and Alt-X read as keys by its filter.
#include <gtest/gtest.h>

#include <string>

#include "harness.h"

namespace {

constexpr int STATUS_ROW = 24;
constexpr int FIELD_COL = 28;  // form window column 8, border, field column 19

void wait(TerminalSession& t) { ASSERT_TRUE(t.wait_idle()) << t.failure(); }

// Started, and the stock totalled by the idle hook, which then stops.
void start(TerminalSession& t) {
    ASSERT_TRUE(t.wait_text(3, "MENU")) << t.failure();
    wait(t);
    ASSERT_FALSE(t.row_contains(STATUS_ROW, "counting")) << t.dump();
}

void type(TerminalSession& t, const std::string& text) {
    t.send_text(text);
    wait(t);
}

void press(TerminalSession& t, VTermKey key, VTermModifier mod = VTERM_MOD_NONE) {
    t.send_key(key, mod);
    wait(t);
}

void leave(TerminalSession& t) {
    type(t, "q");
    ASSERT_TRUE(t.row_contains(12, "Leave PARTS? (Y/N)")) << t.dump();
    t.send_text("y");
    ASSERT_TRUE(t.wait_exit()) << t.failure();
    EXPECT_EQ(t.exit_status(), 0);
    EXPECT_EQ(t.terminal_left_changed(), "");
}

TEST(ExampleParts, APartIsBrowsedEditedThroughItsFieldsAndStored) {
    TerminalSession t(EXAMPLE_PARTS_PATH);
    start(t);
    const std::string first_total = t.text(STATUS_ROW, 41, 20);
    type(t, "b");
    ASSERT_TRUE(t.row_contains(2, "PARTS LIST")) << t.dump();
    EXPECT_EQ(t.text(3, 3, 24), "BLT-0006  Hex bolt M6 x ");
    press(t, VTERM_KEY_DOWN);
    press(t, VTERM_KEY_ENTER);
    EXPECT_EQ(t.text(7, FIELD_COL, 8), "BLT-0008") << t.dump();
    EXPECT_TRUE(t.row_contains(STATUS_ROW, "Three letters, a dash, four digits.")) << "the field's message";

    press(t, VTermKey(VTERM_KEY_FUNCTION(1)));
    EXPECT_TRUE(t.row_contains(8, "HELP")) << t.dump();
    EXPECT_TRUE(t.row_contains(9, "Three letters for the kind of part"));
    type(t, " ");
    EXPECT_FALSE(t.row_contains(8, "HELP")) << "any key closes the help";

    press(t, VTERM_KEY_ENTER);
    press(t, VTERM_KEY_ENTER);
    // 40000 does not fit the int16_t quantity: its last digit is refused.
    int bells = t.bell_count();
    type(t, "40000");
    EXPECT_EQ(t.bell_count(), bells + 1);
    EXPECT_EQ(t.text(11, FIELD_COL, 6), " 4,000") << t.dump();
    press(t, VTERM_KEY_ENTER);
    // A price of 0 is refused by the field's validator, with its message.
    bells = t.bell_count();
    type(t, "0");
    press(t, VTERM_KEY_ENTER);
    EXPECT_EQ(t.bell_count(), bells + 1);
    EXPECT_TRUE(t.row_contains(STATUS_ROW, "A price must be above 0.")) << t.dump();
    type(t, "2.5");
    press(t, VTERM_KEY_ENTER);
    ASSERT_TRUE(t.row_contains(9, "Pick a bin")) << t.dump();
    press(t, VTERM_KEY_END);
    press(t, VTERM_KEY_ENTER);  // bin B; the last field ends the form

    EXPECT_EQ(t.text(4, 3, 52), "BLT-0008  Hex bolt M8 x 40           4000     2.50 B") << t.dump();
    press(t, VTERM_KEY_ESCAPE);
    EXPECT_FALSE(t.row_contains(2, "PARTS LIST"));
    EXPECT_NE(t.text(STATUS_ROW, 41, 20), first_total) << "totalled again";
    EXPECT_FALSE(t.row_contains(STATUS_ROW, "counting"));
    leave(t);
    EXPECT_EQ(t.row_text(1), "PARTS ended with 20 parts in the list.") << t.dump();
}

TEST(ExampleParts, FindReadsAtTheCursorAndTheNumberIsValidated) {
    TerminalSession t(EXAMPLE_PARTS_PATH);
    start(t);
    type(t, "f");
    EXPECT_TRUE(t.row_contains(17, "Part number: ")) << t.dump();
    type(t, "nut0008");
    EXPECT_EQ(t.text(17, 36, 8), "NUT-0008") << "upper case, the dash kept";
    press(t, VTERM_KEY_ENTER);
    EXPECT_EQ(t.text(7, FIELD_COL, 8), "NUT-0008") << t.dump();

    // A gap in the number: the validator keeps the field, its message shown.
    for (int i = 0; i < 6; ++i) t.send_key(VTERM_KEY_RIGHT);  // to the last digit
    press(t, VTERM_KEY_BACKSPACE);
    const int bells = t.bell_count();
    press(t, VTERM_KEY_ENTER);
    EXPECT_EQ(t.bell_count(), bells + 1);
    EXPECT_TRUE(t.row_contains(STATUS_ROW, "Part numbers: 3 letters, dash, 4 digits.")) << t.dump();
    type(t, "9");
    press(t, VTERM_KEY_ENTER);
    EXPECT_TRUE(t.row_contains(STATUS_ROW, "What the part is.")) << "on to the next field";
    press(t, VTERM_KEY_ESCAPE);

    type(t, "f");
    type(t, "zzz9999");
    press(t, VTERM_KEY_ENTER);
    EXPECT_TRUE(t.row_contains(STATUS_ROW, "No part ZZZ-9999.")) << t.dump();
    leave(t);
}

// Ctrl-C is a key here: the program asks instead of being interrupted, as
// does Alt-X from inside the browse window.
TEST(ExampleParts, CtrlCAndAltXAskBeforeLeaving) {
    TerminalSession t(EXAMPLE_PARTS_PATH);
    start(t);
    type(t, "\x03");
    ASSERT_TRUE(t.row_contains(12, "Leave PARTS? (Y/N)")) << t.dump();
    type(t, "n");
    EXPECT_TRUE(t.running());
    EXPECT_FALSE(t.row_contains(12, "Leave PARTS?")) << t.dump();
    type(t, "b");
    t.send_char(U'x', VTERM_MOD_ALT);
    wait(t);
    ASSERT_TRUE(t.row_contains(12, "Leave PARTS? (Y/N)")) << t.dump();
    EXPECT_FALSE(t.row_contains(2, "PARTS LIST")) << "the browse window closed first";
    t.send_text("y");
    ASSERT_TRUE(t.wait_exit()) << t.failure();
    EXPECT_EQ(t.exit_status(), 0);
    EXPECT_EQ(t.exit_signal(), 0);
}

// The shell gets the normal screen; afterwards the picture is drawn again.
TEST(ExampleParts, TheShellGetsTheTerminalAndThePictureComesBack) {
    LaunchOptions options;
    options.env = {{"SHELL", "echo in the shell"}};
    TerminalSession t(EXAMPLE_PARTS_PATH, options);
    start(t);
    type(t, "s");
    EXPECT_NE(t.output().find("in the shell"), std::string::npos);
    EXPECT_TRUE(t.alternate_screen());
    EXPECT_TRUE(t.row_contains(3, "MENU")) << t.dump();
    EXPECT_TRUE(t.row_contains(7, "Shell to DOS"));
    EXPECT_TRUE(t.row_contains(STATUS_ROW, "F1 Help Alt-X Quit"));
    EXPECT_FALSE(t.row_contains(1, "in the shell")) << "not over the picture";
    leave(t);
}

}  // namespace
