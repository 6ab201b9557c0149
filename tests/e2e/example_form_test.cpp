// The form example on a real terminal: numbers shown through their pictures,
// typed like a pocket calculator, a pick from the pop-up list, and the values
// the program stored printed on the console afterwards.
#include <gtest/gtest.h>

#include <string>

#include "harness.h"

namespace {

constexpr int FIELD_COL = 29;  // window column 4, border, label of 24

struct Row {
    int row;
    std::string text;  // from FIELD_COL on
};

void expect_fields(const TerminalSession& t, const Row (&rows)[5]) {
    for (const Row& r : rows) {
        EXPECT_EQ(t.text(r.row, FIELD_COL, int(r.text.size())), r.text) << t.dump();
    }
}

void wait_for_form(TerminalSession& t) {
    ASSERT_TRUE(t.wait_text(16, "Ctrl-Enter: done")) << t.failure();
    ASSERT_TRUE(t.wait_idle()) << t.failure();
}

void type(TerminalSession& t, const std::string& text, VTermKey then = VTERM_KEY_ENTER) {
    t.send_text(text);
    t.send_key(then);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
}

std::string console_after(const TerminalSession& t) {
    std::string rows;
    for (int r = 0; r < 7; r++) rows += t.row_text(r) + "\n";
    return rows;
}

TEST(ExampleForm, TypedNumbersAndAPickAreStoredAndPrinted) {
    TerminalSession t(EXAMPLE_FORM_PATH);
    wait_for_form(t);
    expect_fields(t, {{5, "Ada Lovelace"}, {7, "  1,234.50"}, {9, "   -25"}, {11, ".075"}, {13, "P"}});

    type(t, "Grace Hopper");
    // Seven integer digits do not fit ###,###: the seventh is refused.
    const int bells = t.bell_count();
    type(t, "1234567.4");
    EXPECT_EQ(t.bell_count(), bells + 1);
    type(t, "-40");
    // A fraction field keeps its digits; Backspace takes them back one by one.
    for (int i = 0; i < 3; i++) t.send_key(VTERM_KEY_BACKSPACE);
    type(t, "125");
    ASSERT_TRUE(t.wait_text(11, "Pick with <END> and <HOME>")) << t.failure();
    expect_fields(t, {{5, "Grace Hopper"}, {7, "123,456.40"}, {9, "   -40"}, {11, ".125"}, {13, "P"}});

    t.send_key(VTERM_KEY_END);
    t.send_key(VTERM_KEY_END);
    t.send_key(VTERM_KEY_ENTER);  // takes "Collect in person"; the last field ends the form
    ASSERT_TRUE(t.wait_exit()) << t.failure();
    EXPECT_EQ(t.exit_status(), 0);
    EXPECT_EQ(t.terminal_left_changed(), "");
    EXPECT_EQ(console_after(t),
              "Form example\n"
              "Stored:\n"
              "Customer: Grace Hopper\n"
              "Amount: 123456.40\n"
              "Adjustment: -40\n"
              "Discount rate: 0.125\n"
              "Shipping: I\n");
}

TEST(ExampleForm, EscapeKeepsTheValuesItStartedWith) {
    TerminalSession t(EXAMPLE_FORM_PATH);
    wait_for_form(t);
    type(t, "Someone else");
    t.send_text("99");
    t.send_key(VTERM_KEY_ESCAPE);
    ASSERT_TRUE(t.wait_exit()) << t.failure();
    EXPECT_EQ(t.exit_status(), 0);
    EXPECT_EQ(console_after(t),
              "Form example\n"
              "Cancelled, nothing stored.\n"
              "Customer: Ada Lovelace\n"
              "Amount: 1234.50\n"
              "Adjustment: -25\n"
              "Discount rate: 0.075\n"
              "Shipping: P\n");
}

}  // namespace
