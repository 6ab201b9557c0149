// The settings form: the eleven fields over the Settings record, with the
// protocol pick list.
#include "selector/settings/settings_form.h"

#include "screen/output.h"

ChoiceItem* build_protocol_list() { return build_choice_list(protocol_choices); }

void define_settings_form(SettingsRecord& record, ChoiceItem* protocols, const char* old_pcboard_label,
                          bool reprint_protocol_code) {
    constexpr int16_t LABEL_COL = 2;
    const char* const name = SETTINGS_NAME_PICTURE;
    // The first character typed into a field replaces its text; a cursor
    // key, Backspace or Del first keeps it for editing.
    const uint16_t flags = default_field_flags;
    default_field_flags |= FF_CLEAR_ON_TYPE;
    define_labelled_field(1, LABEL_COL, "Generate <U>pload or <D>ownload script ? ", record.direction, "A");
    define_labelled_field(3, LABEL_COL, "Name of file to store script in ? ", record.script_name, name);
    define_labelled_field(5, LABEL_COL, "Generate a list file of programs selected ? ", record.make_list,
                          "A");
    define_labelled_field(7, LABEL_COL, "Name of list file (see above) ? ", record.list_name, name);
    print_at(PROTOCOL_ROW, LABEL_COL, "Transfer protocol ? ");
    define_choice_field(PROTOCOL_ROW, PROTOCOL_COL, record.protocol, "A", USE_DEFAULT,
                        FF_TEXT | FF_CHOICE_ONLY, protocols);
    if (reprint_protocol_code) print_at(PROTOCOL_ROW, PROTOCOL_COL, record.protocol);
    define_labelled_field(11, LABEL_COL, "Download Directory ? ", record.download_dir, name);
    define_labelled_field(13, LABEL_COL, "Upload Directory ? ", record.upload_dir, name);
    define_labelled_field(15, LABEL_COL, "Execute Script <A>utomatically or <M>anually ? ", record.start_mode,
                          "A");
    define_labelled_field(17, LABEL_COL, "Perform a Status <L>ine or <W>indow transfer ? ",
                          record.transfer_display, "A");
    define_labelled_field(19, LABEL_COL, "Automatic LOGOFF upon completion ? ", record.auto_logoff, "A");
    define_labelled_field(21, LABEL_COL, old_pcboard_label, record.old_pcboard, "A");
    default_field_flags = flags;
    check_settings_form_values(record);
}
