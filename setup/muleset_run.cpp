// MULESET: the settings form from the built-in defaults, and the settings
// file written when the form is left with any key but ESC.
#include <cstdio>
#include <string>

#include "forms/forms.h"
#include "screen/key_codes.h"
#include "screen/screen.h"
#include "selector/settings/settings_form.h"
#include "setup/setup.h"

namespace {

SettingsRecord settings;
int16_t form_window;

// PgDn and PgUp step through the protocol list, and Ctrl-Enter there ends
// the whole form as it does in every other field. The move key stays F2.
void set_program_keys() {
    key_list_next = KC_PGDN;
    key_list_prev = KC_PGUP;
    pick_accept_ends_form = 1;
}

int16_t edit_settings() {
    // The form keeps pointers into the list until it is read.
    ChoiceItem* const protocols = build_protocol_list();
    form_window = create_window(0, 0, 24, 79, MULESET_TITLE);
    define_settings_form(settings, protocols, MULESET_OLD_PCBOARD_LABEL, true);
    const int16_t key = read_fields();
    free_choice_list(protocols);
    close_window(form_window);
    end_windows(1);
    return key;
}

}  // namespace

int muleset_run() {
    settings = muleset_defaults;
    console_printf("%s\n", MULESET_TITLE);
    console_printf("Compiled on %s.\n\n", __DATE__);
    set_program_keys();
    start_windows(1);
    if (edit_settings() == KC_ESC) {
        console_printf("%s\n", "ESC pressed...LISTMULE.CNF not modified!");
        return 1;
    }
    complete_settings(settings);
    // Either way the old file is still there unchanged.
    std::string reason;
    int written = write_settings(settings, MULESET_SETTINGS_NAME, &reason);
    if (written != 0) {
        if (written == -1)
            console_printf("ERROR creating the file LISTMULE.CNF: %s\n", reason.c_str());
        else if (written == -3)
            console_printf("Error writing: LISTMULE.CNF: %s\n", reason.c_str());
        else
            console_printf("%s\n", "Error writing: LISTMULE.CNF");
        std::fflush(nullptr);
        return 1;
    }
    console_printf("%s\n", "LISTMULE.CNF updated!\n");
    return 0;
}
