// Choice lists in memory: built from a program's string arrays, searched,
// taken apart and freed.
#include <cstring>
#include "forms/fields.h"
#include "screen/screen.h"

namespace {

bool is_choice_item(const ChoiceItem* item) { return item != nullptr && item->magic == CHOICE_ITEM_MAGIC; }

// A choice's string matches when the wanted one is not given or empty.
bool matches(const char* have, const char* wanted) {
    if (wanted == nullptr || *wanted == '\0') return true;
    return have != nullptr && std::strcmp(have, wanted) == 0;
}

}  // namespace

ChoiceItem* new_choice_item() {
    ChoiceItem* item = static_cast<ChoiceItem*>(lib_alloc(1, sizeof(ChoiceItem)));
    if (item == nullptr) {
        last_error = FORM_ERR_NO_MEMORY;
        return nullptr;
    }
    item->magic = CHOICE_ITEM_MAGIC;
    return item;
}

ChoiceItem* append_choice(ChoiceItem* list, const char* name, const char* code) {
    ChoiceItem* item = new_choice_item();
    if (item == nullptr) return nullptr;
    item->name = name;
    item->code = code;
    if (list != nullptr) {
        ChoiceItem* last = list;
        while (last->next != nullptr) last = last->next;
        last->next = item;
        item->prev = last;
    }
    return item;
}

ChoiceItem* build_choice_list(const char* const* array) {
    ChoiceItem* first = nullptr;
    while (array != nullptr && array[0] != nullptr) {
        ChoiceItem* item = append_choice(first, array[0], array[1]);
        if (item == nullptr) return first;
        if (first == nullptr) first = item;
        array += 2;
    }
    last_error = FORM_OK;
    return first;
}

ChoiceItem* build_plain_choice_list(const char* const* array) {
    ChoiceItem* first = nullptr;
    while (array != nullptr && *array != nullptr) {
        ChoiceItem* item = append_choice(first, *array, *array);
        if (item == nullptr) return first;
        if (first == nullptr) first = item;
        ++array;
    }
    last_error = FORM_OK;
    return first;
}

ChoiceItem* find_choice(ChoiceItem* first, const char* name, const char* code) {
    if (!is_choice_item(first)) {
        last_error = FORM_ERR_NOT_CHOICE_LIST;
        return nullptr;
    }
    for (ChoiceItem* item = first; item != nullptr; item = item->next)
        if (matches(item->name, name) && matches(item->code, code)) return item;
    last_error = FORM_ERR_NO_SUCH_CHOICE;
    return nullptr;
}

ChoiceItem* unlink_choice(ChoiceItem* first, ChoiceItem* item) {
    if (!is_choice_item(first)) {
        last_error = FORM_ERR_NOT_CHOICE_LIST;
        return nullptr;
    }
    if (!is_choice_item(item)) {
        last_error = FORM_ERR_NOT_CHOICE_ITEM;
        return nullptr;
    }
    if (item->prev != nullptr) item->prev->next = item->next;
    if (item->next != nullptr) item->next->prev = item->prev;
    ChoiceItem* rest = item->prev != nullptr ? first : item->next;
    if (rest == nullptr) last_error = FORM_ERR_LIST_EMPTIED;
    return rest;
}

int16_t free_choice_list(ChoiceItem* first) {
    if (first == nullptr) return 0;
    if (!is_choice_item(first)) {
        last_error = FORM_ERR_NOT_CHOICE_LIST;
        return -1;
    }
    while (first != nullptr) {
        ChoiceItem* next = first->next;
        first->magic = 0;  // a pointer kept to it no longer passes as an item
        lib_free(first);
        first = next;
    }
    return 0;
}
