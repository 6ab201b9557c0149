/// @file
/// The field editors: text fields with pictures, numeric fields entered like
/// a pocket calculator, and the digits after a numeric field's decimal point.
/// Each reads keys until one ends the field and returns that key; only the
/// field's edit text changes, never its variable. A refused key beeps and
/// changes nothing.
#pragma once
#include <cstdint>
#include "forms/fields.h"

/// 0: typed characters overwrite; non-zero: they are inserted. key_insert
/// toggles it and it keeps its value across fields and forms.
extern int16_t insert_mode;

/// Edits a text field through its picture. `start` is the 1-based position
/// to begin at; -1 begins at the first input position. Returns the ending
/// key (see ends_field_edit), or 0 (last_error 7) for a bad record.
int16_t edit_text(Form* form, Field* field, int16_t start);
/// Edits a numeric field: digits enter at the units and push the others left,
/// a sign only before the first digit, the point key switches to the fraction
/// and back. Returns the ending key, or 0 (last_error 7) for a bad record.
int16_t edit_numeric(Form* form, Field* field);
/// Digit entry after the point, left to right. `fraction` points just behind
/// the edit text's decimal point; the picture argument is not used. Returns
/// the ending key (see ends_fraction).
int16_t edit_fraction(int16_t row, int16_t col, char* fraction, const char* fraction_picture, int16_t attr,
                      uint16_t flags);
/// As edit_fraction, taking first_key (when not 0) before reading any, and
/// setting *changed once a key went into the fraction.
int16_t enter_fraction(int16_t row, int16_t col, char* fraction, int16_t attr, uint16_t flags,
                       int16_t first_key, bool* changed);
/// The keys that end the fraction entry: key_up, key_down, the page keys,
/// key_escape, key_accept, Enter and the point keys.
bool ends_fraction(int16_t key);

/// First and last input positions over the shorter of text and picture; the
/// cursor starts on the first. All three are -1 when there is none.
void input_span(const char* text, const char* picture, int16_t* first, int16_t* last, int16_t* cursor);
/// 1 when the key may go into a position of this picture character: '9' a
/// digit, 'A' or 'a' a letter, 'X' or 'x' anything; never a code with bit 0x80.
int16_t char_fits(int16_t key, int16_t picture_char);
/// 1 when some input position of the picture holds a non-blank character.
int16_t has_input(const char* text, const char* picture);
/// text[0] falls off the left; c enters at text[n - 1].
void push_digit(char* text, int16_t c, int16_t n);
/// text[n - 1] falls off the right; a blank enters at text[0].
void pop_digit(char* text, int16_t n);

/// The keys that end the text and numeric editors: the field and page moves,
/// key_escape, key_accept and Enter.
bool ends_field_edit(int16_t key);
