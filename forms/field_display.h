/// @file
/// Drawing fields: text fields with their picture literals, numeric fields
/// formatted through their pictures, and the access test.
#pragma once
#include <cstddef>
#include <cstdint>
#include "forms/fields.h"

/// Formatted numbers are built in a buffer of at least this size; a longer
/// picture gets one of its own length.
constexpr int NUMERIC_DISPLAY_SIZE = 50;

/// 1 when access_level lets a field with these access digits be edited (mode
/// ACCESS_EDIT: its tens digit at most access_level's) or seen (ACCESS_SHOW:
/// the units digit); 0 otherwise and for another mode.
int16_t access_allows(int16_t level, int16_t mode);
/// The character when its low byte is an input position of a picture ('#',
/// '9', 'A', 'X', 'a' or 'x'), else 0.
int16_t is_input_char(int16_t c);
/// 1 when the string holds nothing but blanks.
int16_t is_blank(const char* string);

/// Draws the field in an attribute into a window (0: at the output cursor's
/// place, the current window or the screen): a text field with its picture's
/// literals copied into the edit text, from text position `start`, a numeric
/// field through its picture. 0; a field neither editable nor visible at
/// access_level is not drawn (last_error 6).
int16_t show_field(Field* field, int16_t window, int16_t attr, int16_t start);
/// Writes `count` characters of the text from `start` at (row, col) of the
/// window (0: of the output), leaving the cursor where it was; a start past
/// the end writes nothing.
void show_field_text(int16_t window, int16_t row, int16_t col, const char* text, int16_t start, int16_t count,
                     int16_t attr);

/// The index of the decimal point in a numeric text or picture, or its
/// length when it has none.
std::ptrdiff_t point_offset(const char* s);
/// Blanks a numeric edit text, keeping a point where the picture has one, at
/// the same distance from the end.
void blank_numeric_text(char* text, const char* picture);
/// Finds the decimal points of text and picture (their lengths when there is
/// none) and blanks a '-' the picture does not allow. Returns 1 when the
/// picture has a decimal point.
int16_t split_numeric(char* text, const char* picture, int16_t* text_point, int16_t* picture_point,
                      int16_t* sign_allowed);
/// Writes the edit text through the numeric picture into `out`, one longer
/// than the picture: digits and sign right-aligned in the digit positions
/// ('#', '-', currency_sign, '*'), literals such as ',' only between digits,
/// the fraction padded with '0'; all '*' for a star text or a number too
/// wide. Returns 1 when the number used every integer position of the picture.
int16_t format_numeric(char* out, const char* text, const char* picture);
/// As show_numeric, but into the given window; window 0 means the current
/// window, or the screen when no window is open.
int16_t show_numeric_in_window(int16_t window, int16_t row, int16_t col, const char* text,
                               const char* picture, int16_t attr);
/// Writes the edit text through its picture at (row, col) of the output;
/// returns format_numeric's result.
int16_t show_numeric(int16_t row, int16_t col, const char* text, const char* picture, int16_t attr);
