// The settings form: the Settings record as eleven fields, shown by LISTMULE
// before each script is written and by MULESET to edit the settings file.
#pragma once
#include "forms/fields.h"
#include "selector/settings/settings.h"

// Picture of the four names: any character, letters in capitals, 39 wide.
constexpr const char* SETTINGS_NAME_PICTURE = "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX";
constexpr int16_t PROTOCOL_ROW = 9;
constexpr int16_t PROTOCOL_COL = 22;

// The protocol pick list over protocol_choices; it is never freed.
ChoiceItem* build_protocol_list();

// Defines the eleven fields on the default form in the current window, bound
// to `record`, in reading order; in each text field the first character
// typed replaces the text (FF_CLEAR_ON_TYPE). The programs differ only in
// the label of the last row (`old_pcboard_label`), and MULESET prints the
// protocol code again over its field (`reprint_protocol_code`).
void define_settings_form(SettingsRecord& record, ChoiceItem* protocols, const char* old_pcboard_label,
                          bool reprint_protocol_code = false);

// From now until the form ends, the form refuses to end (other than with
// key_escape) while the protocol, or the directory of the direction the
// form holds (download for "D", upload otherwise), has a value that cannot
// stand in a script line: a message on the current window's bottom row
// says why and the field is read again, with every other edit kept.
// define_settings_form calls it.
void check_settings_form_values(const SettingsRecord& record);
