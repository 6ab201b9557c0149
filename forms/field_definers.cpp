#include <cstring>
#include "forms/conversion.h"
#include "forms/field_display.h"
#include "forms/fields.h"
#include "screen/screen.h"

namespace {

const WindowRecord* field_window_record(int16_t window) {
    if (window < 0 || window >= WINDOW_TABLE_SIZE) return nullptr;
    return &window_table[window];
}

void link_at_end(Form* form, Field* field) {
    if (form->first_field == nullptr)
        form->first_field = field;
    else
        form->last_field->next = field;
    form->last_field = field;
}

}  // namespace

int16_t define_form_field_ex(Form* form, int16_t window, int16_t row, int16_t col, FieldVariable variable,
                             const char* picture, FieldValidateFn validate, const char* message, void* help,
                             int16_t active_attr, int16_t inactive_attr, int16_t width_limit, uint16_t flags,
                             ChoiceItem* choices, FieldHookFn on_enter, FieldHookFn on_leave) {
    if (form == nullptr) {
        if (default_form == nullptr) default_form = new_form(nullptr);
        if (default_form == nullptr) return -1;
        form = default_form;
    }
    if (form->magic != FORM_MAGIC) {
        last_error = FORM_ERR_NOT_RECORD;
        return -1;
    }
    Field* field = new_field();
    if (field == nullptr) return -1;

    const int16_t in_use = window_output_in_use();
    if (window == USE_DEFAULT) window = in_use ? current_window : 0;
    field->window = window;
    field->row = row;
    field->col = col;
    field->variable = variable;
    field->picture = picture;
    field->message = message;
    field->help = help;
    field->validate = validate;
    field->width_limit = width_limit;
    field->flags = flags;
    field->choices = choices;
    field->on_enter = on_enter;
    field->on_leave = on_leave;

    // The field joins the form only once it is complete, so a failed
    // allocation never leaves a field without an edit text in the list.
    const int16_t prepared = (flags & FF_TEXT) ? prepare_text_field(field) : prepare_number_field(field);
    if (prepared != 0) {
        lib_free(field);
        return -1;
    }
    link_at_end(form, field);

    const WindowRecord* record = in_use ? field_window_record(window) : nullptr;
    if (inactive_attr == USE_DEFAULT)
        inactive_attr = record ? record->inactive_field_attr : default_inactive_attr;
    if (active_attr == USE_DEFAULT) active_attr = record ? record->active_field_attr : default_active_attr;
    field->inactive_attr = inactive_attr;
    field->active_attr = active_attr;

    show_field(field, in_use ? window : 0, inactive_attr, 0);
    return 0;
}

int16_t define_form_field(Form* form, int16_t window, int16_t row, int16_t col, FieldVariable variable,
                          const char* picture, FieldValidateFn validate, const char* message, void* help,
                          int16_t active_attr, int16_t inactive_attr) {
    return define_form_field_ex(form, window, row, col, variable, picture, validate, message, help,
                                active_attr, inactive_attr, USE_DEFAULT, default_field_flags, nullptr,
                                nullptr, nullptr);
}

int16_t define_field_ex(int16_t row, int16_t col, FieldVariable variable, const char* picture,
                        FieldValidateFn validate, const char* message, void* help, int16_t active_attr,
                        int16_t inactive_attr, int16_t width_limit, uint16_t flags, ChoiceItem* choices) {
    return define_form_field_ex(nullptr, USE_DEFAULT, row, col, variable, picture, validate, message, help,
                                active_attr, inactive_attr, width_limit, flags, choices, nullptr, nullptr);
}

int16_t define_field_hooked(int16_t row, int16_t col, FieldVariable variable, const char* picture,
                            FieldValidateFn validate, const char* message, void* help, int16_t active_attr,
                            int16_t inactive_attr) {
    return define_field_ex(row, col, variable, picture, validate, message, help, active_attr, inactive_attr,
                           USE_DEFAULT, default_field_flags, nullptr);
}

int16_t define_field(int16_t row, int16_t col, FieldVariable variable, const char* picture) {
    return define_field_hooked(row, col, variable, picture, nullptr, nullptr, nullptr, USE_DEFAULT,
                               USE_DEFAULT);
}

int16_t define_choice_field(int16_t row, int16_t col, FieldVariable variable, const char* picture,
                            int16_t width_limit, uint16_t flags, ChoiceItem* choices) {
    return define_field_ex(row, col, variable, picture, nullptr, nullptr, nullptr, USE_DEFAULT, USE_DEFAULT,
                           width_limit, flags, choices);
}

int16_t define_field_here(FieldVariable variable, const char* picture) {
    int16_t row = screen_row;
    int16_t col = screen_col;
    if (window_output_in_use()) {
        row = window_table[current_window].cursor_row;
        col = window_table[current_window].cursor_col;
    }
    return define_field_hooked(row, col, variable, picture, nullptr, nullptr, nullptr, USE_DEFAULT,
                               USE_DEFAULT);
}

int16_t define_labelled_field(int16_t row, int16_t col, const char* label, FieldVariable variable,
                              const char* picture) {
    print_at(row, col, label);
    return define_field(row, static_cast<int16_t>(col + std::strlen(label)), variable, picture);
}
