#include "forms/pick_list.h"
#include "screen/keyboard.h"

namespace {

void store_code(Field* field, const char* code) {
    if (!code) code = "";
    if (!(field->flags & FF_TEXT)) {
        put_choice_code(field->text, code);
        return;
    }
    for (char* to = field->text; *to != '\0'; ++to) *to = *code != '\0' ? *code++ : ' ';
}

}  // namespace

bool pick_field_choice(Field* field, int16_t* key) {
    const bool choice_only = (field->flags & FF_CHOICE_ONLY) != 0;
    for (;;) {
        ChoiceItem* picked = nullptr;
        const int16_t result = pick_from_list(field->choices, &picked);
        if (result > 0) {
            store_code(field, picked->code);
            *key = 13;
            return true;
        }
        if (result == PICK_TYPED || result == PICK_NO_POPUP) {
            if (!choice_only) return false;  // the editor takes over
            if (result == PICK_NO_POPUP) {
                *key = 0;  // passed over like a field that cannot be read
                return true;
            }
            while (key_waiting()) get_key();
            continue;
        }
        if (result == PICK_PREV_FIELD) *key = key_prev_field;
        else if (result == PICK_NEXT_FIELD) *key = key_next_field;
        else if (result == PICK_ESCAPE) *key = 27;
        else *key = key_accept;  // PICK_ACCEPT
        return true;
    }
}
