// The worked test of docs/porting.md: a function of a DOS program, tested on
// the in-memory device with scripted keys. The guide shows this file as it is.
#include <gtest/gtest.h>

#include "forms/forms.h"
#include "screen/memory/memory_device.h"
#include "screen/platform.h"
#include "screen/screen.h"

// The program's own code: asks for a quantity in a window of its own.
int16_t ask_quantity(int16_t* quantity) {
    int16_t window = create_window(5, 10, 9, 50, "ORDER");
    print_at(1, 2, "Quantity:");
    define_field_ex(1, 12, quantity, "####", nullptr, nullptr, nullptr, USE_DEFAULT, USE_DEFAULT, USE_DEFAULT,
                    FF_INT, nullptr);
    int16_t key = read_fields();
    close_window(window);
    return key;
}

class QuantityForm : public testing::Test {
protected:
    void SetUp() override {
        platform_select(memory_device);  // no terminal: video memory only
        memory_screen_reset();
        reset_window_library();
        reset_keyboard_settings();
        reset_forms_library();
        start_windows(1);
    }
    void TearDown() override {
        end_windows(1);
        reset_forms_library();  // a test stopped half-way leaves no field behind
        reset_keyboard_settings();
    }
};

TEST_F(QuantityForm, TypedDigitsAreStored) {
    int16_t quantity = 0;
    memory_feed_key('1');
    memory_feed_key('2');
    memory_feed_key(KC_ENTER);
    EXPECT_EQ(ask_quantity(&quantity), KC_ENTER);
    EXPECT_EQ(quantity, 12);
    EXPECT_EQ(memory_chars_left(), 0);
}

// The window's interior starts at screen row 6, column 11.
TEST_F(QuantityForm, EscKeepsTheValueAndTheFieldWasShown) {
    int16_t quantity = 5;
    static bool shown;  // a key filter sees the screen as each key arrives
    shown = false;
    key_filter = [](int16_t key) {
        if (key == '7') shown = memory_char_at(7, 13) == 'Q' && memory_char_at(7, 26) == '5';
        return key;
    };
    memory_feed_key('7');
    memory_feed_key(KC_ESC);
    EXPECT_EQ(ask_quantity(&quantity), KC_ESC);
    EXPECT_EQ(quantity, 5);
    EXPECT_TRUE(shown);
    EXPECT_EQ(memory_char_at(7, 13), ' ') << "the window is closed again";
}
