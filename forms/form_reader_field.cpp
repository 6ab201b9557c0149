/*
 * Takes one field through a read: access check, entry hook, active drawing, pick list or editor,
 * leave hook, inactive drawing. cur_attr carries the chosen attribute from read_field to draw, and
 * the ending key goes back to the caller, which decides where to move. The message line is
 * separate and keeps its state in its own four variables.
 */
#include <cstring>

#include "forms/editors.h"
#include "forms/field_display.h"
#include "forms/form_reader.h"
#include "forms/pick_list.h"
#include "screen/keyboard.h"
#include "screen/output.h"
#include "screen/startup.h"
#include "screen/window.h"

namespace {

enum class FieldState { Active, Inactive };

// USE_DEFAULT asks for the current window's field attribute while window
// output is in use, else the library default.
int16_t field_attr(const Field* field, FieldState state) {
    const int16_t own = state == FieldState::Active ? field->active_attr : field->inactive_attr;
    if (own != USE_DEFAULT) return own;
    // The attribute comes from the current window, not from field->window, so the field's window
    // should be selected beforehand, as read_form does for window numbers above 0.
    const WindowRecord* window = window_output_in_use() ? get_window_record(current_window) : nullptr;
    if (state == FieldState::Active) return window ? window->active_field_attr : default_active_attr;
    return window ? window->inactive_field_attr : default_inactive_attr;
}

void draw(const Field* field) {
    if (field->numeric)
        show_numeric(field->row, field->col, field->text, field->work_picture, field->cur_attr);
    else
        show_field_text(field->window, field->row, field->col, field->text, 0, field->display_width,
                        field->cur_attr);
}

int16_t edit(Form* form, Field* field) {
    int16_t key;
    // For a number, the position validate returns counts only as accept or refuse, because
    // edit_numeric takes no start position.
    if (field->numeric) {
        do key = edit_numeric(form, field);
        while (field->validate && key != key_escape && key != key_accept &&
               field->validate(field->text, form) != 0);
        return key;
    }
    // -1 stands for no position asked for. If validate then returns 5, the next edit_text call
    // gets 5 as its start.
    int16_t start = -1;
    for (;;) {
        key = edit_text(form, field, start);
        if (!field->validate || key == key_escape || key == key_accept) return key;
        start = field->validate(field->text, form);
        if (start == 0) return key;
    }
}

}  // namespace

int16_t read_field(Form* form, Field* field) {
    if (!field || field->magic != FIELD_MAGIC) {
        last_error = FORM_ERR_NOT_RECORD;
        return 0;
    }
    const int16_t access = field->flags & FF_ACCESS;
    // Either right is enough to go on; the field is refused only when both are missing, and then
    // no hook has run and nothing is drawn.
    if (!access_allows(access, ACCESS_EDIT) && !access_allows(access, ACCESS_SHOW)) {
        last_error = FORM_ERR_NO_ACCESS;
        return 0;
    }
    if (field->on_enter) field->on_enter(form);
    field->cur_attr = field_attr(field, FieldState::Active);
    draw(field);
    int16_t key = 0;
    // When the pick list returns true it has supplied the key and the editor is skipped; on false
    // the field is edited as if it had no list.
    if (!field->choices || !pick_field_choice(field, &key)) key = edit(form, field);
    field->cur_attr = field_attr(field, FieldState::Inactive);
    if (field->on_leave) field->on_leave(form);
    // Drawn after on_leave, so a change the hook makes to the edit text shows.
    draw(field);
    return key;
}

int16_t message_window_number = 0;
int16_t message_row = 0;
int16_t message_col = 0;
int16_t message_length = 0;

int16_t show_message(const char* text, int16_t attr) {
    const int16_t length = text ? static_cast<int16_t>(std::strlen(text)) : 0;
    const int16_t window = message_window_number;
    // Output to a window that is not open has no effect, so there is nothing
    // to draw; the length is still what the line holds from now on.
    const WindowRecord* record = get_window_record(window);
    if (record) {
        const int16_t fill = record->fill_char;
        const int16_t blank_attr = record->clear_attr;
        if (!text)
            set_window_cursor(window, message_row, message_col);
        else if (attr == -1)
            window_print_at(window, message_row, message_col, text);
        else
            window_print_at_attr(window, message_row, message_col, text, attr);
        // After a message of 12 characters, one of 5 leaves 7 cells to blank. They are written
        // from the cursor, which the print is relied on to leave just behind the text.
        for (int16_t i = length; i < message_length; ++i) window_put_char(window, fill, blank_attr);
    }
    message_length = length;
    return length;
}

int16_t set_message_window(int16_t window) {
    const int16_t previous = message_window_number;
    message_window_number = window;
    return previous;
}

int16_t message_window() { return message_window_number; }
