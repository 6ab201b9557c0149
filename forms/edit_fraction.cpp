#include <cstring>

#include "forms/editors.h"
#include "forms/field_display.h"
#include "screen/key_codes.h"
#include "screen/keyboard.h"
#include "screen/output.h"
#include "screen/video.h"

namespace {

// Trailing blanks become zeros; entry goes just after the last significant
// digit (on it when it is the last position), or to the front.
int16_t entry_position(char* fraction, int16_t n) {
    int16_t i = n - 1;
    for (; i >= 0; --i) {
        if (fraction[i] == ' ') fraction[i] = '0';
        if (fraction[i] != '0') break;
    }
    if (i < 0) return 0;
    return i == n - 1 ? i : i + 1;
}

}  // namespace

bool ends_fraction(int16_t key) {
    return key == key_up || key == key_down || key == key_prev_page || key == key_next_page ||
           key == key_escape || key == key_accept || key == KC_ENTER || key == key_keypad_point ||
           key == decimal_point;
}

int16_t enter_fraction(int16_t row, int16_t col, char* fraction, int16_t attr, uint16_t flags,
                       int16_t first_key, bool* changed) {
    const int16_t n = static_cast<int16_t>(std::strlen(fraction));
    const bool may_change = n > 0 && access_allows(flags & FF_ACCESS, ACCESS_EDIT);
    int16_t pos = entry_position(fraction, n);
    for (;;) {
        print_at_attr(row, col, fraction, attr);
        set_cursor(row, col + pos);
        const int16_t key = first_key != 0 ? first_key : get_key();
        first_key = 0;
        if (ends_fraction(key)) return key;
        if (!may_change) {
            beep();
        } else if (key == key_backspace) {
            if (pos == n - 1 && fraction[pos] != '0') {
                fraction[pos] = '0';
            } else {
                if (pos > 0) --pos;
                fraction[pos] = '0';
            }
            *changed = true;
        } else if (key >= '0' && key <= '9') {
            if (pos < n - 1) {
                fraction[pos++] = static_cast<char>(key);
                *changed = true;
            } else if (fraction[pos] == '0') {
                fraction[pos] = static_cast<char>(key);
                *changed = true;
                if (flags & FF_AUTO_EXIT) {
                    print_at_attr(row, col, fraction, attr);
                    set_cursor(row, col + pos);
                    return KC_ENTER;
                }
            }  // a digit already in the last position stays, silently
        } else {
            beep();
        }
    }
}

int16_t edit_fraction(int16_t row, int16_t col, char* fraction, const char* /*fraction_picture*/,
                      int16_t attr, uint16_t flags) {
    bool changed = false;
    return enter_fraction(row, col, fraction, attr, flags, 0, &changed);
}
