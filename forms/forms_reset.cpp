// The forms library back to its state at program start, for tests that run
// one program after another in the same process.
#include "forms/forms.h"
#include "screen/lib_alloc.h"

void reset_forms_library() {
    if (default_form != nullptr) {
        // Released, never stored: the variables may belong to a finished test.
        if (default_form->first_field != nullptr) release_fields(default_form);
        lib_free(default_form);
        default_form = nullptr;
    }
    default_field_flags = FF_TEXT;
    access_level = 0;
    insert_mode = 0;
    before_field_hook = nullptr;
    after_field_hook = nullptr;
    form_end_hook = nullptr;
    message_window_number = 0;
    message_row = 0;
    message_col = 0;
    message_length = 0;
    pick_accept_ends_form = 0;
}
