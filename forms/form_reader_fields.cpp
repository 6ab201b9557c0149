/*
 * Looks after a form's chain of fields: sets the links the reader moves by, tests that there is
 * something to read, and frees the records at the end. A form that gains fields needs link_fields
 * again before it is read.
 */
#include "forms/form_reader.h"
#include "screen/lib_alloc.h"
#include "screen/startup.h"
#include "screen/window.h"

int16_t link_fields(Form* form) {
    if (!form || form->magic != FORM_MAGIC) {
        last_error = FORM_ERR_NOT_RECORD;
        return -1;
    }
    Field* before = nullptr;
    for (Field* field = form->first_field; field; field = field->next) {
        field->nav_prev = before;
        field->nav_next = field->next;
        before = field;
    }
    form->current_field = form->first_field;
    return 0;
}

bool form_has_fields(const Form* form) {
    if (!form || form->magic != FORM_MAGIC) {
        last_error = FORM_ERR_NOT_RECORD;
        return false;
    }
    if (!form->first_field) {
        last_error = FORM_ERR_NO_FIELDS;
        return false;
    }
    return true;
}

int16_t release_fields(Form* form) {
    if (!form_has_fields(form)) return -1;
    Field* field = form->first_field;
    while (field) {
        // Taken before the record is freed, as the link lies inside it.
        Field* next = field->next;
        if (!field->picture || field->picture[0] == '\0') {
            lib_free(const_cast<char*>(field->work_picture));
            field->work_picture = nullptr;
        }
        if (field->text) {
            lib_free(field->text);
            field->text = nullptr;
        }
        lib_free(field);
        field = next;
    }
    // Clearing all three leaves no pointer to freed fields and makes form_has_fields report an
    // empty form, while the magic stays valid for reuse.
    form->first_field = form->last_field = form->current_field = nullptr;
    return 0;
}
