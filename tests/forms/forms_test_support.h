// What the forms tests share: key codes, the programs' protocol list, and the
// library on a fresh in-memory screen with a form of its own and keys pushed
// into the queue.
#pragma once
#include <cctype>
#include <string>
#include <vector>

#include "forms/forms.h"
#include "tests/screen/window_test_fixture.h"

constexpr int16_t UP = 328, DOWN = 336, LEFT = 331, RIGHT = 333, PGUP = 329, PGDN = 337,
                  INS = 338, DEL = 339, F1 = 315, CTRL_END = 373, CTRL_HOME = 375, BS = 8,
                  TAB = 9, ESC = 27, CTRL_ENTER = 10, ENTER = 13;

// The protocol list both programs give their choice field.
inline const char* const protocol_choices[] = {
    "10 10 10 Use <PGUP> and <PGDN> to select", "",
    "ASCII", "A",
    "Xmodem (Checksum)", "X",
    "Xmodem-CRC", "C",
    "Xmodem (Relaxed)", "R",
    "1K-Xmodem (PCBoard Ymodem)", "O",
    "1K-Xmodem G (PCBoard Ymodem-G)", "F",
    "Ymodem (DSZ/Vellanor)", "B",
    "Ymodem Batch", "Y",
    "Zmodem (DSZ/Vellanor)", "Z",
    "Kermit (PCBoard/Columbia U)", "K",
    nullptr,
};

// Item by item, as no library operation frees a choice list.
inline void free_choice_list(ChoiceItem* item) {
    while (item) {
        ChoiceItem* next = item->next;
        lib_free(item);
        item = next;
    }
}

// A parameterised case's name from its words: letters and digits, '_' between.
inline std::string test_name_of(const char* words) {
    std::string name;
    for (const char* p = words; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

// The key queue empty, overwrite mode, and a form to define fields on; every
// hook and list key a test may set is put back, and its choice lists freed.
class FormTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        key_queue_count = 0;
        insert_mode = 0;
        form = new_form("test");
    }
    void TearDown() override {
        key_list_next = 335;
        key_list_prev = 327;
        key_filter = nullptr;
        idle_hook = nullptr;
        pick_accept_ends_form = 0;
        insert_mode = 0;
        if (form->first_field) release_fields(form);
        lib_free(form);
        for (ChoiceItem* list : lists) free_choice_list(list);
        WindowTest::TearDown();
    }

    // The pick-list keys both programs set.
    static void use_page_keys_for_lists() {
        key_list_next = PGDN;
        key_list_prev = PGUP;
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
