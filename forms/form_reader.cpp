/*
 * Runs a form as a loop over form->current_field: a pass reads one field, then move_after turns
 * the ending key into the next current field, and a null one ends the loop. link_fields has to run
 * first, because moves follow nav_prev and nav_next rather than next. read_form stores the edit
 * texts in one go after the loop, and not after key_escape. read_fields does this for the default
 * form and then releases its fields, while read_at_cursor builds a temporary form for a single
 * read.
 */
#include "forms/form_reader.h"

#include "forms/conversion.h"
#include "screen/key_codes.h"
#include "screen/keyboard.h"
#include "screen/lib_alloc.h"
#include "screen/output.h"
#include "screen/startup.h"
#include "screen/video.h"
#include "screen/window.h"

FormHookFn before_field_hook = nullptr;
FormHookFn after_field_hook = nullptr;
FormHookFn form_end_hook = nullptr;

namespace {

// The first field of the window before the current field's window, or the
// field itself (after a beep) when there is none.
Field* previous_window_start(Field* field) {
    // Two walks: back to the start of this window's run of fields, then from the field before it
    // back to the start of that run. With fields in windows 1, 1, 2, 2 and the fourth current,
    // start stops at the third and before ends at the first.
    Field* start = field;
    while (start->nav_prev && start->nav_prev->window == field->window) start = start->nav_prev;
    if (!start->nav_prev) {
        beep();
        return field;
    }
    Field* before = start->nav_prev;
    while (before->nav_prev && before->nav_prev->window == start->nav_prev->window) before = before->nav_prev;
    return before;
}

Field* next_window_start(Field* field) {
    // Only neighbouring fields form a group, so a window that turns up again later in the order
    // counts as a new one.
    Field* next = field->nav_next;
    while (next && next->window == field->window) next = next->nav_next;
    if (!next) {
        beep();
        return field;
    }
    return next;
}

// Moves form->current_field for the key that ended `field`.
void move_after(Form* form, Field* field, int16_t key, int16_t* direction) {
    // Both keys end the form; read_form tells them apart afterwards by end_key when it decides
    // whether to store.
    if (key == key_escape || key == key_accept) {
        form->current_field = nullptr;
    } else if (key == key_prev_field) {
        if (field->nav_prev) form->current_field = field->nav_prev;
        *direction = -1;
    } else if (key == KC_ENTER) {
        // Assigned even when null, which is how Enter on the last field ends the form;
        // key_next_field keeps the field there instead.
        form->current_field = field->nav_next;
        *direction = 1;
    } else if (key == key_next_field) {
        if (field->nav_next) form->current_field = field->nav_next;
        *direction = 1;
    } else if (key == key_next_page) {
        form->current_field = next_window_start(field);
        *direction = 1;
    } else if (key == key_prev_page) {
        // This lands on the first field of a window, so the direction is forward: if that field
        // cannot be read, the reader goes on into the window instead of back out of it.
        form->current_field = previous_window_start(field);
        *direction = 1;
    }  // any other key reads the same field again
}

}  // namespace

int16_t read_form(Form* form) {
    if (!form_has_fields(form)) return -1;
    link_fields(form);
    const int16_t entry_window = current_window;
    int16_t direction = 1;
    for (;;) {
        Field* field = form->current_field;
        if (!field) {
            // A non-zero result goes back to the top of the loop, so a hook that leaves
            // current_field null is called again at once.
            if (form_end_hook && form_end_hook(form)) continue;
            break;
        }
        if (field->magic != FIELD_MAGIC) {
            last_error = FORM_ERR_BAD_FIELD;
            return -1;
        }
        if (open_count != 0 && field->window > 0) select_window(field->window);
        void* outer_help = help_context;
        if (field->message) show_message(field->message, -1);
        if (field->help) help_context = field->help;
        if (before_field_hook && before_field_hook(form)) continue;
        form->end_key = read_field(form, field);
        if (field->message) show_message(" ", -1);
        if (field->help) help_context = outer_help;
        // Non-zero skips move_after, so the same field is read again unless the hook changed
        // current_field.
        if (after_field_hook && after_field_hook(form)) continue;
        // The substitute also becomes the form's result: an unreadable last field ends the form as
        // Enter would, and the texts are stored.
        if (form->end_key == 0) {
            // A field that cannot be read is passed over in the direction of
            // travel; backwards past the first field there is nowhere to go,
            // so the reader turns forward instead of reading it again at once.
            form->end_key = direction > 0 || !field->nav_prev ? KC_ENTER : key_prev_field;
        }
        move_after(form, field, form->end_key, &direction);
    }
    if (form->end_key != key_escape) store_form_values(form);
    if (entry_window > 0) select_window(entry_window);
    return form->end_key;
}

int16_t read_fields() {
    if (!default_form) {
        last_error = FORM_ERR_NO_DEFAULT_FORM;
        return -1;
    }
    const int16_t key = read_form(default_form);
    // Runs whatever key ended the form, key_escape included; default_form itself stays and can
    // take new definitions.
    release_fields(default_form);
    return key;
}

int16_t link_fields(Form* form) {
    if (!form || form->magic != FORM_MAGIC) {
        last_error = FORM_ERR_NOT_RECORD;
        return -1;
    }
    Field* before = nullptr;
    for (Field* field = form->first_field; field; field = field->next) {
        // The first field gets a null nav_prev and the last a null nav_next; move_after and the
        // window searches stop on these.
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
        Field* next = field->next;
        // With a picture from the caller, work_picture is that same pointer, and freeing it would
        // release the caller's string.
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
    form->first_field = form->last_field = form->current_field = nullptr;
    return 0;
}

int16_t read_at_cursor(char* text, const char* picture) {
    Form* form = new_form(nullptr);
    if (!form) return -1;
    if (define_form_field_ex(form, USE_DEFAULT, screen_row, screen_col, text, picture, nullptr, nullptr,
                             nullptr, USE_DEFAULT, USE_DEFAULT, USE_DEFAULT, default_field_flags, nullptr,
                             nullptr, nullptr) != 0) {
        lib_free(form);
        return -1;
    }
    link_fields(form);
    // The null form reaches no callback, since this field is defined without a validation function
    // or hooks.
    const int16_t key = read_field(nullptr, form->first_field);
    store_form_values(form);
    release_fields(form);
    lib_free(form);
    return key;
}
