/// @file
/// Choice fields: the pop-up pick list over a field's choice list, and how a
/// pick becomes the field's edit text. The first item of a list is its
/// header; the entries follow it.
#pragma once
#include <cstdint>
#include "forms/fields.h"

// Results of pick_from_list besides the 1-based number of the picked entry.
constexpr int16_t PICK_ESCAPE = 0;       ///< key_escape
constexpr int16_t PICK_PREV_FIELD = -1;  ///< key_prev_field
constexpr int16_t PICK_NEXT_FIELD = -2;  ///< key_next_field
constexpr int16_t PICK_TYPED = -3;       ///< a character key, given back with push_key
constexpr int16_t PICK_ACCEPT = -4;      ///< key_accept, when pick_accept_ends_form is set
constexpr int16_t PICK_NO_POPUP = -5;    ///< no usable list, or no room for the popup: beeped

/// Non-zero: key_accept in the popup ends it with PICK_ACCEPT, so that a choice
/// field can end the whole form like any other field. Zero (the initial value):
/// key_accept counts as a typed character. MULESET sets it.
extern int16_t pick_accept_ends_form;

/// The first item's name: `"%d %d %d %d "` numbers, then the title.
struct ListHeader {
    int16_t top;          ///< top row of the popup; 0 when not given
    int16_t left;         ///< left column of the popup; 0
    int16_t max_visible;  ///< entries shown at once; 999; 1 gives a one-line popup without border
    int16_t initial;      ///< 1-based entry highlighted first; 1
    const char* title;    ///< from the first letter on; "" when there is none
};
/// Reads a header; numbers not given keep the values above.
ListHeader read_list_header(const char* header);

/// Shows the popup and runs its keys: key_list_next and key_list_prev move by
/// one, key_list_page_down and key_list_page_up by a page, Enter picks.
/// Returns the picked entry's number or a PICK_ result; *picked always holds
/// the current entry's item (null with PICK_NO_POPUP, last_error 21 for no
/// list, 4 for no entries or a bad initial entry). The popup is closed again.
int16_t pick_from_list(ChoiceItem* list, ChoiceItem** picked);
/// The same, opening on `start` when it is one of the list's entries, else on
/// the header's initial entry.
int16_t pick_from_list_at(ChoiceItem* list, const ChoiceItem* start, ChoiceItem** picked);
/// Sets the attribute of count cells from (row, col) of the window.
void paint_list_row(int16_t window, int16_t row, int16_t col, int16_t attr, int16_t count);
/// Writes a code into a numeric edit text, aligned at the decimal point; 0.
int16_t put_choice_code(char* text, const char* code);

/// Runs the pick list of a choice field for the form reader. Returns true when
/// the list settled the field's key (*key; 0 when the field could not be
/// offered), false when the field goes on to its editor.
bool pick_field_choice(Field* field, int16_t* key);
