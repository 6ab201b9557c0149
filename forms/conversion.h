/// @file
/// Conversion between a field's bound variable and its edit text, and the
/// small string helpers the programs share with it. Numbers are written and
/// read whatever the C locale says: the point is always decimal_point.
#pragma once
#include <cstdint>
#include "forms/fields.h"

/// Number texts are formatted here before they go into an edit text.
constexpr int NUMBER_WORK_SIZE = 64;
/// Edit-text length of an FF_INT field given no picture.
constexpr int16_t INT_TEXT_LENGTH = 6;
/// Edit-text length of an FF_DOUBLE field given no picture.
constexpr int16_t DOUBLE_TEXT_LENGTH = 20;

/// Makes the edit text (a copy of the string, its length fixed from now on),
/// working picture and display width of a text field. 0; -1 with last_error 1.
int16_t prepare_text_field(Field* field);
/// Makes the edit text and working picture of a numeric field from its
/// variable. 0; -1 with last_error 1, or for neither FF_INT nor FF_DOUBLE
/// without a picture.
int16_t prepare_number_field(Field* field);
/// Allocates *text (and *work_picture when `picture` is absent) and writes the
/// variable's value into it, right-justified; all '*' when the field cannot
/// show it. 0, or -1 as prepare_number_field.
int16_t make_number_text(void* variable, const char* picture, char** text, const char** work_picture,
                         uint16_t flags);
/// Writes the value right-justified over the whole text; returns the text.
char* format_int_text(char* text, int16_t value);
/// As format_int_text with `decimals` digits after the point, cut, never
/// rounded; all '*' for a value that is not finite.
char* format_double_text(char* text, double value, int16_t decimals);
/// Cuts `number` to `decimals` (never rounds) and right-justifies it in `text`;
/// all '*' when it does not fit.
char* justify_number(char* text, char* number, int16_t decimals);

// An edit text of '*' only marks a value its field cannot show: too wide,
// negative where the picture has no '-', or not a finite number.

/// 1 for a non-empty text of '*' only, a value its field cannot show.
int16_t is_star_text(const char* text);

/// Copies every edit text of the form back into its variable, except those of
/// fields that keep their variable (see Field::keeps_variable). Not a form:
/// last_error 2, nothing stored.
void store_form_values(Form* form);
/// Reads the number of the text into the int16_t or double variable; a text
/// without a number, or one outside 16 bits for an int, leaves the variable
/// alone. 0; -1 for neither FF_INT nor FF_DOUBLE.
int16_t scan_number(const char* text, void* variable, uint16_t flags);
/// 1 unless the text holds a number outside the range of the variable the
/// flags name (int16_t for FF_INT); a text without a number fits.
int16_t number_fits_variable(const char* text, uint16_t flags);
/// 1 when the text reads back as exactly the variable's value.
int16_t text_holds_value(const char* text, const void* variable, uint16_t flags);

/// A new picture as long as the text, all `c` ('x' for a NUL), for lib_free;
/// null with last_error 1.
char* make_picture(const char* text, char c);
/// 1 when the picture has a '#', the mark of a numeric field.
int16_t has_digit_slots(const char* picture);
/// Writes n - 1 blanks and a terminator.
void fill_blanks(char* buffer, int16_t n);
/// Cuts the blanks off the end of the string; returns it.
char* trim_trailing_blanks(char* string);
