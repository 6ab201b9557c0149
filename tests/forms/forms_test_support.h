// What the forms tests share: the programs' protocol list, and the
// library on a fresh in-memory screen with a form of its own and keys pushed
// into the queue.
#pragma once
#include <string>
#include <vector>

#include "forms/forms.h"
#include "tests/screen/window_test_fixture.h"
#include "tests/support/protocol_list.h"
#include "tests/support/test_name.h"

// A fresh library with the forms library as at start, given back after the
// test the same way.
class FormsLibraryTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        reset_forms_library();
    }
    void TearDown() override {
        reset_forms_library();
        WindowTest::TearDown();
    }
};

// A form to define fields on, and the choice lists a test builds, freed
// after it.
class FormTest : public FormsLibraryTest {
protected:
    void SetUp() override {
        FormsLibraryTest::SetUp();
        form = new_form("test");
    }
    void TearDown() override {
        if (form->first_field) release_fields(form);
        lib_free(form);
        for (ChoiceItem* list : lists) free_choice_list(list);
        FormsLibraryTest::TearDown();
    }

    // The pick-list keys both programs set.
    static void use_page_keys_for_lists() {
        key_list_next = KC_PGDN;
        key_list_prev = KC_PGUP;
    }
    static void keys(const std::vector<int16_t>& codes) {
        for (int16_t k : codes) push_key(k);
    }
    ChoiceItem* list_of(const char* const* array) {
        ChoiceItem* list = build_choice_list(array);
        lists.push_back(list);
        return list;
    }

    Form* form = nullptr;
    std::vector<ChoiceItem*> lists;
};
