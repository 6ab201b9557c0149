// The numeric field editor: digits enter at the units like a pocket
// calculator, a sign before the first digit, the point key to the fraction.
#include <cstring>
#include <string>

#include "forms/conversion.h"
#include "forms/editors.h"
#include "forms/field_display.h"
#include "screen/key_codes.h"
#include "screen/keyboard.h"
#include "screen/output.h"
#include "screen/startup.h"
#include "screen/video.h"
#include "screen/window.h"

namespace {

struct NumberEdit {
    Field* field;
    char* text;
    const char* picture;
    int16_t text_point, picture_point, sign_allowed;
    bool has_point;
    int16_t entry_point;  // index of the text's decimal point on entry, or -1
    bool first_key;
    int16_t full;  // from the last show_numeric
    bool edited;   // the text changed in this visit: auto exit may end it,
                   // and storing takes it
};

bool is_point_key(int16_t key) { return key == decimal_point || key == key_keypad_point; }
bool is_sign(char c) { return c == '-' || c == '+'; }

void split(NumberEdit& e) {
    e.has_point = split_numeric(e.text, e.picture, &e.text_point, &e.picture_point, &e.sign_allowed) != 0;
}

void cursor_to_units(const NumberEdit& e) { set_cursor(e.field->row, e.field->col + e.picture_point - 1); }

void redraw(NumberEdit& e) {
    const Field* f = e.field;
    e.full = show_numeric(f->row, f->col, e.text, e.picture, f->cur_attr);
    e.edited = true;
    cursor_to_units(e);
}

// A text without a decimal point has an empty fraction.
char* fraction_of(const NumberEdit& e) {
    return e.text + e.text_point + (e.text[e.text_point] != '\0' ? 1 : 0);
}

int16_t fraction_col(const NumberEdit& e) { return e.field->col + e.picture_point + 1; }

int16_t run_fraction(NumberEdit& e, int16_t first_key = 0) {
    const Field* f = e.field;
    bool changed = false;
    const int16_t key =
        enter_fraction(f->row, fraction_col(e), fraction_of(e), f->cur_attr, f->flags, first_key, &changed);
    if (changed) e.edited = true;
    return key;
}

// A text of stars (a value the field could not show) gives way to a fresh
// number at the first key that edits it, as clear-on-type would.
bool clears_now(const NumberEdit& e) {
    return e.first_key && ((e.field->flags & FF_CLEAR_ON_TYPE) || is_star_text(e.text));
}

void clear_number(NumberEdit& e) {
    blank_string(e.text);
    if (e.entry_point >= 0) e.text[e.entry_point] = static_cast<char>(decimal_point);
    show_field(e.field, 0, e.field->cur_attr, 0);
    split(e);
    e.full = 0;  // at most a 0 is left in the integer positions
    e.edited = true;
}

void start_fresh_if_unshown(NumberEdit& e) {
    if (is_star_text(e.text)) clear_number(e);
}

// Index of the first character of the integer part that is not a blank or a
// leading zero; text_point when there is none.
int16_t first_significant(const NumberEdit& e) {
    int16_t k = 0;
    for (; k < e.text_point; ++k) {
        const unsigned char c = static_cast<unsigned char>(e.text[k]);
        if (c > '0' || is_sign(static_cast<char>(c)) || c == decimal_point) break;
        // blanks, zeros and other characters below '0' are passed over
    }
    return k;
}

// Returns true when the key ends the editor (with *result set).
bool point_key(NumberEdit& e, int16_t* result) {
    if (!e.has_point) {
        beep();
        return false;
    }
    start_fresh_if_unshown(e);
    if (clears_now(e)) {
        for (char* c = fraction_of(e); *c != '\0'; ++c) *c = '0';
        print_at_attr(e.field->row, fraction_col(e), fraction_of(e), e.field->cur_attr);
        e.edited = true;
    }
    const int16_t key = run_fraction(e);
    if (is_point_key(key)) {
        cursor_to_units(e);
        return false;
    }
    *result = key;
    return true;
}

void rub_out(NumberEdit& e) {
    start_fresh_if_unshown(e);
    if (e.text_point > 0) {
        pop_digit(e.text, e.text_point);
        if (e.text[e.text_point - 1] == ' ') e.text[e.text_point - 1] = '0';
    }
    redraw(e);
}

// Returns false when the key was refused on stars: they stay, and so does
// the first-key state, so that the next digit still types over them.
bool sign_key(NumberEdit& e, int16_t key) {
    if (!e.sign_allowed && is_star_text(e.text)) {
        beep();
        return false;
    }
    if (clears_now(e)) clear_number(e);
    int16_t i = 0;
    while (i < e.text_point && (e.text[i] == ' ' || e.text[i] == '0')) ++i;
    if (!e.sign_allowed || i != e.text_point || i == 0) {
        beep();
        return true;
    }
    e.text[i - 1] = static_cast<char>(key);
    redraw(e);
    return true;
}

// Returns false when the key only cleared the field and must leave the
// first-key state as it was.
bool digit_key(NumberEdit& e, int16_t key) {
    if (clears_now(e)) {
        clear_number(e);
        if (key == '0') return false;
    }
    const int16_t k = first_significant(e);
    const char at = e.text[k];
    const bool no_room = k == 0 && k < e.text_point && ((at >= '1' && at <= '9') || is_sign(at));
    if (e.full || no_room || e.text_point == 0) {
        beep();
        return true;
    }
    const std::string before(e.text);
    if (k == e.text_point && e.text[k - 1] == '0')
        e.text[k - 1] = static_cast<char>(key);
    else
        push_digit(e.text, key, e.text_point);
    // A value its variable cannot hold would be shown and then not stored.
    if (!number_fits_variable(e.text, e.field->flags)) {
        std::memcpy(e.text, before.c_str(), before.size());
        beep();
        return true;
    }
    redraw(e);
    return true;
}

// The fraction-only editor of a picture that begins with the point. Stars
// wait for a key that edits, which then goes into a fresh fraction.
int16_t edit_fraction_only(NumberEdit& e) {
    int16_t first_key = 0;
    if (is_star_text(e.text)) {
        for (;;) {
            first_key = get_key();
            if (is_point_key(first_key)) continue;
            if (ends_fraction(first_key)) return first_key;
            const bool edits = first_key == key_backspace || (first_key >= '0' && first_key <= '9');
            if (edits && access_allows(e.field->flags & FF_ACCESS, ACCESS_EDIT)) break;
            beep();
        }
        clear_number(e);
    }
    int16_t key;
    do key = run_fraction(e, first_key), first_key = 0;
    while (is_point_key(key));
    return key;
}

int16_t edit_calculator(NumberEdit& e) {
    Field* field = e.field;
    e.full = show_numeric(field->row, field->col, e.text, e.picture, field->cur_attr);
    cursor_to_units(e);
    for (;;) {
        if (e.edited && e.full && !e.has_point && (field->flags & FF_AUTO_EXIT)) return KC_ENTER;
        const int16_t key = get_key();
        if (ends_field_edit(key)) return key;
        if (!access_allows(field->flags & FF_ACCESS, ACCESS_EDIT)) {
            beep();
            continue;
        }
        if (is_point_key(key)) {
            int16_t result;
            if (point_key(e, &result)) return result;
        } else if (key == key_backspace) {
            rub_out(e);
        } else if (key == '+' || key == '-') {
            if (!sign_key(e, key)) continue;
        } else if (key >= '0' && key <= '9') {
            if (!digit_key(e, key)) continue;
        } else {
            beep();
            continue;
        }
        e.first_key = false;
    }
}

}  // namespace

int16_t edit_numeric(Form* /*form*/, Field* field) {
    if (!field || field->magic != FIELD_MAGIC) {
        last_error = FORM_ERR_BAD_FIELD;
        return 0;
    }
    NumberEdit e{field, field->text, field->work_picture, 0, 0, 0, false, -1, true, 0, false};
    split(e);
    const char* point = std::strchr(e.text, decimal_point);
    if (point) e.entry_point = static_cast<int16_t>(point - e.text);

    const int16_t key = e.picture[0] == decimal_point ? edit_fraction_only(e) : edit_calculator(e);
    if (e.edited) field->keeps_variable = 0;
    return key;
}
