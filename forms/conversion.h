// Conversion between a field's bound variable and its edit text, and the
// small string helpers the programs share with it.
#pragma once
#include <cstdint>
#include "forms/fields.h"

// Number texts are formatted here before they go into an edit text.
constexpr int NUMBER_WORK_SIZE = 64;
// Edit-text lengths of numeric fields given no picture.
constexpr int16_t INT_TEXT_LENGTH = 6;
constexpr int16_t DOUBLE_TEXT_LENGTH = 20;

// Make the edit text and working picture of a text or a numeric field.
int16_t prepare_text_field(Field* field);
int16_t prepare_number_field(Field* field);
// Allocates *text (and *work_picture when `picture` is absent) and writes the
// variable's value into it, right-justified.
int16_t make_number_text(void* variable, const char* picture, char** text,
                         const char** work_picture, uint16_t flags);
char* format_int_text(char* text, int16_t value);
char* format_double_text(char* text, double value, int16_t decimals);
// Cuts `number` to `decimals` (never rounds) and right-justifies it in `text`;
// all '*' when it does not fit.
char* justify_number(char* text, char* number, int16_t decimals);

// An edit text of '*' only marks a value its field cannot show: too wide,
// negative where the picture has no '-', or not a finite number.
char* fill_stars(char* text);
int16_t is_star_text(const char* text);

// Copies every edit text of the form back into its variable, except those of
// fields that keep their variable (see Field::keeps_variable).
void store_form_values(Form* form);
int16_t scan_number(const char* text, void* variable, uint16_t flags);
// 1 when the text reads back as exactly the variable's value.
int16_t text_holds_value(const char* text, const void* variable, uint16_t flags);

char* make_picture(const char* text, char c);
int16_t has_digit_slots(const char* picture);
void fill_blanks(char* buffer, int16_t n);
char* trim_trailing_blanks(char* string);
