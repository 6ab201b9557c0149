// reset_forms_library: what one test leaves of the forms library's state,
// the next one does not meet, and a field left bound to a finished test's
// variable is released without being stored.
#include <cstring>

#include "tests/forms/forms_test_support.h"

namespace {

// All that a test can leave behind: Ins pressed, flags, an access level,
// hooks, a message on the line of a window, a pick-list switch, and a field
// bound to the test's own variable that was never read.
void leave_state_behind(char* variable) {
    insert_mode = 1;
    default_field_flags = FF_TEXT | FF_CLEAR_ON_TYPE;
    access_level = 12;
    // Hooks that change nothing, so that a reading they are left in still ends.
    before_field_hook = [](Form*) -> int16_t { return 0; };
    after_field_hook = [](Form*) -> int16_t { return 0; };
    form_end_hook = [](Form*) -> int16_t { return 0; };
    set_message_window(create_window(20, 0, 22, 79, nullptr));
    show_message("half-way", -1);
    pick_accept_ends_form = 1;
    define_field(1, 1, variable, "xxx");
}

void expect_state_as_at_start() {
    EXPECT_EQ(default_form, nullptr);
    EXPECT_EQ(insert_mode, 0);
    EXPECT_EQ(default_field_flags, FF_TEXT);
    EXPECT_EQ(access_level, 0);
    EXPECT_EQ(before_field_hook, nullptr);
    EXPECT_EQ(after_field_hook, nullptr);
    EXPECT_EQ(form_end_hook, nullptr);
    EXPECT_EQ(message_window(), 0);
    EXPECT_EQ(message_length, 0);
    EXPECT_EQ(pick_accept_ends_form, 0);
}

// Types a letter into a fresh field: overwriting, neither inserting nor
// clearing on the first key, and nothing stored anywhere else.
void expect_a_field_reads_as_at_start(const char* stale) {
    char fresh[4] = "ab ";
    ASSERT_EQ(define_field(2, 1, fresh, "xxx"), 0);
    push_key('z');
    push_key(KC_ENTER);
    EXPECT_EQ(read_fields(), KC_ENTER);
    EXPECT_STREQ(fresh, "zb ");
    EXPECT_STREQ(stale, "abc") << "the old field is gone, not stored";
}

using FormsReset = WindowTest;

TEST_F(FormsReset, PutsEveryPieceBackAsAtStart) {
    char stale[4] = "abc";
    leave_state_behind(stale);
    reset_forms_library();
    expect_state_as_at_start();
    expect_a_field_reads_as_at_start(stale);
}

// The forms tests' fixture: one test run after another in the same process,
// as the test program runs them.
TEST(FormsFixture, TheNextTestMeetsNothingOfTheLast) {
    struct OneTest : FormTest {
        void TestBody() override {}
        using FormTest::SetUp;
        using FormTest::TearDown;
    };
    char stale[4] = "abc";
    {
        OneTest first;
        first.SetUp();
        leave_state_behind(stale);
        first.TearDown();
    }
    OneTest next;
    next.SetUp();
    expect_state_as_at_start();
    expect_a_field_reads_as_at_start(stale);
    next.TearDown();
}

}  // namespace
