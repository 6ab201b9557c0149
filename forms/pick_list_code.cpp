/*
 * Writes a code into a fixed-width number text: `point_or_end` finds both decimal points, and
 * `put_choice_code` fills digits outward from them.
 */
#include <cstring>

#include "forms/pick_list.h"
#include "screen/keyboard.h"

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
    // The text's length never changes: "12.5" into "  0.00" gives " 12.50", and leading digits
    // that do not fit are dropped.
    for (int16_t c = code_point - 1; t >= 0 && c >= 0; --t, --c) text[t] = code[c];
    for (; t >= 0; --t) text[t] = ' ';
    return 0;
}
