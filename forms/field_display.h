// Drawing fields: text fields with their picture literals, numeric fields
// formatted through their pictures, and the access test.
#pragma once
#include <cstdint>
#include "forms/fields.h"

// Formatted numbers are built in a buffer of this size, so a numeric picture
// has at most NUMERIC_DISPLAY_SIZE - 1 characters.
constexpr int NUMERIC_DISPLAY_SIZE = 50;

int16_t access_allows(int16_t level, int16_t mode);
int16_t is_input_char(int16_t c);
int16_t is_blank(const char* string);

int16_t show_field(Field* field, int16_t window, int16_t attr, int16_t start);
void show_field_text(int16_t window, int16_t row, int16_t col, const char* text,
                     int16_t start, int16_t count, int16_t attr);

// Blanks a numeric edit text, keeping a point where the picture has one, at
// the same distance from the end.
void blank_numeric_text(char* text, const char* picture);
// Finds the decimal points of text and picture and blanks a '-' the picture
// does not allow. Returns 1 when the picture has a decimal point.
int16_t split_numeric(char* text, const char* picture, int16_t* text_point,
                      int16_t* picture_point, int16_t* sign_allowed);
// Returns 1 when the number used every integer position of the picture.
int16_t format_numeric(char* out, const char* text, const char* picture);
// As show_numeric, but into the given window; window 0 means the current
// window, or the screen when no window is open.
int16_t show_numeric_in_window(int16_t window, int16_t row, int16_t col, const char* text,
                               const char* picture, int16_t attr);
int16_t show_numeric(int16_t row, int16_t col, const char* text, const char* picture,
                     int16_t attr);
