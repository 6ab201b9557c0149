#include <cstring>

#include "forms/conversion.h"
#include "forms/field_display.h"
#include "forms/pick_list.h"
#include "screen/key_codes.h"
#include "screen/keyboard.h"
#include "screen/mouse.h"

namespace {

// Calls put(position, character) for every position of the numeric `text`
// that storing `code` sets; the text itself is only read.
template <typename Put>
void place_numeric_code(const char* text, const char* code, Put put) {
    const int16_t length = static_cast<int16_t>(std::strlen(text));
    const int16_t text_point = static_cast<int16_t>(point_offset(text));
    const int16_t code_point = static_cast<int16_t>(point_offset(code));
    if (text_point < length) {
        const char* from = code[code_point] != '\0' ? code + code_point + 1 : "";
        for (int16_t t = text_point + 1; t < length; ++t) put(t, *from != '\0' ? *from++ : '0');
    }
    int16_t t = text_point - 1;
    for (int16_t c = code_point - 1; t >= 0 && c >= 0; --t, --c) put(t, code[c]);
    for (; t >= 0; --t) put(t, ' ');
}

// The same for a field: a text field gets the code from its first position,
// cut or padded with blanks to the text's length.
template <typename Put>
void place_code(const Field* field, const char* code, Put put) {
    if (!code) code = "";
    if (!(field->flags & FF_TEXT)) return place_numeric_code(field->text, code, put);
    for (int16_t t = 0; field->text[t] != '\0'; ++t) put(t, *code != '\0' ? *code++ : ' ');
}

void store_code(Field* field, const char* code) {
    field->keeps_variable = 0;
    // Stars held no number; the code goes into a fresh one.
    if (!(field->flags & FF_TEXT) && is_star_text(field->text))
        blank_numeric_text(field->text, field->work_picture);
    char* text = field->text;
    place_code(field, code, [text](int16_t t, char c) { text[t] = c; });
}

// True when storing `code` would leave the field's edit text as it is.
bool holds_code(const Field* field, const char* code) {
    bool same = true;
    place_code(field, code, [&same, field](int16_t t, char c) { same = same && field->text[t] == c; });
    return same;
}

// The first entry whose code, stored into the field, gives its edit text as
// it stands, so that taking the highlighted entry keeps the value.
const ChoiceItem* entry_of_current_value(const Field* field) {
    if (field->choices->magic != CHOICE_ITEM_MAGIC) return nullptr;  // refused by the popup
    for (const ChoiceItem* item = field->choices->next; item; item = item->next)
        if (holds_code(field, item->code)) return item;
    return nullptr;
}

}  // namespace

bool pick_field_choice(Field* field, int16_t* key) {
    const bool choice_only = (field->flags & FF_CHOICE_ONLY) != 0;
    for (;;) {
        ChoiceItem* picked = nullptr;
        const int16_t result = pick_from_list_at(field->choices, entry_of_current_value(field), &picked);
        if (result > 0) {
            store_code(field, picked->code);
            *key = KC_ENTER;
            return true;
        }
        if (result == PICK_TYPED || result == PICK_NO_POPUP) {
            if (!choice_only) return false;  // the editor takes over
            if (result == PICK_NO_POPUP) {
                *key = 0;  // passed over like a field that cannot be read
                return true;
            }
            // A mouse event waiting counts too: get_key would skip it and wait.
            while (key_waiting()) get_key_with_mouse();
            continue;
        }
        if (result == PICK_PREV_FIELD)
            *key = key_prev_field;
        else if (result == PICK_NEXT_FIELD)
            *key = key_next_field;
        else if (result == PICK_ESCAPE)
            *key = KC_ESC;
        else
            *key = key_accept;  // PICK_ACCEPT
        return true;
    }
}

int16_t put_choice_code(char* text, const char* code) {
    place_numeric_code(text, code, [text](int16_t t, char c) { text[t] = c; });
    return 0;
}
