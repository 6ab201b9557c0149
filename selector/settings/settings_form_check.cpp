#include <string>

#include "forms/forms.h"
#include "screen/screen.h"
#include "selector/settings/script_values.h"
#include "selector/settings/settings_form.h"

namespace {

constexpr int16_t MESSAGE_ROW = 22;  // below the last field
constexpr int16_t MESSAGE_COL = 2;

const SettingsRecord* checked_record = nullptr;

std::string edited_value(const Field* field) {
    std::string text = field->text;
    return text.erase(text.find_last_not_of(' ') + 1);
}

// The message for a field whose edit text cannot go into the script, or null.
const char* refusal(const Field* field) {
    const SettingsRecord& record = *checked_record;
    static const std::string protocol_message = std::string("Protocol: ") + PROTOCOL_RULE + ", from the list";
    static const std::string directory_message = std::string("Directory: ") + DIRECTORY_RULE;
    if (field->variable == record.protocol && !is_script_protocol(edited_value(field)))
        return protocol_message.c_str();
    const bool directory = field->variable == record.download_dir || field->variable == record.upload_dir;
    if (directory && !is_script_directory(edited_value(field))) return directory_message.c_str();
    return nullptr;
}

// Keeps the form going on the first field to mend; the values are stored
// only once every one can stand in a script line.
int16_t refuse_unscriptable_values(Form* form) {
    if (form->end_key != key_escape) {
        for (Field* field = form->first_field; field != nullptr; field = field->next) {
            if (const char* message = refusal(field)) {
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
