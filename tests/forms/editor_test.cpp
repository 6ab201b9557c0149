// The text, numeric and fraction editors, driven by keys pushed into the
// queue, on fields at screen coordinates with no window open.
#include <cstring>
#include <string>
#include <vector>

#include "tests/forms/forms_test_support.h"

namespace {

constexpr int16_t ROW = 5, COL = 10;

class Editor : public FormTest {
protected:
    Field* define(void* variable, const char* picture, uint16_t flags, int16_t width = USE_DEFAULT) {
        EXPECT_EQ(
            0, define_form_field_ex(form, USE_DEFAULT, ROW, COL, variable, picture, nullptr, nullptr, nullptr,
                                    USE_DEFAULT, USE_DEFAULT, width, flags, nullptr, nullptr, nullptr));
        Field* field = form->last_field;
        field->cur_attr = field->active_attr;
        return field;
    }
    Field* text_field(const char* value, const char* picture, uint16_t flags = 0,
                      int16_t width = USE_DEFAULT) {
        std::strcpy(text_var, value);
        return define(text_var, picture, FF_TEXT | flags, width);
    }

    char text_var[64] = {};
    int16_t int_var = 0;
    double double_var = 0;
};

std::vector<int16_t> typed(const char* s) { return std::vector<int16_t>(s, s + std::strlen(s)); }
std::vector<int16_t> operator+(std::vector<int16_t> a, const std::vector<int16_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct TextCase {
    const char* name;
    const char* picture;
    const char* before;
    uint16_t flags;
    int16_t insert;
    std::vector<int16_t> keys;
    const char* after;
    int16_t result;
    int beeps;
    int16_t keys_left;  // keys the editor must not have read
};

const TextCase text_cases[] = {
    {"auto exit after the last position", "XXX", "   ", FF_AUTO_EXIT, 0, typed("abcz"), "ABC", KC_ENTER, 0,
     1},
    {"full field refuses a fourth letter", "XXX", "   ", 0, 0, typed("abcd") + std::vector<int16_t>{KC_ENTER},
     "ABC", KC_ENTER, 1, 0},
    {"backspace on the last letter stays there", "XXX", "   ", 0, 0,
     typed("abc") + std::vector<int16_t>{KC_BACKSPACE} + typed("z\r"), "ABZ", KC_ENTER, 0, 0},
    {"backspace before the end deletes to the left",
     "xxxxx",
     "abcde",
     0,
     0,
     {KC_RIGHT, KC_RIGHT, KC_BACKSPACE, KC_ENTER},
     "acde ",
     KC_ENTER,
     0,
     0},
    {"letters only: a digit is refused", "AAA", "   ", 0, 0, typed("1\r"), "   ", KC_ENTER, 1, 0},
    {"X upper-cases", "XXX", "   ", 0, 0, typed("q\r"), "Q  ", KC_ENTER, 0, 0},
    {"x keeps the case", "xxx", "   ", 0, 0, typed("q\r"), "q  ", KC_ENTER, 0, 0},
    {"literals are skipped", "(999) 999-9999", "(   )    -    ", 0, 0, typed("5551234567\r"),
     "(555) 123-4567", KC_ENTER, 0, 0},
    {"delete shifts only its group",
     "(999) 999-9999",
     "(555) 123-4567",
     0,
     0,
     {KC_RIGHT, KC_RIGHT, KC_RIGHT, KC_DEL, KC_ENTER},
     "(555) 23 -4567",
     KC_ENTER,
     0,
     0},
    {"insert shifts only its group",
     "(999) 999-9999",
     "(555) 123-4567",
     0,
     1,
     {KC_RIGHT, KC_RIGHT, KC_RIGHT, '9', '8', KC_ENTER},
     "(555) 981-4567",
     KC_ENTER,
     0,
     0},
    {"insert key toggles insert mode", "xxx", "abc", 0, 0, {KC_INS, 'z', KC_ENTER}, "zab", KC_ENTER, 0, 0},
    {"clear on first typed key", "XXX", "YES", FF_CLEAR_ON_TYPE, 0, typed("n\r"), "N  ", KC_ENTER, 0, 0},
    {"a cursor key first keeps the text",
     "XXX",
     "YES",
     FF_CLEAR_ON_TYPE,
     0,
     {KC_RIGHT, 'n', KC_ENTER},
     "YNS",
     KC_ENTER,
     0,
     0},
    {"an F-key first is refused and still clears",
     "XXX",
     "YES",
     FF_CLEAR_ON_TYPE,
     0,
     {KC_F1, 'n', KC_ENTER},
     "N  ",
     KC_ENTER,
     1,
     0},
    {"a tab first is refused and still clears",
     "XXX",
     "YES",
     FF_CLEAR_ON_TYPE,
     0,
     {KC_TAB, 'n', KC_ENTER},
     "N  ",
     KC_ENTER,
     1,
     0},
    {"left on the first position beeps", "xxx", "abc", 0, 0, {KC_LEFT, KC_ENTER}, "abc", KC_ENTER, 1, 0},
    {"right on the last position beeps",
     "xxx",
     "abc",
     0,
     0,
     {KC_RIGHT, KC_RIGHT, KC_RIGHT, KC_ENTER},
     "abc",
     KC_ENTER,
     1,
     0},
    {"one letter replaced", "A", "D", 0, 0, typed("u\r"), "U", KC_ENTER, 0, 0},
    {"one letter is full after one key", "A", "D", 0, 0, typed("ux\r"), "U", KC_ENTER, 1, 0},
    {"up ends editing", "xxx", "abc", 0, 0, {KC_UP}, "abc", KC_UP, 0, 0},
    {"down ends editing", "xxx", "abc", 0, 0, {KC_DOWN}, "abc", KC_DOWN, 0, 0},
    {"page down ends editing", "xxx", "abc", 0, 0, {KC_PGDN}, "abc", KC_PGDN, 0, 0},
    {"escape ends editing", "xxx", "abc", 0, 0, {'z', KC_ESC}, "zbc", KC_ESC, 0, 0},
    {"ctrl-enter ends editing", "xxx", "abc", 0, 0, {KC_CTRL_ENTER}, "abc", KC_CTRL_ENTER, 0, 0},
    {"no editing without the access level",
     "xxx",
     "abc",
     90,
     0,
     {KC_RIGHT, 'z', KC_BACKSPACE, KC_DEL, KC_ENTER},
     "abc",
     KC_ENTER,
     3,
     0},
    {"an empty text takes no typing",
     "xxx",
     "",
     0,
     0,
     {'a', KC_BACKSPACE, KC_DEL, KC_ENTER},
     "",
     KC_ENTER,
     3,
     0},
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class TextEditTable : public Editor, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextEditTable, KeysGiveTextAndResult) {
    const TextCase& c = GetParam();
    Field* field = text_field(c.before, c.picture, c.flags);
    insert_mode = c.insert;
    keys(c.keys);
    const int bells = memory_bell_count();
    EXPECT_EQ(c.result, edit_text(form, field, -1));
    EXPECT_STREQ(c.after, field->text);
    EXPECT_EQ(c.beeps, memory_bell_count() - bells);
    EXPECT_EQ(c.keys_left, key_queue_count);
    EXPECT_STREQ(c.before, text_var) << "the variable changes only when the form is stored";
}

INSTANTIATE_TEST_SUITE_P(Runs, TextEditTable, ::testing::ValuesIn(text_cases),
                         [](const auto& param_info) { return test_name_of(param_info.param.name); });

TEST_F(Editor, LongTextScrollsWithTheCursorAndBack) {
    const uint8_t beyond = memory_char_at(ROW, COL + 4);
    Field* field = text_field("abcdefghij", "xxxxxxxxxx", 0, 4);
    ASSERT_EQ(4, field->display_width);
    keys({KC_RIGHT, KC_RIGHT, KC_RIGHT, KC_RIGHT, KC_RIGHT, 'Z', KC_ESC});
    edit_text(form, field, -1);
    EXPECT_STREQ("abcdeZghij", field->text);
    EXPECT_EQ("deZg", screen_text(ROW, COL, COL + 3));
    EXPECT_EQ(COL + 3, memory_cursor_col());  // on 'g', the last visible column
    EXPECT_EQ(beyond, memory_char_at(ROW, COL + 4)) << "nothing drawn beyond the display width";

    keys({KC_LEFT, KC_LEFT, KC_LEFT, KC_LEFT, KC_ESC});
    edit_text(form, field, 7);  // starts on 'g', scrolled; four lefts pass the offset
    EXPECT_EQ("cdeZ", screen_text(ROW, COL, COL + 3));
    EXPECT_EQ(COL, memory_cursor_col());
}

TEST_F(Editor, StartPositionMustNameAnInputPosition) {
    Field* field = text_field("(555) 123-4567", "(999) 999-9999");
    struct {
        int16_t start;
        const char* after;
    } cases[] = {
        {3, "(575) 123-4567"},  // 1-based 3 is index 2
        {5, "(755) 123-4567"},  // index 4 is a literal: first input position
        {-1, "(755) 123-4567"},
        {40, "(755) 123-4567"},
    };
    for (const auto& c : cases) {
        std::strcpy(field->text, "(555) 123-4567");
        keys({'7', KC_ESC});
        edit_text(form, field, c.start);
        EXPECT_STREQ(c.after, field->text) << "start " << c.start;
    }
}

TEST_F(Editor, BadRecordIsRefused) {
    Field* field = text_field("abc", "xxx");
    field->magic = 0;
    last_error = 0;
    EXPECT_EQ(0, edit_text(form, field, -1));
    EXPECT_EQ(FORM_ERR_BAD_FIELD, last_error);
    last_error = 0;
    EXPECT_EQ(0, edit_numeric(form, field));
    EXPECT_EQ(FORM_ERR_BAD_FIELD, last_error);
    field->magic = FIELD_MAGIC;
}

struct NumberCase {
    const char* name;
    const char* picture;
    double value;  // into an int field unless the picture has a point
    uint16_t flags;
    std::vector<int16_t> keys;
    const char* after;
    int16_t result;
    int beeps;
    int16_t keys_left;
};

const NumberCase number_cases[] = {
    {"digits enter from the right", "####", 0, 0, typed("12\r"), "  12", KC_ENTER, 0, 0},
    {"a full field refuses a digit", "####", 1234, 0, typed("5\r"), "1234", KC_ENTER, 1, 0},
    {"backspace drops the last digit", "####", 1234, 0, {KC_BACKSPACE, KC_ENTER}, " 123", KC_ENTER, 0, 0},
    {"backspace to nothing leaves 0", "####", 7, 0, {KC_BACKSPACE, KC_ENTER}, "   0", KC_ENTER, 0, 0},
    {"minus then a digit", "-####", 0, 0, {'-', '5', KC_ENTER}, "   -5", KC_ENTER, 0, 0},
    {"a second minus is refused", "-####", 0, 0, {'-', '5', '-', KC_ENTER}, "   -5", KC_ENTER, 1, 0},
    {"minus refused after digits", "-####", 123, 0, {'-', KC_ENTER}, "  123", KC_ENTER, 1, 0},
    {"minus refused without a sign position", "####", 0, 0, {'-', KC_ENTER}, "   0", KC_ENTER, 1, 0},
    {"letters are refused", "####", 0, 0, {'a', KC_ENTER}, "   0", KC_ENTER, 1, 0},
    {"point moves to the fraction", "##.##", 0, 0, {'1', '2', '.', '5', KC_ENTER}, "12.50", KC_ENTER, 0, 0},
    {"point again returns to the units",
     "##.##",
     0,
     0,
     {'.', '5', '.', '3', KC_ENTER},
     " 3.50",
     KC_ENTER,
     0,
     0},
    {"fraction backspace", "##.##", 12.5, 0, {'.', KC_BACKSPACE, KC_ENTER}, "12.00", KC_ENTER, 0, 0},
    {"fraction is full at its last digit",
     "##.##",
     0,
     0,
     {'.', '1', '2', '3', KC_ENTER},
     " 0.12",
     KC_ENTER,
     0,
     0},
    {"point refused without a fraction", "####", 5, 0, {'.', KC_ENTER}, "   5", KC_ENTER, 1, 0},
    {"currency picture", "$####.##", 12.5, 0, {'3', KC_ENTER}, "  123.50", KC_ENTER, 0, 0},
    {"auto exit once full", "##", 0, FF_AUTO_EXIT, typed("12z"), "12", KC_ENTER, 0, 1},
    {"auto exit in the fraction", "#.##", 0, FF_AUTO_EXIT, {'.', '1', '2', 'z'}, "0.12", KC_ENTER, 0, 1},
    {"a full field with auto exit still takes keys",
     "####",
     1234,
     FF_AUTO_EXIT,
     {KC_BACKSPACE, '5', 'z'},
     "1235",
     KC_ENTER,
     0,
     1},
    {"full with a separator", "##,###", 12345, 0, typed("6\r"), " 12345", KC_ENTER, 1, 0},
    // An int field holds int16_t: a digit that would leave its range is refused.
    {"a digit past 32767 is refused", "##,###", 4000, 0, typed("0\r"), "  4000", KC_ENTER, 1, 0},
    {"32767 is taken", "######", 3276, 0, typed("7\r"), " 32767", KC_ENTER, 0, 0},
    {"32768 is refused", "######", 3276, 0, typed("8\r"), "  3276", KC_ENTER, 1, 0},
    {"-32768 is taken", "-######", 0, 0, typed("-32768\r"), " -32768", KC_ENTER, 0, 0},
    {"-32769 is refused", "-######", 0, 0, typed("-32769\r"), "  -3276", KC_ENTER, 1, 0},
    {"a smaller digit is taken after a refused one", "######", 3276, 0, typed("95\r"), " 32765", KC_ENTER, 1,
     0},
    {"clear on the first digit", "####", 1234, FF_CLEAR_ON_TYPE, typed("5\r"), "   5", KC_ENTER, 0, 0},
    {"a first 0 only clears", "####", 1234, FF_CLEAR_ON_TYPE, typed("07\r"), "   7", KC_ENTER, 0, 0},
    {"clear on the first sign", "-####", 1234, FF_CLEAR_ON_TYPE, {'-', KC_ENTER}, "    -", KC_ENTER, 0, 0},
    {"clear on the first point zeroes the fraction",
     "##.##",
     12.5,
     FF_CLEAR_ON_TYPE,
     {'.', KC_ENTER},
     "12.00",
     KC_ENTER,
     0,
     0},
    {"up ends the entry", "####", 5, 0, {KC_UP}, "   5", KC_UP, 0, 0},
    {"escape ends the fraction", "##.##", 1.2, 0, {'.', '9', KC_ESC}, " 1.29", KC_ESC, 0, 0},
    {"a digit in a filled last place is ignored",
     "##.##",
     1.25,
     0,
     {'.', '9', KC_ENTER},
     " 1.25",
     KC_ENTER,
     0,
     0},
    {"no digits without the access level",
     "####",
     5,
     90,
     {'1', KC_BACKSPACE, '.', KC_ENTER},
     "   5",
     KC_ENTER,
     3,
     0},
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class NumberEditTable : public Editor, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberEditTable, KeysGiveTextAndResult) {
    const NumberCase& c = GetParam();
    const bool is_double = std::strchr(c.picture, '.') != nullptr;
    int_var = static_cast<int16_t>(c.value);
    double_var = c.value;
    Field* field = is_double ? define(&double_var, c.picture, FF_DOUBLE | c.flags)
                             : define(&int_var, c.picture, FF_INT | c.flags);
    keys(c.keys);
    const int bells = memory_bell_count();
    EXPECT_EQ(c.result, edit_numeric(form, field));
    EXPECT_STREQ(c.after, field->text);
    EXPECT_EQ(c.beeps, memory_bell_count() - bells);
    EXPECT_EQ(c.keys_left, key_queue_count);
}

INSTANTIATE_TEST_SUITE_P(Runs, NumberEditTable, ::testing::ValuesIn(number_cases),
                         [](const auto& param_info) { return test_name_of(param_info.param.name); });

TEST_F(Editor, NumberIsShownThroughItsPictureWhileTyped) {
    Field* field = define(&double_var, "$####.##", FF_DOUBLE);
    keys({'4', '2', KC_ESC});
    edit_numeric(form, field);
    EXPECT_EQ("  $42.00", screen_text(ROW, COL, COL + 7));
    EXPECT_EQ(COL + 4, memory_cursor_col()) << "the cursor waits on the units position";
}

TEST_F(Editor, PictureStartingWithPointEditsOnlyTheFraction) {
    std::strcpy(text_var, ".00");
    Field* field = define(text_var, ".##", FF_TEXT);
    ASSERT_TRUE(field->numeric);
    keys({'1', '2', '.', KC_BACKSPACE, KC_BACKSPACE, '4', KC_ENTER});
    EXPECT_EQ(KC_ENTER, edit_numeric(form, field));
    EXPECT_STREQ(".40", field->text) << "the point key stays in the fraction";
}

TEST_F(Editor, FractionOnlyFieldNeedsTheAccessLevelToo) {
    std::strcpy(text_var, ".00");
    Field* field = define(text_var, ".##", FF_TEXT | 90);
    keys({'1', KC_BACKSPACE, KC_ENTER});
    const int bells = memory_bell_count();
    EXPECT_EQ(KC_ENTER, edit_numeric(form, field));
    EXPECT_STREQ(".00", field->text);
    EXPECT_EQ(2, memory_bell_count() - bells);
}

TEST_F(Editor, NumberTextWithoutItsPointHasNoFractionToEdit) {
    // An int shown through a picture with a point keeps a text without one.
    int_var = 5;
    Field* field = define(&int_var, "###.#", FF_INT);
    std::strcpy(field->text, "    5");
    keys({'.', '7', '.', KC_ENTER});
    EXPECT_EQ(KC_ENTER, edit_numeric(form, field));
    EXPECT_STREQ("    5", field->text);
}

TEST_F(Editor, FractionEntryOnItsOwnFillsFromItsLastDigit) {
    char fraction[] = "5 ";
    keys({'7', '9', KC_PGDN});
    EXPECT_EQ(KC_PGDN, edit_fraction(ROW, COL, fraction, "##", 0x07, 0));
    EXPECT_STREQ("57", fraction) << "the blank became a 0 that the 7 took; the 9 found no room";
    EXPECT_EQ("57", screen_text(ROW, COL, COL + 1));
}

TEST(EditorHelpers, CharFits) {
    struct {
        int16_t key;
        int16_t picture;
        int16_t fits;
    } cases[] = {
        {'5', '9', 1}, {'a', '9', 0},  {'a', 'A', 1},
        {'Z', 'a', 1}, {'1', 'A', 0},  {'#', 'X', 1},
        {' ', 'x', 1}, {0x82, 'x', 0}, {0x82, 'X', 0},
        {'5', '#', 0}, {'5', '-', 0},  {'a', 0x141, 1} /* only the low byte of the picture counts */,
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.fits, char_fits(c.key, c.picture)) << c.key << " in " << c.picture;
}

TEST(EditorHelpers, InputSpanAndHasInput) {
    int16_t first, last, cursor;
    input_span("(555) 123-4567", "(999) 999-9999", &first, &last, &cursor);
    EXPECT_EQ(1, first);
    EXPECT_EQ(13, last);
    EXPECT_EQ(1, cursor);
    input_span("ab", "-xx-", &first, &last, &cursor);  // only as far as the text goes
    EXPECT_EQ(1, first);
    EXPECT_EQ(1, last);
    input_span("abc", "---", &first, &last, &cursor);
    EXPECT_EQ(-1, first);
    EXPECT_EQ(-1, last);

    EXPECT_EQ(0, has_input("(   )", "(999)"));
    EXPECT_EQ(1, has_input("( 1 )", "(999)"));
    EXPECT_EQ(0, has_input("x   ", "-999")) << "a literal position holds no input";
}

TEST(EditorHelpers, PushAndPopDigits) {
    char text[] = " 12.5";
    push_digit(text, '3', 3);
    EXPECT_STREQ("123.5", text);
    pop_digit(text, 3);
    EXPECT_STREQ(" 12.5", text);
}

}  // namespace
