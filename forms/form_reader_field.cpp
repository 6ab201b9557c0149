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
    const WindowRecord* window = window_output_in_use() ? get_window_record(current_window) : nullptr;
    if (state == FieldState::Active) return window ? window->active_field_attr : default_active_attr;
    return window ? window->inactive_field_attr : default_inactive_attr;
}

void draw(const Field* field) {
    if (field->numeric)
        show_numeric(field->row, field->col, field->text, field->work_picture, field->cur_attr);
    else
        show_field_text(field->window, field->row, field->col, field->text, 0,
                        field->display_width, field->cur_attr);
}

int16_t edit(Form* form, Field* field) {
    int16_t key;
    if (field->numeric) {
        do key = edit_numeric(form, field);
        while (field->validate && key != key_escape && key != key_accept &&
               field->validate(field->text, form) != 0);
        return key;
    }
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
    if (!access_allows(access, ACCESS_EDIT) && !access_allows(access, ACCESS_SHOW)) {
        last_error = FORM_ERR_NO_ACCESS;
        return 0;
    }
    if (field->on_enter) field->on_enter(form);
    field->cur_attr = field_attr(field, FieldState::Active);
    draw(field);
    int16_t key = 0;
    if (!field->choices || !pick_field_choice(field, &key)) key = edit(form, field);
    field->cur_attr = field_attr(field, FieldState::Inactive);
    if (field->on_leave) field->on_leave(form);
    draw(field);
    return key;
}
