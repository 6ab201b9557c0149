#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "tests/forms/forms_test_support.h"

namespace {

std::vector<Field*> fields_of(const Form* form) {
    std::vector<Field*> fields;
    for (Field* f = form->first_field; f != nullptr; f = f->next) fields.push_back(f);
    return fields;
}

// Definitions on a fresh library over a patterned screen; the default form
// and its fields are given back afterwards.
class Definition : public FormsLibraryTest {
protected:
    void SetUp() override {
        FormsLibraryTest::SetUp();
        paint_pattern();
        before = screen_snapshot();
        last_error = 0;
    }
    std::vector<uint8_t> before;
};

TEST_F(Definition, FirstDefinitionMakesTheDefaultFormLaterOnesAddToIt) {
    char a[] = "A";
    char b[] = "B";
    ASSERT_EQ(default_form, nullptr);
    ASSERT_EQ(define_field(1, 1, a, "A"), 0);
    Form* form = default_form;
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->magic, FORM_MAGIC);
    EXPECT_STREQ(form->name, "");
    ASSERT_EQ(define_field(2, 1, b, "A"), 0);
    EXPECT_EQ(default_form, form);
    const std::vector<Field*> fields = fields_of(form);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(form->last_field, fields[1]);
    EXPECT_EQ(fields[0]->variable, a);
    EXPECT_EQ(fields[1]->magic, FIELD_MAGIC);

    // What read_fields does once the form is read.
    ASSERT_EQ(release_fields(form), 0);
    ASSERT_EQ(define_field(3, 1, a, "A"), 0);
    EXPECT_EQ(default_form, form);
    EXPECT_EQ(fields_of(form).size(), 1u);
    EXPECT_EQ(form->first_field, form->last_field);
}

TEST_F(Definition, LabelledFieldFollowsItsLabelOnTheScreen) {
    char start_mode[] = "M";
    const char* label = "Execute Script <A>utomatically or <M>anually ? ";
    ASSERT_EQ(define_labelled_field(15, 2, label, start_mode, "A"), 0);
    EXPECT_EQ(screen_text(15, 2, 48), label);
    EXPECT_EQ(memory_char_at(15, 49), 'M');
    EXPECT_EQ(memory_attr_at(15, 49), 7);
    EXPECT_EQ(memory_char_at(15, 50), 'a' + 15);
    const Field* f = default_form->first_field;
    EXPECT_EQ(f->row, 15);
    EXPECT_EQ(f->col, 49);
    EXPECT_EQ(f->window, 0);
    EXPECT_EQ(f->display_width, 1);
    EXPECT_EQ(f->inactive_attr, 7);
    EXPECT_EQ(f->active_attr, 0x70);
}

TEST_F(Definition, FieldInAWindowTakesTheWindowsSchemeAndPlace) {
    start_windows(1);
    const int16_t w = create_window(0, 0, 23, 79, "Settings");
    ASSERT_GT(w, 0);
    char direction[] = "D";
    const char* label = "Generate <U>pload or <D>ownload script ? ";
    ASSERT_EQ(define_labelled_field(1, 2, label, direction, "A"), 0);
    const Field* f = default_form->first_field;
    EXPECT_EQ(f->window, w);
    EXPECT_EQ(f->col, 43);
    EXPECT_EQ(f->inactive_attr, get_window_record(w)->inactive_field_attr);
    EXPECT_EQ(f->active_attr, get_window_record(w)->active_field_attr);
    EXPECT_EQ(screen_text(2, 3, 3 + 40), label);
    EXPECT_EQ(memory_char_at(2, 44), 'D');
    EXPECT_EQ(memory_attr_at(2, 44), get_window_record(w)->inactive_field_attr);
}

TEST_F(Definition, GivenAttributesWindowAndWidthAreKept) {
    char name[] = "ABCDEFGHIJ";
    ChoiceItem* list = build_choice_list(protocol_list);
    ASSERT_EQ(define_field_ex(4, 5, name, nullptr, nullptr, "msg", nullptr, 0x4E, 0x17, 4,
                              FF_TEXT | FF_AUTO_EXIT, list),
              0);
    const Field* f = default_form->first_field;
    EXPECT_EQ(f->active_attr, 0x4E);
    EXPECT_EQ(f->inactive_attr, 0x17);
    EXPECT_EQ(f->width_limit, 4);
    EXPECT_EQ(f->display_width, 4);
    EXPECT_EQ(f->flags, FF_TEXT | FF_AUTO_EXIT);
    EXPECT_EQ(f->choices, list);
    EXPECT_STREQ(f->message, "msg");
    EXPECT_EQ(screen_text(4, 5, 9), "ABCDe");
    EXPECT_EQ(memory_attr_at(4, 8), 0x17);
    free_choice_list(list);
}

TEST_F(Definition, ChoiceFieldShowsItsCode) {
    char protocol[] = "Z";
    ChoiceItem* list = build_choice_list(protocol_list);
    ASSERT_EQ(define_choice_field(9, 22, protocol, "A", USE_DEFAULT, 0x0A00, list), 0);
    const Field* f = default_form->first_field;
    EXPECT_EQ(f->flags, FF_TEXT | FF_CHOICE_ONLY);
    EXPECT_EQ(f->choices, list);
    EXPECT_EQ(f->display_width, 1);
    EXPECT_EQ(memory_char_at(9, 22), 'Z');
    free_choice_list(list);
}

TEST_F(Definition, NumericFieldIsShownFormatted) {
    int16_t count = 1234;
    double rate = 2.5;
    ASSERT_EQ(define_field_ex(3, 0, &count, "##,###", nullptr, nullptr, nullptr, USE_DEFAULT, USE_DEFAULT,
                              USE_DEFAULT, FF_INT, nullptr),
              0);
    ASSERT_EQ(define_field_ex(4, 0, &rate, "$###.##", nullptr, nullptr, nullptr, USE_DEFAULT, USE_DEFAULT,
                              USE_DEFAULT, FF_DOUBLE, nullptr),
              0);
    EXPECT_EQ(screen_text(3, 0, 5), " 1,234");
    EXPECT_EQ(screen_text(4, 0, 6), "  $2.50");
    EXPECT_STREQ(default_form->last_field->text, "   2.50");
}

TEST_F(Definition, FieldHereSitsAtTheCursor) {
    char a[] = "QQ";
    print_at(7, 3, "Name: ");
    ASSERT_EQ(define_field_here(a, "XX"), 0);
    EXPECT_EQ(default_form->first_field->row, 7);
    EXPECT_EQ(default_form->first_field->col, 9);
    EXPECT_EQ(screen_text(7, 9, 10), "QQ");

    start_windows(1);
    const int16_t w = create_window(10, 10, 20, 60, nullptr);
    char b[] = "R";
    print_at(2, 4, "Go ");
    ASSERT_EQ(define_field_here(b, "A"), 0);
    const Field* f = default_form->last_field;
    EXPECT_EQ(f->window, w);
    EXPECT_EQ(f->row, 2);
    EXPECT_EQ(f->col, 7);
    EXPECT_EQ(memory_char_at(13, 18), 'R');
}

TEST_F(Definition, FormWithAWrongMagicIsRefused) {
    Form bad{};
    bad.magic = 903;
    char a[] = "A";
    EXPECT_EQ(define_form_field(&bad, 0, 1, 1, a, "A", nullptr, nullptr, nullptr, 7, 7), -1);
    EXPECT_EQ(last_error, FORM_ERR_NOT_RECORD);
    EXPECT_EQ(bad.first_field, nullptr);
    EXPECT_EQ(screen_snapshot(), before);
    EXPECT_EQ(default_form, nullptr);
}

TEST_F(Definition, FailedPreparationLeavesTheFormAsItWas) {
    Form* form = new_form("mine");
    char a[] = "A";
    int16_t n = 3;
    ASSERT_EQ(define_form_field_ex(form, 0, 1, 1, a, "A", nullptr, nullptr, nullptr, 7, 7, -1, FF_TEXT,
                                   nullptr, nullptr, nullptr),
              0);
    const Field* first = form->first_field;
    const std::vector<uint8_t> shown = screen_snapshot();
    last_error = 0;
    // Neither text, int nor double, and no picture: no edit text can be made.
    EXPECT_EQ(define_form_field_ex(form, 0, 2, 1, &n, nullptr, nullptr, nullptr, nullptr, 7, 7, -1, 0,
                                   nullptr, nullptr, nullptr),
              -1);
    EXPECT_EQ(form->first_field, first);
    EXPECT_EQ(form->last_field, first);
    EXPECT_EQ(first->next, nullptr);
    EXPECT_EQ(screen_snapshot(), shown);
    EXPECT_EQ(release_fields(form), 0);
    lib_free(form);
}

TEST_F(Definition, FormNameIsCutTo31Characters) {
    const std::string forty(40, 'n');
    Form* named = new_form(forty.c_str());
    Form* unnamed = new_form(nullptr);
    EXPECT_EQ(std::string(named->name), forty.substr(0, 31));
    EXPECT_STREQ(unnamed->name, "");
    EXPECT_EQ(named->first_field, nullptr);
    EXPECT_EQ(unnamed->magic, FORM_MAGIC);
    lib_free(named);
    lib_free(unnamed);
    Field* f = new_field();
    EXPECT_EQ(f->magic, FIELD_MAGIC);
    EXPECT_EQ(f->text, nullptr);
    lib_free(f);
}

// Choice lists, each item kept and freed on its own, since unlinking takes
// items out of their list.
class ChoiceList : public ::testing::Test {
protected:
    void TearDown() override {
        for (ChoiceItem* item : made) lib_free(item);
        last_error = 0;
    }
    ChoiceItem* keep(ChoiceItem* first) {
        for (ChoiceItem* item = first; item != nullptr; item = item->next) made.push_back(item);
        return first;
    }
    std::vector<ChoiceItem*> made;
};

TEST_F(ChoiceList, ProtocolArrayGivesHeaderThenTheProtocols) {
    last_error = 99;
    ChoiceItem* first = keep(build_choice_list(protocol_list));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(last_error, FORM_OK);
    EXPECT_EQ(first->name, protocol_list[0]);
    EXPECT_STREQ(first->code, "");
    EXPECT_EQ(first->prev, nullptr);
    ASSERT_NE(first->next, nullptr);
    EXPECT_STREQ(first->next->name, "ASCII");
    EXPECT_STREQ(first->next->code, "A");
    ASSERT_EQ(made.size(), 11u);
    for (size_t i = 1; i < made.size(); ++i) {
        EXPECT_EQ(made[i]->magic, CHOICE_ITEM_MAGIC);
        EXPECT_EQ(made[i]->prev, made[i - 1]);
        EXPECT_EQ(made[i]->name, protocol_list[2 * i]);
        EXPECT_EQ(made[i]->code, protocol_list[2 * i + 1]);
    }
    EXPECT_STREQ(made.back()->code, "K");
}

TEST_F(ChoiceList, EmptyArrayGivesNoList) {
    const char* const empty[] = {nullptr};
    last_error = 99;
    EXPECT_EQ(build_choice_list(empty), nullptr);
    EXPECT_EQ(last_error, FORM_OK);
    last_error = 99;
    EXPECT_EQ(build_plain_choice_list(nullptr), nullptr);
    EXPECT_EQ(last_error, FORM_OK);
}

TEST_F(ChoiceList, PlainArrayUsesEachStringAsNameAndCode) {
    const char* const sizes[] = {"5 5 3 Size", "Small", "Large", nullptr};
    ChoiceItem* first = keep(build_plain_choice_list(sizes));
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(first->name, sizes[0]);
    EXPECT_EQ(made[2]->name, sizes[2]);
    EXPECT_EQ(made[2]->code, sizes[2]);
}

TEST_F(ChoiceList, AppendGoesToTheEndFromAnyItem) {
    ChoiceItem* first = keep(build_choice_list(protocol_list));
    ChoiceItem* extra = append_choice(made[4], "Sealink", "S");
    made.push_back(extra);
    EXPECT_EQ(made[10]->next, extra);
    EXPECT_EQ(extra->prev, made[10]);
    EXPECT_EQ(extra->next, nullptr);
    EXPECT_EQ(find_choice(first, nullptr, "S"), extra);
    ChoiceItem* alone = append_choice(nullptr, "n", "c");
    made.push_back(alone);
    EXPECT_EQ(alone->prev, nullptr);
    EXPECT_EQ(alone->magic, CHOICE_ITEM_MAGIC);
}

TEST_F(ChoiceList, FindComparesWhatIsGiven) {
    ChoiceItem* first = keep(build_choice_list(protocol_list));
    struct Case {
        const char* name;
        const char* code;
        int expected;  // index into the list, -1 for none
    };
    const Case cases[] = {
        {"Ymodem Batch", nullptr, 8},
        {nullptr, "Z", 9},
        {"ASCII", "A", 1},
        {"ASCII", "X", -1},
        {"", "C", 3},
        {nullptr, nullptr, 0},
        {"ascii", nullptr, -1},
        {"Zmodem", nullptr, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.name ? c.name : "null") << "/" << (c.code ? c.code : "null"));
        last_error = 0;
        ChoiceItem* found = find_choice(first, c.name, c.code);
        EXPECT_EQ(found, c.expected < 0 ? nullptr : made[c.expected]);
        EXPECT_EQ(last_error, c.expected < 0 ? FORM_ERR_NO_SUCH_CHOICE : 0);
    }
    ChoiceItem fake{};
    EXPECT_EQ(find_choice(&fake, "ASCII", nullptr), nullptr);
    EXPECT_EQ(last_error, FORM_ERR_NOT_CHOICE_LIST);
    last_error = 0;
    EXPECT_EQ(find_choice(nullptr, "ASCII", nullptr), nullptr);
    EXPECT_EQ(last_error, FORM_ERR_NOT_CHOICE_LIST);
}

TEST_F(ChoiceList, UnlinkTakesAnItemOutWithoutFreeingIt) {
    const char* const three[] = {"h", "", "one", "1", "two", "2", nullptr};
    ChoiceItem* first = keep(build_choice_list(three));
    ChoiceItem* h = made[0];
    ChoiceItem* one = made[1];
    ChoiceItem* two = made[2];

    EXPECT_EQ(unlink_choice(first, one), h);
    EXPECT_EQ(h->next, two);
    EXPECT_EQ(two->prev, h);
    EXPECT_EQ(one->magic, CHOICE_ITEM_MAGIC);

    EXPECT_EQ(unlink_choice(h, h), two);
    EXPECT_EQ(two->prev, nullptr);

    last_error = 0;
    EXPECT_EQ(unlink_choice(two, two), nullptr);
    EXPECT_EQ(last_error, FORM_ERR_LIST_EMPTIED);
}

// The sanitizer build's leak checker sees an item left over.
TEST(FreeChoiceList, FreesEveryItemAndRefusesWhatIsNotAList) {
    ChoiceItem* list = build_choice_list(protocol_list);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(free_choice_list(list), 0);
    EXPECT_EQ(free_choice_list(nullptr), 0) << "as for a list built from an empty array";
    ChoiceItem fake{};
    last_error = 0;
    EXPECT_EQ(free_choice_list(&fake), -1);
    EXPECT_EQ(last_error, FORM_ERR_NOT_CHOICE_LIST);
    last_error = 0;
}

TEST_F(ChoiceList, UnlinkRefusesWhatIsNotAListOrAnItem) {
    ChoiceItem* first = keep(build_choice_list(protocol_list));
    ChoiceItem fake{};
    fake.next = made[2];
    EXPECT_EQ(unlink_choice(first, &fake), nullptr);
    EXPECT_EQ(last_error, FORM_ERR_NOT_CHOICE_ITEM);
    EXPECT_EQ(unlink_choice(first, nullptr), nullptr);
    EXPECT_EQ(last_error, FORM_ERR_NOT_CHOICE_ITEM);
    EXPECT_EQ(unlink_choice(&fake, made[3]), nullptr);
    EXPECT_EQ(last_error, FORM_ERR_NOT_CHOICE_LIST);
    EXPECT_EQ(unlink_choice(nullptr, made[3]), nullptr);
    EXPECT_EQ(last_error, FORM_ERR_NOT_CHOICE_LIST);
    for (size_t i = 1; i < made.size(); ++i) EXPECT_EQ(made[i - 1]->next, made[i]);
}

}  // namespace
