// get_key over the scripted in-memory keyboard: the push-back queue, the
// filter, the help and move hot keys, and the end of input.
#include <vector>

#include "window_test_fixture.h"

namespace {

class Keyboard : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        direct_output = 0;
        hook_calls = 0;
        keys_seen_in_hook.clear();
    }

    static int hook_calls;
    static std::vector<int16_t> keys_seen_in_hook;
};

int Keyboard::hook_calls = 0;
std::vector<int16_t> Keyboard::keys_seen_in_hook;

TEST_F(Keyboard, ConsoleExtendedKeyIsScanCodePlus256AndMarksExtended) {
    const int chars[] = {0, 0x48, 'a', 0, 0x3B};
    memory_feed_chars(chars, 5);
    EXPECT_EQ(get_key(), KC_UP);
    EXPECT_EQ(last_key_extended, 1);
    EXPECT_EQ(get_key(), 'a');
    EXPECT_EQ(last_key_extended, 0);
    EXPECT_EQ(get_key(), KC_F1);
    EXPECT_EQ(last_key_extended, 1);
}

TEST_F(Keyboard, QueuedCodesComeFirstInOrderBeforeTypedKeys) {
    memory_feed_key('t');
    ASSERT_EQ(push_key('x'), 0);
    ASSERT_EQ(push_key(KC_PGDN), 0);
    ASSERT_EQ(push_key('y'), 0);
    EXPECT_EQ(get_key(), 'x');
    EXPECT_EQ(get_key(), KC_PGDN);
    EXPECT_EQ(get_key(), 'y');
    EXPECT_EQ(key_queue_count, 0);
    EXPECT_EQ(get_key(), 't');
}

TEST_F(Keyboard, QueuedCodeBit8DecidesExtendedAndHigherBitsAreDropped) {
    struct Case {
        int16_t pushed, expected, extended;
    };
    const Case cases[] = {
        {0x141, 321, 1},
        {0x241, 0x41, 0},
        {0x41, 0x41, 0},
        {0x350, 0x350, 1},
    };
    for (const Case& c : cases) {
        last_key_extended = 1 - c.extended;
        ASSERT_EQ(push_key(c.pushed), 0);
        EXPECT_EQ(get_key(), c.expected) << "pushed " << c.pushed;
        EXPECT_EQ(last_key_extended, c.extended) << "pushed " << c.pushed;
    }
}

TEST_F(Keyboard, FullQueueRefusesTheHundredthCodeAndKeepsTheOthers) {
    for (int i = 1; i <= 99; ++i) ASSERT_EQ(push_key(static_cast<int16_t>(i)), 0);
    EXPECT_EQ(push_key(100), -1);
    EXPECT_EQ(key_queue_count, 99);
    for (int i = 1; i <= 99; ++i) ASSERT_EQ(get_key(), i);
    EXPECT_EQ(get_key(), KC_ESC);  // nothing typed: the input is gone
}

TEST_F(Keyboard, TypedKeysMoveBehindTheQueueSoThatTheConsoleWaitsForANewOne) {
    push_key('q');
    const int chars[] = {'a', 0, 0x51, 'b'};
    memory_feed_chars(chars, 4);
    last_key_extended = 1;
    EXPECT_EQ(queue_typed_keys(), 3);
    EXPECT_EQ(last_key_extended, 1) << "still tells of the last key handed out";
    EXPECT_EQ(memory_chars_left(), 0);
    EXPECT_EQ(queue_typed_keys(), 0);
    for (int16_t expected : {int16_t('q'), int16_t('a'), KC_PGDN, int16_t('b')})
        EXPECT_EQ(get_key(), expected);

    for (int i = 0; i < 98; ++i) push_key('x');
    memory_feed_key('1');
    memory_feed_key('2');
    EXPECT_EQ(queue_typed_keys(), 1);
    EXPECT_EQ(memory_chars_left(), 1) << "a key that finds the queue full stays typed";
}

TEST_F(Keyboard, KeyWaitingSeesQueueAndConsoleWithoutConsuming) {
    EXPECT_EQ(key_waiting(), 0);
    memory_feed_key('k');
    EXPECT_EQ(key_waiting(), 255);
    push_key('q');
    EXPECT_EQ(key_waiting(), 1);
    EXPECT_EQ(get_key(), 'q');
    EXPECT_EQ(get_key(), 'k');
}

TEST_F(Keyboard, FilterMapsAndSwallowsTypedAndQueuedKeys) {
    key_filter = [](int16_t key) -> int16_t {
        if (key == 'z') return 0;
        return key == 'a' ? int16_t('A') : key;
    };
    push_key('z');
    push_key('a');
    const int chars[] = {'z', 'b'};
    memory_feed_chars(chars, 2);
    EXPECT_EQ(get_key(), 'A');
    EXPECT_EQ(get_key(), 'b');
}

TEST_F(Keyboard, QueuedCodeWithoutAKeyIsNeverReturned) {
    push_key(0x200);
    memory_feed_key('n');
    EXPECT_EQ(get_key(), 'n');
}

TEST_F(Keyboard, HelpKeyReachesCallerUnlessContextAndHookAreBothSet) {
    static int context = 0;
    struct Case {
        bool context, hook;
    };
    const Case cases[] = {{false, false}, {true, false}, {false, true}};
    for (const Case& c : cases) {
        help_context = c.context ? &context : nullptr;
        help_hook = c.hook ? +[] { ++hook_calls; } : nullptr;
        memory_feed_key(KC_F1);
        EXPECT_EQ(get_key(), KC_F1) << c.context << c.hook;
    }
    EXPECT_EQ(hook_calls, 0);
}

TEST_F(Keyboard, HelpHookConsumesTheKeyRestoresTheCursorAndIsNotReentered) {
    static int context = 0;
    help_context = &context;
    help_hook = [] {
        ++hook_calls;
        EXPECT_EQ(in_help_hook, 1);
        set_cursor(20, 30);
        keys_seen_in_hook.push_back(get_key());  // F1 inside the hook is a plain key
    };
    set_cursor(3, 4);
    const int keys[] = {KC_F1, KC_F1, 'x'};
    for (int k : keys) memory_feed_key(k);
    EXPECT_EQ(get_key(), 'x');
    EXPECT_EQ(hook_calls, 1);
    EXPECT_EQ(keys_seen_in_hook, std::vector<int16_t>{KC_F1});
    EXPECT_EQ(in_help_hook, 0);
    EXPECT_EQ(screen_row, 3);
    EXPECT_EQ(screen_col, 4);
    EXPECT_EQ(memory_cursor_row(), 3);
    EXPECT_EQ(memory_cursor_col(), 4);
}

TEST_F(Keyboard, MoveKeyIsAPlainKeyWithoutWindowsWhileMovingOrWhenSwitchedOff) {
    memory_feed_key(KC_F2);
    EXPECT_EQ(get_key(), KC_F2);  // no window open

    ASSERT_GT(create_window(5, 5, 15, 40, "w"), 0);
    moving_window = 1;
    memory_feed_key(KC_F2);
    EXPECT_EQ(get_key(), KC_F2);

    moving_window = 0;
    EXPECT_EQ(set_move_key(0), KC_F2);
    memory_feed_key(KC_F2);
    EXPECT_EQ(get_key(), KC_F2);
}

TEST_F(Keyboard, MoveKeyWithAWindowOpenIsConsumedAndPutsTheCursorBack) {
    int16_t w = create_window(5, 5, 15, 40, "w");
    ASSERT_GT(w, 0);
    set_cursor(2, 7);
    set_hardware_cursor(0, 0);
    memory_feed_key(KC_F2);
    memory_feed_key(13);  // ends the drag it started
    memory_feed_key('m');
    EXPECT_EQ(get_key(), 'm');
    EXPECT_EQ(memory_cursor_row(), 5 + 1 + 2);
    EXPECT_EQ(memory_cursor_col(), 5 + 1 + 7);
}

TEST_F(Keyboard, IdleHookRunsOnlyWhileNothingIsWaitingAndCanSupplyTheKey) {
    idle_hook = [] {
        if (++hook_calls == 1) push_key('i');
    };
    EXPECT_EQ(get_key(), 'i');
    EXPECT_EQ(hook_calls, 1);
    memory_feed_key('t');
    EXPECT_EQ(get_key(), 't');  // a waiting key skips the hook
    EXPECT_EQ(hook_calls, 1);
}

TEST_F(Keyboard, GoneInputGivesEscapeForEverWithOrWithoutIdleHook) {
    EXPECT_EQ(get_key(), KC_ESC);
    EXPECT_EQ(get_key(), KC_ESC);
    idle_hook = [] { ++hook_calls; };
    EXPECT_EQ(get_key(), KC_ESC);
    EXPECT_GE(hook_calls, 1);
}

}  // namespace
