// The settings form's check before it stores its values: a field whose
// text cannot stand in a script line keeps the form on it.
#include <cstring>
#include <string>

#include "forms/forms.h"
#include "screen/screen.h"
#include "selector/settings/dos_files.h"
#include "selector/settings/script_values.h"
#include "selector/settings/settings_form.h"

namespace {

constexpr int16_t MESSAGE_ROW = 22;  // below the last field
constexpr int16_t MESSAGE_COL = 2;

const SettingsRecord* checked_record = nullptr;

// Whether the form as edited asks for a download, as the writer decides it.
bool form_downloads(const Form* form) {
    for (const Field* field = form->first_field; field != nullptr; field = field->next)
        if (field->variable == checked_record->direction)
            return text_without_trailing_blanks(field->text, std::strlen(field->text)) == "D";
    return checked_record->direction[0] == 'D' && checked_record->direction[1] == '\0';
}

// The message for a field whose edit text cannot go into the script, or null.
// Only the directory of the direction chosen is written into the script.
const char* refusal(const Field* field, bool download) {
    const SettingsRecord& record = *checked_record;
    static const std::string protocol_message = std::string("Protocol: ") + PROTOCOL_RULE + ", from the list";
    static const std::string directory_message = std::string("Directory: ") + DIRECTORY_RULE;
    const std::string value = text_without_trailing_blanks(field->text, std::strlen(field->text));
    if (field->variable == record.protocol && !is_script_protocol(value)) return protocol_message.c_str();
    const bool directory = field->variable == (download ? record.download_dir : record.upload_dir);
    if (directory && !is_script_directory(value)) return directory_message.c_str();
    return nullptr;
}

// Keeps the form going on the first field to mend; the values are stored
// only once every one can stand in a script line.
int16_t refuse_unscriptable_values(Form* form) {
    if (form->end_key != key_escape) {
        const bool download = form_downloads(form);
        for (Field* field = form->first_field; field != nullptr; field = field->next) {
            if (const char* message = refusal(field, download)) {
                show_message(message, -1);
                beep();
                form->current_field = field;
                return 1;
            }
        }
    }
    form_end_hook = nullptr;  // the form is done
    return 0;
}

}  // namespace

void check_settings_form_values(const SettingsRecord& record) {
    checked_record = &record;
    set_message_window(current_window);
    message_row = MESSAGE_ROW;
    message_col = MESSAGE_COL;
    form_end_hook = refuse_unscriptable_values;
}
