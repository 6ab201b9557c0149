#include "forms/editors.h"

#include <cstring>

#include "forms/field_display.h"
#include "screen/key_codes.h"
#include "screen/keyboard.h"

int16_t insert_mode = 0;

void input_span(const char* text, const char* picture, int16_t* first, int16_t* last, int16_t* cursor) {
    *first = *last = -1;
    for (int16_t i = 0; text[i] != '\0' && picture[i] != '\0'; ++i) {
        if (!is_input_char(picture[i])) continue;
        if (*first < 0) *first = i;
        *last = i;
    }
    *cursor = *first;
}

int16_t char_fits(int16_t key, int16_t picture_char) {
    if (key & 0x80) return 0;
    switch (picture_char & 0xFF) {
    case '9': return key >= '0' && key <= '9';
    case 'X':
    case 'x': return 1;
    case 'A':
    case 'a': return (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z');
    default: return 0;
    }
}

int16_t has_input(const char* text, const char* picture) {
    for (int i = 0; text[i] != '\0' && picture[i] != '\0'; ++i)
        if (is_input_char(picture[i]) && text[i] != ' ') return 1;
    return 0;
}

void push_digit(char* text, int16_t c, int16_t n) {
    std::memmove(text, text + 1, n - 1);
    text[n - 1] = static_cast<char>(c);
}

void pop_digit(char* text, int16_t n) {
    std::memmove(text + 1, text, n - 1);
    text[0] = ' ';
}

bool ends_field_edit(int16_t key) {
    return key == key_prev_field || key == key_next_field || key == key_prev_page || key == key_next_page ||
           key == key_escape || key == key_accept || key == KC_ENTER;
}
