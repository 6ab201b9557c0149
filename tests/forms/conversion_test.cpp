#include <gtest/gtest.h>
#include <clocale>
#include <cstring>
#include <limits>
#include <string>
#include "forms/forms.h"
#include "screen/screen.h"

namespace {

std::string blanks(int n) { return std::string(n, ' '); }

class Conversion : public ::testing::Test {
protected:
    void TearDown() override {
        decimal_point = '.';
        last_error = 0;
    }
};

// A field made the way a definer makes it, without drawing it.
struct PreparedField {
    Field field{};
    PreparedField(void* variable, const char* picture, uint16_t flags, int16_t width_limit = -1) {
        field.magic = FIELD_MAGIC;
        field.variable = variable;
        field.picture = picture;
        field.flags = flags;
        field.width_limit = width_limit;
        result = (flags & FF_TEXT) ? prepare_text_field(&field) : prepare_number_field(&field);
    }
    ~PreparedField() {
        if (field.work_picture != field.picture) lib_free(const_cast<char*>(field.work_picture));
        lib_free(field.text);
    }
    int16_t result;
};

TEST_F(Conversion, TextFieldTakesTheVariableAndTheShorterWidth) {
    struct Case {
        const char* value;
        const char* picture;
        int16_t width_limit;
        int16_t width;
        const char* work_picture;
    };
    const std::string name = "C:\\QMODEM\\DOWNLOAD" + blanks(21);
    const std::string forty_x(39, 'X');
    const Case cases[] = {
        {name.c_str(), forty_x.c_str(), -1, 39, forty_x.c_str()},
        {"M", "A", -1, 1, "A"},
        {"", "A", -1, 0, "A"},
        {"0123456789", nullptr, 4, 4, "xxxxxxxxxx"},
        {"abcdef", "XXX", -1, 3, "XXX"},
        {"abc", "", -1, 3, "xxx"},
        {"12:30:00", "99:99:99", -1, 8, "99:99:99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        std::string variable = c.value;
        PreparedField f(&variable[0], c.picture, FF_TEXT, c.width_limit);
        ASSERT_EQ(f.result, 0);
        EXPECT_STREQ(f.field.text, c.value);
        EXPECT_NE(f.field.text, variable.c_str());
        EXPECT_STREQ(f.field.work_picture, c.work_picture);
        EXPECT_EQ(f.field.display_width, c.width);
        EXPECT_EQ(f.field.numeric, 0);
    }
}

TEST_F(Conversion, TextFieldWithDigitSlotsIsNumeric) {
    char variable[] = "  12";
    PreparedField f(variable, "##.#", FF_TEXT);
    EXPECT_EQ(f.field.numeric, 1);
}

TEST_F(Conversion, IntegersAreRightJustifiedInTheirPicture) {
    struct Case {
        int16_t value;
        const char* picture;
        std::string text;
    };
    const Case cases[] = {
        {42, "###", " 42"},         {42, nullptr, blanks(4) + "42"},
        {42, "", blanks(4) + "42"}, {1000, "##", "**"},
        {-17, "-####", "  -17"},    {-32768, "-#####", "-32768"},
        {-5, nullptr, "******"},    {-5, "####", "****"},
        {0, "####", "   0"},        {7, "#,###", "    7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int16_t variable = c.value;
        PreparedField f(&variable, c.picture, FF_INT);
        ASSERT_EQ(f.result, 0);
        EXPECT_EQ(f.field.text, c.text);
        EXPECT_EQ(f.field.display_width, 99);
        EXPECT_EQ(f.field.numeric, 1);
    }
}

TEST_F(Conversion, DoublesAreCutToThePictureDecimalsNeverRounded) {
    struct Case {
        double value;
        const char* picture;
        std::string text;
    };
    const Case cases[] = {
        {3.14159, "###.##", "  3.14"},
        {2.999999999, "###.##", "  2.99"},
        {3.75, nullptr, blanks(19) + "3"},
        {-1.5, "-##.#", " -1.5"},
        {-0.25, "-#.##", "-0.25"},
        {12345.0, "##.##", "*****"},
        // no '-' in the picture: the display could not show the sign
        {-1.5, "###.#", "*****"},
        {-3.75, nullptr, std::string(20, '*')},
        // a 0 before the point goes where the picture has no room for it
        {0.5, ".##", ".50"},
        {0.0, ".##", ".00"},
        {-0.25, "-.##", "-.25"},
        {1.5, ".##", "***"},
        {0.5, "#.##", "0.50"},
        {std::numeric_limits<double>::quiet_NaN(), "###.##", "******"},
        {std::numeric_limits<double>::infinity(), nullptr, std::string(20, '*')},
        {-std::numeric_limits<double>::infinity(), "-####", "*****"},
        {1e60, "#####", "*****"},
        {-1e300, nullptr, std::string(20, '*')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double variable = c.value;
        PreparedField f(&variable, c.picture, FF_DOUBLE);
        ASSERT_EQ(f.result, 0);
        EXPECT_EQ(f.field.text, c.text);
    }
}

TEST_F(Conversion, HugeDoubleNeverOverrunsTheWorkBufferAndShowsStars) {
    const std::string wide(70, '#');
    for (double value : {1e54, -1e100, 1.7e308}) {
        double variable = value;
        PreparedField f(&variable, wide.c_str(), FF_DOUBLE);
        ASSERT_EQ(f.result, 0);
        EXPECT_EQ(f.field.text, std::string(70, '*'));
    }
    // 53 digits and nine decimals fill the 63 characters exactly.
    double fits = 1e53;
    PreparedField f(&fits, wide.c_str(), FF_DOUBLE);
    EXPECT_EQ(f.field.text, blanks(17) + "99999999999999999322094867436162797646170844194406400");
}

TEST_F(Conversion, LibraryMadePictureIsOwnedByTheField) {
    int16_t variable = 5;
    PreparedField empty(&variable, "", FF_INT);
    EXPECT_STREQ(empty.field.work_picture, "######");
    EXPECT_NE(empty.field.work_picture, empty.field.picture);
    double real = 1;
    PreparedField none(&real, nullptr, FF_DOUBLE);
    EXPECT_EQ(std::string(none.field.work_picture), std::string(20, '#'));
}

TEST_F(Conversion, FieldOfNoKnownKindNeedsAPicture) {
    int16_t variable = 5;
    last_error = 55;
    PreparedField without(&variable, nullptr, 0);
    EXPECT_EQ(without.result, -1);
    EXPECT_EQ(without.field.text, nullptr);
    EXPECT_EQ(last_error, 55);

    PreparedField with(&variable, "###", 0);
    ASSERT_EQ(with.result, 0);
    EXPECT_STREQ(with.field.text, "   ");
}

TEST_F(Conversion, JustifyCutsTheFractionAndDropsTrailingBlanks) {
    struct Case {
        const char* number;
        int16_t decimals;
        const char* text;
    };
    const Case cases[] = {
        {"12.3456", 2, " 12.34"}, {"12.3456", 0, "    12"}, {"12.3456", -1, "    12"}, {"12.3", 4, "  12.3"},
        {"42   ", 0, "    42"},   {"1234567", 0, "******"}, {"", 0, "      "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        char number[NUMBER_WORK_SIZE];
        std::strcpy(number, c.number);
        char text[] = "xxxxxx";
        EXPECT_EQ(justify_number(text, number, c.decimals), text);
        EXPECT_STREQ(text, c.text);
    }
}

TEST_F(Conversion, ScanningIntegers) {
    struct Case {
        const char* text;
        int16_t stored;
    };
    const int16_t unchanged = 99;
    const Case cases[] = {
        {"  -17", -17},        {"     ", unchanged},       {"", unchanged},
        {"12:30", 12},         {"x12", unchanged},         {"  +5", 5},
        {"32767", 32767},      {"-32768", -32768},         {"32768", unchanged},
        {"-40000", unchanged}, {"99999999999", unchanged}, {"**", unchanged},
        {"- 5", unchanged},    {"+-5", unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int16_t variable = unchanged;
        EXPECT_EQ(scan_number(c.text, &variable, FF_INT), 0);
        EXPECT_EQ(variable, c.stored);
    }
}

TEST_F(Conversion, ScanningDoubles) {
    struct Case {
        const char* text;
        double stored;
    };
    const double unchanged = 99.5;
    const Case cases[] = {
        {"  3.14", 3.14},      {"  -2.50", -2.5},       {" +.5", 0.5},         {"12.5xyz", 12.5},
        {"      ", unchanged}, {"abc", unchanged},      {"***.**", unchanged}, {" nan5", unchanged},
        {"-inf", unchanged},   {"infinity", unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double variable = unchanged;
        EXPECT_EQ(scan_number(c.text, &variable, FF_DOUBLE), 0);
        EXPECT_DOUBLE_EQ(variable, c.stored);
    }
    double variable = unchanged;
    EXPECT_EQ(scan_number("3", &variable, FF_TEXT), -1);
    EXPECT_EQ(variable, unchanged);
}

TEST_F(Conversion, IntFlagIsTestedBeforeDouble) {
    int16_t variable = 0;
    EXPECT_EQ(scan_number("12.75", &variable, FF_INT | FF_DOUBLE), 0);
    EXPECT_EQ(variable, 12);
}

TEST_F(Conversion, StoringCopiesEveryEditTextBack) {
    Form* form = new_form(nullptr);
    ASSERT_NE(form, nullptr);
    char name[] = "LISTMULE.SCR   ";
    int16_t count = 3;
    double rate = 1.0;
    PreparedField text(name, nullptr, FF_TEXT);
    PreparedField whole(&count, "####", FF_INT);
    PreparedField real(&rate, "##.##", FF_DOUBLE);
    form->first_field = &text.field;
    text.field.next = &whole.field;
    whole.field.next = &real.field;
    form->last_field = &real.field;

    std::memcpy(text.field.text, "NEW.SCR", 7);
    std::strcpy(whole.field.text, " -12");
    std::strcpy(real.field.text, " 2.25");
    store_form_values(form);
    EXPECT_STREQ(name, "NEW.SCRE.SCR   ");
    EXPECT_EQ(count, -12);
    EXPECT_DOUBLE_EQ(rate, 2.25);

    std::strcpy(whole.field.text, "    ");
    store_form_values(form);
    EXPECT_EQ(count, -12);
    lib_free(form);
}

TEST_F(Conversion, FieldWhoseTextIsNotItsValueKeepsItsVariable) {
    struct Case {
        double value;
        const char* picture;
        int16_t keeps;
    };
    const Case cases[] = {
        {3.14, "###.##", 0},         {0.1, "#.#", 0},    {1e19, nullptr, 0}, {3.14159, "###.##", 1},  // cut
        {1.0 / 3, "#.#########", 1}, {3.75, nullptr, 1},  // no decimals in the made picture
        {1e20, nullptr, 1},                               // stars
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        double variable = c.value;
        PreparedField f(&variable, c.picture, FF_DOUBLE);
        EXPECT_EQ(f.field.keeps_variable, c.keeps);
    }
    int16_t fits = 42, too_wide = 1000;
    EXPECT_EQ(PreparedField(&fits, "###", FF_INT).field.keeps_variable, 0);
    EXPECT_EQ(PreparedField(&too_wide, "##", FF_INT).field.keeps_variable, 1);
    char name[] = "A";
    EXPECT_EQ(PreparedField(name, nullptr, FF_TEXT).field.keeps_variable, 0);

    Form* form = new_form(nullptr);
    ASSERT_NE(form, nullptr);
    double rate = 3.14159;
    PreparedField real(&rate, "###.##", FF_DOUBLE);
    form->first_field = form->last_field = &real.field;
    store_form_values(form);
    EXPECT_EQ(rate, 3.14159);
    real.field.keeps_variable = 0;  // as an edit leaves it
    store_form_values(form);
    EXPECT_EQ(rate, 3.14);
    lib_free(form);
}

TEST_F(Conversion, StoringRefusesWhatIsNotAForm) {
    Form form{};
    form.magic = 901;
    store_form_values(&form);
    EXPECT_EQ(last_error, FORM_ERR_NOT_RECORD);
}

TEST_F(Conversion, LibraryDecimalPointIsUsedBothWays) {
    decimal_point = ',';
    double variable = 3.14159;
    PreparedField f(&variable, "###,##", FF_DOUBLE);
    EXPECT_STREQ(f.field.text, "  3,14");
    double read = 0;
    scan_number("  2,75", &read, FF_DOUBLE);
    EXPECT_DOUBLE_EQ(read, 2.75);
    scan_number("  4.5", &read, FF_DOUBLE);
    EXPECT_DOUBLE_EQ(read, 4.0);
}

TEST_F(Conversion, NumbersIgnoreALocaleWithADecimalComma) {
    const char* const names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE", "fr_FR"};
    const char* chosen = nullptr;
    for (const char* name : names)
        if (std::setlocale(LC_ALL, name) != nullptr &&
            std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
            chosen = name;
            break;
        }
    if (chosen == nullptr) {
        std::setlocale(LC_ALL, "C");
        GTEST_SKIP() << "no locale with a decimal comma is installed (e.g. generate de_DE.UTF-8)";
    }
    double variable = 3.14159;
    PreparedField f(&variable, "###.##", FF_DOUBLE);
    double read = 0;
    scan_number("  2.75", &read, FF_DOUBLE);
    std::setlocale(LC_ALL, "C");
    EXPECT_STREQ(f.field.text, "  3.14") << chosen;
    EXPECT_DOUBLE_EQ(read, 2.75) << chosen;
}

TEST_F(Conversion, StringHelpers) {
    char search[21];
    fill_blanks(search, 21);
    EXPECT_EQ(std::string(search), blanks(20));
    char one[1];
    fill_blanks(one, 1);
    EXPECT_STREQ(one, "");

    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"\\DOWNLOAD   ", "\\DOWNLOAD"}, {"    ", ""}, {"", ""}, {" a b ", " a b"}, {"a\t ", "a\t"},
    };
    for (const Case& c : cases) {
        char s[16];
        std::strcpy(s, c.in);
        EXPECT_EQ(trim_trailing_blanks(s), s);
        EXPECT_STREQ(s, c.out);
    }

    char* x = make_picture("abc", 0);
    char* hash = make_picture("abcd", '#');
    char* none = make_picture("", 'X');
    EXPECT_STREQ(x, "xxx");
    EXPECT_STREQ(hash, "####");
    EXPECT_STREQ(none, "");
    lib_free(x);
    lib_free(hash);
    lib_free(none);

    EXPECT_EQ(has_digit_slots("$##.##"), 1);
    EXPECT_EQ(has_digit_slots("99:99"), 0);
    EXPECT_EQ(has_digit_slots(""), 0);
}

}  // namespace
