#include <cstring>

#include "forms/conversion.h"
#include "forms/field_display.h"
#include "forms/pick_list.h"
#include "screen/key_codes.h"
#include "screen/keyboard.h"

namespace {

void store_code(Field* field, const char* code) {
    if (!code) code = "";
    field->keeps_variable = 0;
    if (!(field->flags & FF_TEXT)) {
        // Stars held no number; the code goes into a fresh one.
        if (is_star_text(field->text)) blank_numeric_text(field->text, field->work_picture);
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
            *key = KC_ENTER;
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
        else if (result == PICK_ESCAPE) *key = KC_ESC;
        else *key = key_accept;  // PICK_ACCEPT
        return true;
    }
}

namespace {

int16_t point_or_end(const char* s) {
    const char* point = std::strchr(s, decimal_point);
    return static_cast<int16_t>(point ? point - s : std::strlen(s));
}

}  // namespace

int16_t put_choice_code(char* text, const char* code) {
    const int16_t text_point = point_or_end(text);
    const int16_t code_point = point_or_end(code);
    if (text[text_point] != '\0') {
        const char* from = code[code_point] != '\0' ? code + code_point + 1 : "";
        for (char* to = text + text_point + 1; *to != '\0'; ++to)
            *to = *from != '\0' ? *from++ : '0';
    }
    int16_t t = text_point - 1;
    for (int16_t c = code_point - 1; t >= 0 && c >= 0; --t, --c) text[t] = code[c];
    for (; t >= 0; --t) text[t] = ' ';
    return 0;
}
