// Numbers a field cannot show as they are: shown as stars, typed over as a
// fresh number, and never changed by a form left without editing them. Each
// case defines one field on the screen and reads the form with its keys.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "screen/key_codes.h"
#include "tests/forms/forms_test_support.h"

namespace {

// NaN compares unequal even to itself, so the stored check below has to ask std::isnan instead of
// comparing.
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();

std::string stars(int n) { return std::string(n, '*'); }
// Pads on the left to the given width: right("7", 20) is 19 spaces and a 7. The number must not be
// longer than the width, because the subtraction is unsigned and would wrap to a huge count that
// std::string refuses with an exception.
std::string right(const char* number, int width) {
    return std::string(width - std::char_traits<char>::length(number), ' ') + number;
}

// One field, the keys typed into it and what must come of them. Int cases hold their numbers as
// doubles too, so value and stored must fit int16_t when is_int is set.
struct KeptCase {
    const char* name;
    bool is_int;
    double value;
    const char* picture;
    std::string shown;          // after definition
    std::vector<int16_t> keys;  // read by the form reader; the form ends after them
    std::string shown_after;    // once the field is left
    double stored;
};

const KeptCase kept_cases[] = {
    {"int too wide kept", true, 1000, "##", "**", {KC_ENTER}, "**", 1000},
    {"int too wide typed over", true, 1000, "##", "**", {'5', KC_ENTER}, " 5", 5},
    {"int too wide backspace gives 0", true, 1000, "##", "**", {KC_BACKSPACE, KC_ENTER}, " 0", 0},
    {"huge double kept", false, 1e60, nullptr, stars(20), {KC_ENTER}, stars(20), 1e60},
    {"huge double typed over", false, 1e60, nullptr, stars(20), {'7', KC_ENTER}, right("7", 20), 7},
    {"double too wide kept", false, 123456.0, "###.##", "******", {KC_ENTER}, "******", 123456.0},
    {"double too wide typed over", false, 123456.0, "###.##", "******", {'4', KC_ENTER}, "  4.00", 4},
    {"double too wide point starts a fraction",
     false,
     123456.0,
     "###.##",
     "******",
     {'.', '5', KC_ENTER},
     "  0.50",
     0.5},
    {"fraction picture shows a fraction", false, 0.25, ".##", ".25", {KC_ENTER}, ".25", 0.25},
    {"fraction picture edits it",
     false,
     0.25,
     ".##",
     ".25",
     {KC_BACKSPACE, KC_BACKSPACE, '7', KC_ENTER},
     ".70",
     0.7},
    {"fraction picture too wide kept", false, 1.5, ".##", "***", {'.', KC_ENTER}, "***", 1.5},
    {"fraction picture too wide typed over", false, 1.5, ".##", "***", {'3', KC_ENTER}, ".30", 0.3},
    {"negative without a minus kept", false, -3.75, nullptr, stars(20), {KC_ENTER}, stars(20), -3.75},
    {"negative without a minus typed over",
     false,
     -3.75,
     nullptr,
     stars(20),
     {'2', KC_ENTER},
     right("2", 20),
     2},
    {"negative int without a minus kept", true, -5, "####", "****", {KC_ENTER}, "****", -5},
    {"a refused sign leaves the stars", true, -5, "####", "****", {'-', KC_ENTER}, "****", -5},
    {"digits after a refused sign type over", true, -5, "####", "****", {'-', '7', KC_ENTER}, "   7", 7},
    {"negative int with a minus shown", true, -5, "-###", "  -5", {KC_ENTER}, "  -5", -5},
    {"not a number kept", false, NOT_A_NUMBER, nullptr, stars(20), {KC_ENTER}, stars(20), NOT_A_NUMBER},
    {"not a number typed over", false, NOT_A_NUMBER, nullptr, stars(20), {'5', KC_ENTER}, right("5", 20), 5},
    {"infinity kept", false, INFINITE, "####.##", stars(7), {KC_UP, KC_ENTER}, stars(7), INFINITE},
    {"cut decimals kept", false, 3.75, "###.#", "  3.7", {KC_ENTER}, "  3.7", 3.75},
    {"cut decimals edited", false, 3.75, "###.#", "  3.7", {'.', KC_BACKSPACE, '8', KC_ENTER}, "  3.8", 3.8},
    {"whole part only kept", false, 3.75, nullptr, right("3", 20), {KC_ENTER}, right("3", 20), 3.75},
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

class KeptValue : public FormTest, public ::testing::WithParamInterface<KeptCase> {
protected:
    // The field's width on the screen at row 0, column 0.
    static std::string field_on_screen(const KeptCase& c) {
        // Without a picture the width comes from the variable's type: 6 for an int, 20 for a
        // double. The last argument of screen_text is the last column, hence width - 1.
        const int width = c.picture  ? static_cast<int>(std::char_traits<char>::length(c.picture))
                          : c.is_int ? 6
                                     : 20;
        return screen_text(0, 0, width - 1);
    }
};

TEST_P(KeptValue, ShownAsStoredAndKeptUnlessEdited) {
    const KeptCase& c = GetParam();
    // Double cases put 0 here because converting 1e60, infinity or NaN to int16_t is undefined
    // behaviour.
    int16_t int_var = static_cast<int16_t>(c.is_int ? c.value : 0);
    double double_var = c.value;
    // The pointer loses its type here, so it must be chosen by the same is_int that picks FF_INT
    // or FF_DOUBLE in the definition.
    void* variable = c.is_int ? static_cast<void*>(&int_var) : static_cast<void*>(&double_var);
    ASSERT_EQ(0, define_form_field_ex(form, USE_DEFAULT, 0, 0, variable, c.picture, nullptr, nullptr, nullptr,
                                      USE_DEFAULT, USE_DEFAULT, USE_DEFAULT, c.is_int ? FF_INT : FF_DOUBLE,
                                      nullptr, nullptr, nullptr));
    // Defining the field already draws it, so the stars are checked before any key is read.
    EXPECT_EQ(c.shown, field_on_screen(c));
    // The whole script is queued before read_form, which takes its keys from the queue.
    keys(c.keys);
    EXPECT_EQ(KC_ENTER, read_form(form));
    // An empty queue proves that the last Enter ended the form, and not an earlier key such as the
    // Up in the infinity case.
    EXPECT_EQ(0, key_queue_count);
    EXPECT_EQ(c.shown_after, field_on_screen(c));
    // Ints must match exactly. Doubles are compared within a few units in the last place, since a
    // typed 0.7 has no exact binary form.
    if (c.is_int)
        EXPECT_EQ(static_cast<int16_t>(c.stored), int_var);
    else if (std::isnan(c.stored))
        EXPECT_TRUE(std::isnan(double_var)) << double_var;
    else
        EXPECT_DOUBLE_EQ(c.stored, double_var);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeptValue, ::testing::ValuesIn(kept_cases),
                         [](const auto& param_info) { return test_name_of(param_info.param.name); });

// A code picked from the list is an edit too.
using KeptChoice = FormTest;

// Two reads of one form: the first passes the amount without picking, the second picks a code. The
// count field gives the form somewhere to go after the amount.
TEST_F(KeptChoice, PickedCodeIsStoredOverAValueTheFieldCouldNotShow) {
    create_window(0, 0, 24, 79, nullptr);
    use_page_keys_for_lists();
    // The first pair is the list's header, the others are a name and its code, and the null ends
    // the list. A picked code is text that is converted to the field's type, so "12.5" arrives as
    // the double 12.5.
    const char* const amounts[] = {"0 0 5 T", "", "seven", "7", "twelve and a half", "12.5", nullptr};
    ChoiceItem* list = list_of(amounts);
    // Ten digits cannot fit the three places before the point in "###.##".
    double amount = 1e9;
    int16_t count = 3;
    ASSERT_EQ(0,
              define_form_field_ex(form, USE_DEFAULT, 3, 3, &amount, "###.##", nullptr, nullptr, nullptr,
                                   USE_DEFAULT, USE_DEFAULT, USE_DEFAULT, FF_DOUBLE, list, nullptr, nullptr));
    ASSERT_EQ(
        0, define_form_field_ex(form, USE_DEFAULT, 5, 3, &count, "##", nullptr, nullptr, nullptr, USE_DEFAULT,
                                USE_DEFAULT, USE_DEFAULT, FF_INT, nullptr, nullptr, nullptr));
    keys({KC_DOWN, KC_ENTER});
    EXPECT_EQ(KC_ENTER, read_form(form));
    EXPECT_EQ(1e9, amount) << "passed with the popup's Down";
    // PgDn moves from "seven" to the next entry, the first Enter picks it and goes on to the
    // count, and the second Enter ends the form there.
    keys({KC_PGDN, KC_ENTER, KC_ENTER});
    EXPECT_EQ(KC_ENTER, read_form(form));
    EXPECT_EQ(12.5, amount);
}

}  // namespace
