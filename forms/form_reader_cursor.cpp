/*
 * Reads a single text at the cursor through a temporary form of one field, so it is defined,
 * edited and stored by the same code as a full form.
 */
#include "forms/conversion.h"
#include "forms/form_reader.h"
#include "screen/lib_alloc.h"
#include "screen/output.h"
#include "screen/window.h"

int16_t read_at_cursor(char* text, const char* picture) {
    Form* form = new_form(nullptr);
    if (!form) return -1;
    if (define_form_field_ex(form, USE_DEFAULT, screen_row, screen_col, text, picture, nullptr,
                             nullptr, nullptr, USE_DEFAULT, USE_DEFAULT, USE_DEFAULT,
                             default_field_flags, nullptr, nullptr, nullptr) != 0) {
        lib_free(form);
        return -1;
    }
    link_fields(form);
    const int16_t key = read_field(nullptr, form->first_field);
    // Has to come before release_fields, which frees the edit text being stored.
    store_form_values(form);
    release_fields(form);
    lib_free(form);
    return key;
}
