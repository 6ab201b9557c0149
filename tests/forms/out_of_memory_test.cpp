// Forms, fields, choice lists and the pick-list popup when memory runs out.
// Each allocation an operation makes is failed in turn through the library's
// own allocator, so the real failure paths run; every failure must give the
// documented result and error, link nothing half made, and (under the leak
// checker) lose nothing.
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/forms/forms_test_support.h"
#include "tests/screen/allocation_failures.h"

namespace {

std::vector<Field*> fields_of(const Form* form) {
    std::vector<Field*> fields;
    for (Field* f = form ? form->first_field : nullptr; f; f = f->next) fields.push_back(f);
    return fields;
}

std::vector<ChoiceItem*> items_of(ChoiceItem* list) {
    std::vector<ChoiceItem*> items;
    for (ChoiceItem* item = list; item; item = item->next) items.push_back(item);
    return items;
}

// Every item's previous link points back at the item before it.
void expect_well_linked(ChoiceItem* list) {
    ChoiceItem* before = nullptr;
    for (ChoiceItem* item : items_of(list)) {
        EXPECT_EQ(item->magic, CHOICE_ITEM_MAGIC);
        EXPECT_EQ(item->prev, before);
        before = item;
    }
}

// A fresh library over a patterned screen for every run; whatever a run
// made is given back before the next one, so that only real leaks remain.
class FormsOutOfMemory : public FormsLibraryTest {
protected:
    void TearDown() override {
        give_back();
        FormsLibraryTest::TearDown();
    }

    void fresh(bool with_form_window = false) {
        give_back();
        start_fresh_forms_library();
        paint_pattern();
        if (with_form_window) {
            ASSERT_EQ(create_window(0, 0, 24, 79, "Form"), 1);
        }
        last_error = 0;
    }

    static void release(Form*& form) {
        if (!form) return;
        if (form->first_field) release_fields(form);
        lib_free(form);
        form = nullptr;
    }

    void give_back() {
        release(own);
        reset_forms_library();
        for (ChoiceItem* list : lists) free_choice_list(list);
        lists.clear();
    }

    ChoiceItem* kept(ChoiceItem* list) {
        lists.push_back(list);
        return list;
    }

    Form* own = nullptr;
    std::vector<ChoiceItem*> lists;
};

// --- Records -------------------------------------------------------------------

TEST_F(FormsOutOfMemory, SingleRecordMakersGiveNullAndErrorOne) {
    const struct {
        const char* what;
        std::function<void*()> make;
    } cases[] = {
        {"new_form", [] { return static_cast<void*>(new_form("settings")); }},
        {"new_field", [] { return static_cast<void*>(new_field()); }},
        {"new_choice_item", [] { return static_cast<void*>(new_choice_item()); }},
        {"append_choice to no list", [] { return static_cast<void*>(append_choice(nullptr, "n", "c")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto clean = fail_each_allocation<void*>([&] { fresh(); }, c.make,
                                                       [](int32_t, void* result) {
                                                           EXPECT_EQ(result, nullptr);
                                                           EXPECT_EQ(last_error, FORM_ERR_NO_MEMORY);
                                                       });
        EXPECT_EQ(clean.allocations, 1);
        EXPECT_NE(clean.result, nullptr);
        lib_free(clean.result);
    }
}

// --- Field definers ----------------------------------------------------------------

char text_value[] = "abcd";
int16_t int_value = 42;
double double_value = 3.5;
const int16_t FIELD_ROW = 10, FIELD_COL = 20;

struct DefinerCase {
    const char* what;
    bool on_default_form;  // else on a form of the test's own
    std::function<int16_t(Form* own)> define;
    int32_t allocations;  // field, edit text, working picture when none is given
    int16_t col, width;   // where the field would show
};

const DefinerCase definer_cases[] = {
    {"text field with a picture", false,
     [](Form* f) {
         return define_form_field_ex(f, USE_DEFAULT, FIELD_ROW, FIELD_COL, text_value, "XXXX", nullptr,
                                     nullptr, nullptr, USE_DEFAULT, USE_DEFAULT, USE_DEFAULT, FF_TEXT,
                                     nullptr, nullptr, nullptr);
     },
     2, FIELD_COL, 4},
    {"text field without a picture", false,
     [](Form* f) {
         return define_form_field_ex(f, USE_DEFAULT, FIELD_ROW, FIELD_COL, text_value, nullptr, nullptr,
                                     nullptr, nullptr, USE_DEFAULT, USE_DEFAULT, USE_DEFAULT, FF_TEXT,
                                     nullptr, nullptr, nullptr);
     },
     3, FIELD_COL, 4},
    {"int field without a picture", false,
     [](Form* f) {
         return define_form_field_ex(f, USE_DEFAULT, FIELD_ROW, FIELD_COL, &int_value, "", nullptr, nullptr,
                                     nullptr, USE_DEFAULT, USE_DEFAULT, USE_DEFAULT, FF_INT, nullptr, nullptr,
                                     nullptr);
     },
     3, FIELD_COL, 6},
    {"int field with a picture", false,
     [](Form* f) {
         return define_form_field_ex(f, USE_DEFAULT, FIELD_ROW, FIELD_COL, &int_value, "####", nullptr,
                                     nullptr, nullptr, USE_DEFAULT, USE_DEFAULT, USE_DEFAULT, FF_INT, nullptr,
                                     nullptr, nullptr);
     },
     2, FIELD_COL, 4},
    {"double field without a picture", false,
     [](Form* f) {
         return define_form_field_ex(f, USE_DEFAULT, FIELD_ROW, FIELD_COL, &double_value, nullptr, nullptr,
                                     nullptr, nullptr, USE_DEFAULT, USE_DEFAULT, USE_DEFAULT, FF_DOUBLE,
                                     nullptr, nullptr, nullptr);
     },
     3, FIELD_COL, 20},
    {"double field with a picture", false,
     [](Form* f) {
         return define_form_field_ex(f, USE_DEFAULT, FIELD_ROW, FIELD_COL, &double_value, "###.##", nullptr,
                                     nullptr, nullptr, USE_DEFAULT, USE_DEFAULT, USE_DEFAULT, FF_DOUBLE,
                                     nullptr, nullptr, nullptr);
     },
     2, FIELD_COL, 6},
    {"define_form_field", false,
     [](Form* f) {
         return define_form_field(f, USE_DEFAULT, FIELD_ROW, FIELD_COL, text_value, nullptr, nullptr, nullptr,
                                  nullptr, USE_DEFAULT, USE_DEFAULT);
     },
     3, FIELD_COL, 4},
    {"define_field_ex", true,
     [](Form*) {
         return define_field_ex(FIELD_ROW, FIELD_COL, text_value, "XXXX", nullptr, nullptr, nullptr,
                                USE_DEFAULT, USE_DEFAULT, USE_DEFAULT, FF_TEXT, nullptr);
     },
     2, FIELD_COL, 4},
    {"define_field_hooked", true,
     [](Form*) {
         return define_field_hooked(FIELD_ROW, FIELD_COL, text_value, "", nullptr, nullptr, nullptr,
                                    USE_DEFAULT, USE_DEFAULT);
     },
     3, FIELD_COL, 4},
    {"define_field", true, [](Form*) { return define_field(FIELD_ROW, FIELD_COL, text_value, "xxxx"); }, 2,
     FIELD_COL, 4},
    {"define_choice_field", true,
     [](Form*) {
         static ChoiceItem header{CHOICE_ITEM_MAGIC, nullptr, nullptr, "0 0 5 T", ""};
         return define_choice_field(FIELD_ROW, FIELD_COL, text_value, nullptr, USE_DEFAULT,
                                    FF_TEXT | FF_CHOICE_ONLY, &header);
     },
     3, FIELD_COL, 4},
    {"define_field_here", true,
     [](Form*) {
         screen_row = FIELD_ROW;
         screen_col = FIELD_COL;
         return define_field_here(text_value, nullptr);
     },
     3, FIELD_COL, 4},
    {"define_labelled_field", true,
     [](Form*) { return define_labelled_field(FIELD_ROW, FIELD_COL, "Name: ", text_value, "XXXX"); }, 2,
     FIELD_COL + 6, 4},
};

void PrintTo(const DefinerCase& c, std::ostream* os) { *os << c.what; }

class DefinerOutOfMemory : public FormsOutOfMemory,
                           public testing::WithParamInterface<std::tuple<DefinerCase, bool>> {};

TEST_P(DefinerOutOfMemory, FailedDefinitionLinksNothingAndTheFormStaysUsable) {
    const DefinerCase& c = std::get<0>(GetParam());
    const bool after_earlier_field = std::get<1>(GetParam());
    char earlier_value[] = "e";
    Field* earlier = nullptr;
    std::vector<uint8_t> before;
    auto target = [&] { return c.on_default_form ? default_form : own; };

    const auto clean = fail_each_allocation<int16_t>(
        [&] {
            fresh();
            if (!c.on_default_form) own = new_form("own");
            if (after_earlier_field) {
                ASSERT_EQ(define_form_field_ex(c.on_default_form ? nullptr : own, USE_DEFAULT, 1, 1,
                                               earlier_value, "x", nullptr, nullptr, nullptr, USE_DEFAULT,
                                               USE_DEFAULT, USE_DEFAULT, FF_TEXT, nullptr, nullptr, nullptr),
                          0);
                earlier = target()->first_field;
            }
            before = screen_snapshot();
        },
        [&] { return c.define(own); },
        [&](int32_t failed, int16_t result) {
            EXPECT_EQ(result, -1);
            EXPECT_EQ(last_error, FORM_ERR_NO_MEMORY);
            for (int16_t col = c.col; col < c.col + c.width; ++col) {
                const int i = (FIELD_ROW * 80 + col) * 2;
                EXPECT_TRUE(video_memory()[i] == before[i] && video_memory()[i + 1] == before[i + 1])
                    << "nothing shown at column " << col;
            }
            Form* form = target();
            const bool form_failed = c.on_default_form && !after_earlier_field && failed == 0;
            ASSERT_EQ(form == nullptr, form_failed) << "the default form is made first";
            if (form_failed) return;
            EXPECT_EQ(form->magic, FORM_MAGIC);
            if (!after_earlier_field) {
                EXPECT_EQ(form->first_field, nullptr);
                EXPECT_EQ(form->last_field, nullptr);
                EXPECT_EQ(read_form(form), -1);
                EXPECT_EQ(last_error, FORM_ERR_NO_FIELDS);
                return;
            }
            EXPECT_EQ(fields_of(form), std::vector<Field*>{earlier});
            EXPECT_EQ(form->last_field, earlier);
            push_key(KC_ESC);
            EXPECT_EQ(read_form(form), KC_ESC) << "the form is still readable";
            EXPECT_EQ(release_fields(form), 0);
        });

    const int32_t makes_default_form = c.on_default_form && !after_earlier_field ? 1 : 0;
    EXPECT_EQ(clean.allocations, c.allocations + makes_default_form);
    EXPECT_EQ(clean.result, 0);
    ASSERT_NE(target(), nullptr);
    const std::vector<Field*> fields = fields_of(target());
    ASSERT_EQ(fields.size(), after_earlier_field ? 2u : 1u);
    EXPECT_EQ(target()->last_field, fields.back());
    EXPECT_NE(fields.back()->text, nullptr);
}

std::string definer_case_name(const testing::TestParamInfo<std::tuple<DefinerCase, bool>>& info) {
    return test_name_of(std::get<0>(info.param).what) + (std::get<1>(info.param) ? "_second" : "_first");
}

INSTANTIATE_TEST_SUITE_P(EveryDefiner, DefinerOutOfMemory,
                         testing::Combine(testing::ValuesIn(definer_cases), testing::Bool()),
                         definer_case_name);

TEST_F(FormsOutOfMemory, ReadAtCursorGivesUpWithoutLosingItsForm) {
    char text[] = "ab";
    const auto clean = fail_each_allocation<int16_t>(
        [&] {
            fresh();
            push_key(KC_ENTER);
        },
        [&] { return read_at_cursor(text, nullptr); },
        [&](int32_t, int16_t result) {
            EXPECT_EQ(result, -1);
            EXPECT_EQ(last_error, FORM_ERR_NO_MEMORY);
            EXPECT_STREQ(text, "ab");
            EXPECT_EQ(key_queue_count, 1) << "no key read";
        });
    EXPECT_EQ(clean.allocations, 4) << "form, field, edit text, working picture";
    EXPECT_EQ(clean.result, KC_ENTER);
}

// --- Choice lists ------------------------------------------------------------------

TEST_F(FormsOutOfMemory, ChoiceListBuildersReturnTheListSoFar) {
    const char* const plain[] = {"3 3 T", "one", "two", nullptr};
    const struct {
        const char* what;
        std::function<ChoiceItem*()> build;
        const char* const* array;
        int step;  // entries per item: a name and code pair, or one string
        int32_t items;
    } cases[] = {
        {"build_choice_list", [] { return build_choice_list(protocol_list); }, protocol_list, 2, 11},
        {"build_plain_choice_list", [&] { return build_plain_choice_list(plain); }, plain, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto clean = fail_each_allocation<ChoiceItem*>(
            [&] { fresh(); }, c.build,
            [&](int32_t failed, ChoiceItem* list) {
                kept(list);
                EXPECT_EQ(last_error, FORM_ERR_NO_MEMORY);
                const std::vector<ChoiceItem*> items = items_of(list);
                ASSERT_EQ(items.size(), size_t(failed)) << "every item before the failed one";
                for (size_t i = 0; i < items.size(); ++i) {
                    EXPECT_EQ(items[i]->name, c.array[i * c.step]);
                    EXPECT_EQ(items[i]->code, c.array[i * c.step + c.step - 1]);
                }
                expect_well_linked(list);
            });
        EXPECT_EQ(clean.allocations, c.items);
        kept(clean.result);
        EXPECT_EQ(last_error, FORM_OK);
        EXPECT_EQ(items_of(clean.result).size(), size_t(c.items));
    }
}

TEST_F(FormsOutOfMemory, AppendingToAListLeavesItWholeOnFailure) {
    ChoiceItem* list = nullptr;
    const auto clean = fail_each_allocation<ChoiceItem*>(
        [&] {
            fresh();
            list = kept(append_choice(nullptr, "header", ""));
            append_choice(list, "first", "1");
        },
        [&] { return append_choice(list, "second", "2"); },
        [&](int32_t, ChoiceItem* item) {
            EXPECT_EQ(item, nullptr);
            EXPECT_EQ(last_error, FORM_ERR_NO_MEMORY);
            const std::vector<ChoiceItem*> items = items_of(list);
            ASSERT_EQ(items.size(), 2u);
            EXPECT_STREQ(items[1]->name, "first");
            expect_well_linked(list);
        });
    EXPECT_EQ(clean.allocations, 1);
    EXPECT_EQ(items_of(list).back(), clean.result);
    expect_well_linked(list);
}

// --- The pick-list popup ---------------------------------------------------------------

TEST_F(FormsOutOfMemory, PopupWithoutMemoryForItsWindowIsRefused) {
    const char* const untitled[] = {"5 5 3", "", "one", "1", "two", "2", nullptr};
    const struct {
        const char* what;
        const char* const* array;
        int32_t allocations;  // the window's buffer, then its title copy
    } cases[] = {
        {"titled list", protocol_list, 2},
        {"untitled list", untitled, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ChoiceItem* list = nullptr;
        ChoiceItem* picked = nullptr;
        std::vector<uint8_t> before;
        int bells = 0;
        const auto clean = fail_each_allocation<int16_t>(
            [&] {
                fresh(true);
                list = kept(build_choice_list(c.array));
                before = screen_snapshot();
                bells = memory_bell_count();
                push_key(KC_ENTER);
            },
            [&] { return pick_from_list(list, &picked); },
            [&](int32_t, int16_t result) {
                EXPECT_EQ(result, PICK_NO_POPUP);
                EXPECT_EQ(picked, nullptr);
                EXPECT_EQ(memory_bell_count() - bells, 1);
                EXPECT_EQ(open_count, 1);
                EXPECT_EQ(current_window, 1);
                EXPECT_FALSE(window_table[2].flags & WF_OPEN);
                EXPECT_EQ(window_table[2].buffer, nullptr);
                EXPECT_EQ(window_table[2].title, nullptr);
                EXPECT_TRUE(screen_snapshot() == before);
                EXPECT_EQ(key_queue_count, 1) << "no key read";
            });
        EXPECT_EQ(clean.allocations, c.allocations);
        EXPECT_EQ(clean.result, 1) << "with memory the popup picks its first entry";
        EXPECT_EQ(picked, list->next);
    }
}

TEST_F(FormsOutOfMemory, ChoiceFieldWhosePopupCannotBeMadeIsPassedOverOrTyped) {
    const struct {
        const char* what;
        uint16_t flags;
    } cases[] = {
        {"choice only: passed over", FF_TEXT | FF_CHOICE_ONLY},
        {"typing allowed: the editor takes the key", FF_TEXT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        char protocol[] = "Q";  // no entry's code: the popup opens on the first
        const auto clean = fail_each_allocation<int16_t>(
            [&] {
                fresh(true);
                std::strcpy(protocol, "Q");
                own = new_form("settings");
                ASSERT_EQ(define_form_field_ex(own, USE_DEFAULT, 9, 22, protocol, "", nullptr, nullptr,
                                               nullptr, USE_DEFAULT, USE_DEFAULT, USE_DEFAULT, c.flags,
                                               kept(build_choice_list(protocol_list)), nullptr, nullptr),
                          0);
                push_key(KC_ENTER);
            },
            [&] { return read_form(own); },
            [&](int32_t, int16_t result) {
                EXPECT_EQ(result, KC_ENTER);
                EXPECT_STREQ(protocol, "Q");
                EXPECT_EQ(open_count, 1) << "no popup left behind";
                EXPECT_EQ(current_window, 1);
            });
        EXPECT_EQ(clean.allocations, 2);
        EXPECT_EQ(clean.result, KC_ENTER);
        EXPECT_STREQ(protocol, "A") << "with memory the popup picks";
    }
}

}  // namespace
