// reset_forms_library: what one test leaves of the forms library's state,
// the next one does not meet, and a field left bound to a finished test's
// variable is released without being stored.
#include <cstring>

#include "tests/forms/forms_test_support.h"

namespace {

class FormsReset : public WindowTest {
protected:
    // All that a test can leave behind: Ins pressed, flags, an access level,
    // hooks, a message on the line of a window, a pick-list switch.
    static void leave_state_behind(char* variable) {
        insert_mode = 1;
        default_field_flags = FF_TEXT | FF_CLEAR_ON_TYPE;
        access_level = 12;
        before_field_hook = [](Form*) -> int16_t { return 1; };
        after_field_hook = [](Form*) -> int16_t { return 1; };
        form_end_hook = [](Form*) -> int16_t { return 1; };
        set_message_window(create_window(20, 0, 22, 79, nullptr));
        show_message("half-way", -1);
        pick_accept_ends_form = 1;
        define_field(1, 1, variable, "xxx");  // and no read_fields
    }
};

TEST_F(FormsReset, PutsEveryPieceBackAsAtStart) {
    char stale[4] = "abc";
    leave_state_behind(stale);
    reset_forms_library();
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

TEST_F(FormsReset, LeftFieldIsReleasedNotStored) {
    char stale[4] = "abc";
    leave_state_behind(stale);
    reset_forms_library();

    char fresh[4] = "ab ";
    ASSERT_EQ(define_field(2, 1, fresh, "xxx"), 0);
    push_key('z');
    push_key(KC_ENTER);
    EXPECT_EQ(read_fields(), KC_ENTER);
    EXPECT_STREQ(fresh, "zb ") << "overwrites, neither inserting nor clearing on the first key";
    EXPECT_STREQ(stale, "abc") << "the old field is gone, not stored";
}

}  // namespace
