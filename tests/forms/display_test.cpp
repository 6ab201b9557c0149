#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "forms/forms.h"
#include "screen/screen.h"
#include "tests/forms/forms_test_support.h"

namespace {

TEST(FormatNumeric, PicturesShapeTheNumber) {
    struct Case {
        const char* picture;
        const char* text;
        const char* shown;
        int16_t full;
    };
    const Case cases[] = {
        {"##,###", "  1234", " 1,234", 0},
        {"#,###", "1234", "1,234", 1},
        {"##,###", "123456", "******", 1},
        {"-#,###", "  -123", "  -123", 0},
        {"$####.##", "   12.50", "  $12.50", 0},
        {"$$$$$.##", "   12.50", "$$$12.50", 0},
        {"***#", "   7", "***7", 0},
        {"**,###", "  12", "****12", 0},
        {"##.##", "12.3", "12.30", 1},
        // a comma only between digits, a sign before the number
        {"##,###", "   123", "   123", 0},
        {"#,###,###", "1234567", "1,234,567", 1},
        {"-###", "  -5", "  -5", 0},
        {"-#,###", " -1234", "-1,234", 1},
        // overflow keeps the fraction and a leading fill character
        {"##.##", "123.45", "**.45", 1},
        {"$$$$$.##", "123456.00", "$****.00", 1},
        {"$####", "12345", "$****", 1},
        // fractions only, and the zeros of an unused fraction
        {".##", ".25", ".25", 1},
        {"###.##", "  0.00", "  0.00", 0},
        {"###.##", "  7", "  7.00", 0},
        {"####", "0012", "0012", 0},
        {"", "", "", 1},
        // the stars of a value the field cannot show cover the whole field
        {"##", "**", "**", 1},
        {"###.##", "******", "******", 1},
        {"$####.##", "********", "********", 1},
        {".##", "***", "***", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + " <- " + c.text);
        char out[NUMERIC_DISPLAY_SIZE];
        std::memset(out, '?', sizeof out);
        EXPECT_EQ(format_numeric(out, c.text, c.picture), c.full);
        EXPECT_STREQ(out, c.shown);
    }
}

TEST(FormatNumeric, FractionOfATextWithoutPicturePointIsNotShown) {
    char out[NUMERIC_DISPLAY_SIZE];
    format_numeric(out, "  12.5", "####");
    EXPECT_EQ(std::strlen(out), 4u);
}

TEST(FormatNumeric, TextLongerThanAnyShortIndexIsFormatted) {
    // A 16-bit index wrapped here and read before the text.
    for (size_t length : {size_t(32768), size_t(40000), size_t(65537)}) {
        SCOPED_TRACE(length);
        std::string digits(length, '7');
        char out[NUMERIC_DISPLAY_SIZE];
        EXPECT_EQ(format_numeric(out, digits.c_str(), "##,###"), 1);
        EXPECT_STREQ(out, "******");
        std::string number = std::string(length, ' ') + "12.5";
        EXPECT_EQ(format_numeric(out, number.c_str(), "###.##"), 0);
        EXPECT_STREQ(out, " 12.50");
    }
}

TEST(SplitNumeric, FindsThePointsAndDropsAMinusThePictureDoesNotAllow) {
    struct Case {
        const char* text;
        const char* picture;
        const char* after;
        int16_t has_point, text_point, picture_point, sign_allowed;
    };
    const Case cases[] = {
        {"  -12", "#####", "   12", 0, 5, 5, 0}, {"  -12", "-####", "  -12", 0, 5, 5, 1},
        {" 12.5", "##.##", " 12.5", 1, 3, 2, 0}, {"   12", "###.#", "   12", 1, 5, 3, 0},
        {"-1-2", "####", " 1-2", 0, 4, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        char text[16];
        std::strcpy(text, c.text);
        int16_t text_point = -9, picture_point = -9, sign_allowed = -9;
        EXPECT_EQ(split_numeric(text, c.picture, &text_point, &picture_point, &sign_allowed), c.has_point);
        EXPECT_STREQ(text, c.after);
        EXPECT_EQ(text_point, c.text_point);
        EXPECT_EQ(picture_point, c.picture_point);
        EXPECT_EQ(sign_allowed, c.sign_allowed);
    }
}

TEST(AccessRule, TensDigitEditsUnitsDigitShows) {
    struct Case {
        int16_t level, current, mode, allowed;
    };
    const Case cases[] = {
        {0, 0, ACCESS_EDIT, 1},
        {0, 0, ACCESS_SHOW, 1},
        {10, 0, ACCESS_EDIT, 0},
        {10, 0, ACCESS_SHOW, 1},
        {1, 0, ACCESS_EDIT, 1},
        {1, 0, ACCESS_SHOW, 0},
        {35, 42, ACCESS_EDIT, 1},
        {35, 42, ACCESS_SHOW, 0},
        {42, 35, ACCESS_EDIT, 0},
        {42, 35, ACCESS_SHOW, 1},
        {127, 99, ACCESS_EDIT, 0},
        {0, 0, 0, 0},
        {0, 0, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.level << " at " << c.current << " mode " << c.mode);
        access_level = c.current;
        EXPECT_EQ(access_allows(c.level, c.mode), c.allowed);
    }
    access_level = 0;
}

TEST(PictureCharacters, InputPositionsAndBlanks) {
    for (char c : std::string("#9AXax")) EXPECT_EQ(is_input_char(c), c);
    for (char c : std::string("(-.,$* :zB8")) EXPECT_EQ(is_input_char(c), 0) << c;
    EXPECT_EQ(is_input_char(0x100 + 'X'), 'X');
    EXPECT_EQ(is_input_char(0), 0);

    EXPECT_EQ(is_blank(""), 1);
    EXPECT_EQ(is_blank("   "), 1);
    EXPECT_EQ(is_blank("  0 "), 0);
}

// A field drawn by hand, its texts in buffers the test owns.
class FieldDisplay : public FormsLibraryTest {
protected:
    void SetUp() override {
        FormsLibraryTest::SetUp();
        paint_pattern();
        last_error = 0;
    }
    Field make(const char* text, const char* picture, int16_t row, int16_t col, int16_t width = 99) {
        std::strcpy(text_buffer, text);
        std::strcpy(picture_buffer, picture);
        Field f{};
        f.magic = FIELD_MAGIC;
        f.text = text_buffer;
        f.picture = f.work_picture = picture_buffer;
        f.numeric = has_digit_slots(picture_buffer);
        f.display_width = width;
        f.row = row;
        f.col = col;
        return f;
    }
    static std::string attrs(int row, int left, int right) {
        std::string a;
        for (int c = left; c <= right; ++c) a += char(memory_attr_at(row, c));
        return a;
    }
    char text_buffer[64];
    char picture_buffer[64];
};

TEST_F(FieldDisplay, TextFieldTakesThePictureLiteralsIntoItsText) {
    Field f = make("              ", "(999) 999-9999", 4, 10, 14);
    EXPECT_EQ(show_field(&f, 0, 0x70, 0), 0);
    EXPECT_STREQ(f.text, "(   )    -    ");
    EXPECT_EQ(screen_text(4, 10, 23), "(   )    -    ");
    EXPECT_EQ(attrs(4, 10, 23), std::string(14, '\x70'));
    EXPECT_EQ(memory_char_at(4, 24), 'a' + 4);
    EXPECT_EQ(memory_cursor_row(), 4);
    EXPECT_EQ(memory_cursor_col(), 10);

    std::strcpy(f.text, "_555_ 123_4567");
    show_field(&f, 0, 7, 0);
    EXPECT_STREQ(f.text, "(555) 123-4567");
    EXPECT_EQ(screen_text(4, 10, 23), "(555) 123-4567");
}

TEST_F(FieldDisplay, TextFieldShowsOnlyItsWidthFromTheStartOffset) {
    Field f = make("ABCDEFGHIJ", "XXXXXXXXXX", 2, 0, 4);
    show_field(&f, 0, 7, 0);
    EXPECT_EQ(screen_text(2, 0, 4), "ABCDc");
    show_field(&f, 0, 7, 3);
    EXPECT_EQ(screen_text(2, 0, 4), "DEFGc");
    // The visible stretch runs out with the text; the rest is what the
    // first pass left.
    show_field(&f, 0, 7, 8);
    EXPECT_EQ(screen_text(2, 0, 4), "IJCDc");
}

TEST_F(FieldDisplay, FieldShownWhenEitherAccessDigitAllows) {
    struct Case {
        uint16_t digits;
        int16_t level;
        bool drawn;
    };
    const Case cases[] = {{0, 0, true},   {10, 0, true},   {1, 0, true},
                          {11, 0, false}, {55, 44, false}, {55, 50, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits);
        paint_pattern();
        access_level = c.level;
        last_error = 0;
        Field f = make("YES", "XXX", 0, 0, 3);
        f.flags = uint16_t(FF_TEXT | c.digits);
        EXPECT_EQ(show_field(&f, 0, 7, 0), 0);
        EXPECT_EQ(memory_char_at(0, 0) == 'Y', c.drawn);
        EXPECT_EQ(last_error, c.drawn ? 0 : FORM_ERR_NO_ACCESS);
    }
}

TEST_F(FieldDisplay, NumericFieldShowsItsTextThroughThePicture) {
    struct Case {
        const char* text;
        const char* picture;
        const char* text_after;
        const char* shown;
    };
    const Case cases[] = {
        {"      ", "###.##", "  0.00", "  0.00"},     {"    ", "####", "   0", "   0"},
        {"  -12", "#####", "   12", "   12"},         {"  -12", "-####", "  -12", "  -12"},
        {"  12.5 ", "####.##", "  12.50", "  12.50"}, {"  12.  ", "####.##", "  12.00", "  12.00"},
        {"    .  ", "####.##", "   0.00", "   0.00"}, {"123456", "##,###", "123456", "******"},
        {" 123.45", "##.##", " 123.45", "**.45"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + " <- '" + c.text + "'");
        Field f = make(c.text, c.picture, 6, 20);
        show_field(&f, 0, 0x1F, 0);
        EXPECT_STREQ(f.text, c.text_after);
        EXPECT_EQ(screen_text(6, 20, 20 + int(std::strlen(c.shown)) - 1), c.shown);
        EXPECT_EQ(memory_attr_at(6, 20), 0x1F);
    }
}

TEST_F(FieldDisplay, FieldInAWindowIsDrawnInsideItsBorder) {
    start_windows(1);
    const int16_t w = create_window(5, 10, 12, 50, nullptr);
    ASSERT_GT(w, 0);
    Field text = make("ABC", "XXX", 2, 3, 3);
    text.window = w;
    show_field(&text, w, 0x1F, 0);
    EXPECT_EQ(screen_text(8, 14, 16), "ABC");
    EXPECT_EQ(memory_attr_at(8, 14), 0x1F);
    EXPECT_EQ(memory_attr_at(8, 16), 0x1F);

    char number[] = "  42";
    char picture[] = "$###";
    Field money = make("", "", 4, 1);
    money.text = number;
    money.picture = money.work_picture = picture;
    money.numeric = 1;
    show_field(&money, w, 0x70, 0);
    EXPECT_EQ(screen_text(10, 12, 15), " $42");
    EXPECT_EQ(memory_attr_at(10, 13), 0x70);
}

TEST_F(FieldDisplay, ShowingTextLeavesTheCursorWhereItWas) {
    set_cursor(20, 70);
    show_field_text(0, 3, 5, "HELLO", 1, 3, 0x70);
    EXPECT_EQ(screen_text(3, 5, 7), "ELL");
    EXPECT_EQ(memory_char_at(3, 8), 'a' + 3);
    EXPECT_EQ(screen_row, 20);
    EXPECT_EQ(screen_col, 70);
    EXPECT_EQ(cursor_tracking, 1);

    start_windows(1);
    const int16_t w = create_window(0, 0, 10, 40, nullptr);
    set_window_cursor(w, 7, 9);
    show_field_text(w, 1, 1, "XY", 0, 10, 0x1F);
    EXPECT_EQ(screen_text(2, 2, 3), "XY");
    EXPECT_EQ(get_window_record(w)->cursor_row, 7);
    EXPECT_EQ(get_window_record(w)->cursor_col, 9);
}

TEST_F(FieldDisplay, ShowNumericPrintsAtTheCurrentPosition) {
    EXPECT_EQ(show_numeric(1, 2, "1234", "#,###", 0x70), 1);
    EXPECT_EQ(screen_text(1, 2, 6), "1,234");
    EXPECT_EQ(show_numeric(1, 2, "  12", "$###", 0x70), 0);
    EXPECT_EQ(screen_text(1, 2, 5), " $12");
}

}  // namespace
