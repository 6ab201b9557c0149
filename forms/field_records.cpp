/*
 * Allocates form and field records and stamps the magics that other operations check first; the
 * defaults used when fields are defined live here too.
 */
#include <cstring>
#include "forms/fields.h"
#include "screen/screen.h"

Form* default_form = nullptr;
uint16_t default_field_flags = FF_TEXT;
int16_t access_level = 0;

int16_t window_output_in_use() { return open_count != 0 && direct_output == 0; }

Form* new_form(const char* name) {
    Form* form = static_cast<Form*>(lib_alloc(1, sizeof(Form)));
    if (form == nullptr) {
        last_error = FORM_ERR_NO_MEMORY;
        return nullptr;
    }
    // One byte is kept back for the terminator, so a name of 40 characters is cut to 31.
    if (name != nullptr) std::strncpy(form->name, name, FORM_NAME_SIZE - 1);
    form->name[FORM_NAME_SIZE - 1] = '\0';
    form->magic = FORM_MAGIC;
    return form;
}

Field* new_field() {
    Field* field = static_cast<Field*>(lib_alloc(1, sizeof(Field)));
    if (field == nullptr) {
        last_error = FORM_ERR_NO_MEMORY;
        return nullptr;
    }
    field->magic = FIELD_MAGIC;
    return field;
}
