// The form reader: lets the user fill in a form field by field, moving with
// the field and page keys, and stores the edit texts into their variables
// unless the form is abandoned with key_escape. Also the message line.
#pragma once
#include <cstdint>
#include "forms/fields.h"

// Reader hooks, all none at start.
using FormHookFn = int16_t (*)(Form* form);
extern FormHookFn before_field_hook;  // non-zero: skip reading this field in this pass
extern FormHookFn after_field_hook;   // non-zero: no move to another field
extern FormHookFn form_end_hook;      // non-zero: go on (the hook sets current_field)

// The message line: a place in one window, and the length shown last so the
// next message can blank what is left of it.
extern int16_t message_window_number;
extern int16_t message_row;
extern int16_t message_col;
extern int16_t message_length;

// Read the default form, then release its fields. -1 (last_error 3) when
// no field was ever defined.
int16_t read_fields();
// Returns the key that ended the form, or -1 with last_error 2, 7 or 8.
int16_t read_form(Form* form);
// Reads one field; 0 with last_error 2 or 6 when it may not be read.
int16_t read_field(Form* form, Field* field);
// A single text field at the cursor; the buffer always receives what was
// typed, also when the field is left with key_escape.
int16_t read_at_cursor(char* text, const char* picture);

int16_t link_fields(Form* form);
int16_t release_fields(Form* form);
// True for a form record with at least one field; otherwise false with
// last_error 2 or 8.
bool form_has_fields(const Form* form);

int16_t show_message(const char* text, int16_t attr);
int16_t set_message_window(int16_t window);
int16_t message_window();
