/// @file
/// The form reader: lets the user fill in a form field by field, moving with
/// the field and page keys, and stores the edit texts into their variables
/// unless the form is abandoned with key_escape. Also the message line.
#pragma once
#include <cstdint>
#include "forms/fields.h"

// Reader hooks, all none at start.
/// A reader hook; it may look at and change form->current_field.
using FormHookFn = int16_t (*)(Form* form);
extern FormHookFn before_field_hook;  ///< non-zero: skip reading this field in this pass
extern FormHookFn after_field_hook;   ///< non-zero: no move to another field
extern FormHookFn form_end_hook;      ///< non-zero: go on (the hook sets current_field)

// The message line: a place in one window, and the length shown last so the
// next message can blank what is left of it.
extern int16_t message_window_number;  ///< the window of the message line; 0
extern int16_t message_row;            ///< its row in that window; 0
extern int16_t message_col;            ///< its column in that window; 0
extern int16_t message_length;         ///< length of the message shown last

/// Read the default form, then release its fields. Returns as read_form, or
/// -1 (last_error 3) when no field was ever defined.
int16_t read_fields();
/// Reads the form from its first field: Enter and key_next_field go on, key_prev_field
/// back, the page keys to the next or previous window's fields; Enter on the
/// last field, key_accept or key_escape ends it. Unless key_escape ended it
/// the edit texts are stored. A field that cannot be read is passed over.
/// Returns the key that ended the form, or -1 with last_error 2, 7 or 8.
int16_t read_form(Form* form);
/// Reads one field: drawn active, its pick list offered, edited, validated
/// and drawn inactive. Returns the ending key; 0 with last_error 2 or 6 when
/// it may not be read.
int16_t read_field(Form* form, Field* field);
/// A single text field at the cursor; the buffer always receives what was
/// typed, also when the field is left with key_escape. Returns the ending
/// key, -1 when the field could not be made.
int16_t read_at_cursor(char* text, const char* picture);

/// Links the fields for the reader in definition order and makes the first
/// current. 0; -1 with last_error 2.
int16_t link_fields(Form* form);
/// Frees every field of the form with its edit text; the form stays, empty.
/// 0; -1 with last_error 2 or 8.
int16_t release_fields(Form* form);
/// True for a form record with at least one field; otherwise false with
/// last_error 2 or 8.
bool form_has_fields(const Form* form);

/// Writes the text on the message line (attr -1: the window's text
/// attribute), blanking what is left of the last message; null only puts the
/// cursor there. Returns the text's length; draws nothing while the message
/// window is not open.
int16_t show_message(const char* text, int16_t attr);
/// Moves the message line to a window; returns the previous one.
int16_t set_message_window(int16_t window);
/// The window of the message line.
int16_t message_window();
