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

// The key queue empty, overwrite mode, and a form to define fields on; every
// hook and list key a test may set is put back, and its choice lists freed.
class FormTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        insert_mode = 0;
        form = new_form("test");
    }
    void TearDown() override {
        pick_accept_ends_form = 0;
        insert_mode = 0;
        if (form->first_field) release_fields(form);
        lib_free(form);
        for (ChoiceItem* list : lists) free_choice_list(list);
        WindowTest::TearDown();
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
