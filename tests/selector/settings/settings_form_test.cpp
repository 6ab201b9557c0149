// The settings form of both programs: where each field and label stands, how
// the fields are bound, and the protocol pick list behind the choice field.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "forms/forms.h"
#include "screen/memory/memory_device.h"
#include "screen/platform.h"
#include "screen/screen.h"
#include "selector/settings/settings_form.h"
#include "tests/support/fresh_library.h"
#include "tests/support/protocol_list.h"

namespace {

const char* const LISTMULE_LABEL = "Are you using a version of PCBoard <14.0 ? ";
const char* const MULESET_LABEL = "Are you using a PCBoard version < 14.0 ? ";
const std::string NAME_PICTURE(39, 'X');

struct ExpectedField {
    int16_t row;
    const char* label;  // null: the last row's label, which the caller gives
    int16_t col;
    std::size_t offset;  // of the bound field in the record
    std::size_t member_size;
    const char* picture;
};

#define FIELD(member) offsetof(SettingsRecord, member), sizeof(SettingsRecord::member)

const std::vector<ExpectedField> expected_fields(int16_t last_col) {
    return {
        {1, "Generate <U>pload or <D>ownload script ? ", 43, FIELD(direction), "A"},
        {3, "Name of file to store script in ? ", 36, FIELD(script_name), NAME_PICTURE.c_str()},
        {5, "Generate a list file of programs selected ? ", 46, FIELD(make_list), "A"},
        {7, "Name of list file (see above) ? ", 34, FIELD(list_name), NAME_PICTURE.c_str()},
        {9, "Transfer protocol ? ", 22, FIELD(protocol), "A"},
        {11, "Download Directory ? ", 23, FIELD(download_dir), NAME_PICTURE.c_str()},
        {13, "Upload Directory ? ", 21, FIELD(upload_dir), NAME_PICTURE.c_str()},
        {15, "Execute Script <A>utomatically or <M>anually ? ", 49, FIELD(start_mode), "A"},
        {17, "Perform a Status <L>ine or <W>indow transfer ? ", 49, FIELD(transfer_display), "A"},
        {19, "Automatic LOGOFF upon completion ? ", 37, FIELD(auto_logoff), "A"},
        {21, nullptr, last_col, FIELD(old_pcboard), "A"},
    };
}

class SettingsForm : public ::testing::Test {
protected:
    void SetUp() override {
        start_fresh_forms_library();
        window = create_window(0, 0, 24, 79, "FORM");
        protocols = build_protocol_list();
        record = muleset_defaults;
    }
    void TearDown() override {
        reset_forms_library();  // before the list its fields point into
        free_choice_list(protocols);
        give_back_library();
    }

    std::vector<Field*> fields() const {
        std::vector<Field*> all;
        for (Field* f = default_form->first_field; f; f = f->next) all.push_back(f);
        return all;
    }
    // Text on the screen at a place of the bordered window's interior.
    static std::string screen_text(int16_t row, int16_t col, std::size_t length) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i)
            text += static_cast<char>(memory_char_at(row + 1, col + 1 + static_cast<int>(i)));
        return text;
    }

    int16_t window = 0;
    ChoiceItem* protocols = nullptr;
    SettingsRecord record;
};

TEST_F(SettingsForm, ElevenFieldsInReadingOrderWithTheirLabelsAndPictures) {
    for (const char* last_label : {LISTMULE_LABEL, MULESET_LABEL}) {
        SCOPED_TRACE(last_label);
        if (default_form && default_form->first_field) release_fields(default_form);
        define_settings_form(record, protocols, last_label);
        const auto expected = expected_fields(static_cast<int16_t>(2 + std::strlen(last_label)));
        const auto defined = fields();
        ASSERT_EQ(expected.size(), defined.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const ExpectedField& e = expected[i];
            const Field* f = defined[i];
            const char* label = e.label ? e.label : last_label;
            SCOPED_TRACE(label);
            EXPECT_EQ(e.row, f->row);
            EXPECT_EQ(e.col, f->col);
            EXPECT_EQ(window, f->window);
            const char* bound = reinterpret_cast<const char*>(&record) + e.offset;
            EXPECT_EQ(bound, f->variable);
            EXPECT_STREQ(e.picture, f->picture);
            EXPECT_EQ(static_cast<int16_t>(e.member_size - 1), f->display_width)
                << "the padded defaults fill their fields";
            EXPECT_EQ(label, screen_text(e.row, 2, std::strlen(label)));
            EXPECT_EQ(std::string(bound), screen_text(f->row, f->col, e.member_size - 1));
        }
    }
}

TEST_F(SettingsForm, LastRowFieldFollowsEachProgramsLabel) {
    define_settings_form(record, protocols, MULESET_LABEL);
    EXPECT_EQ(43, default_form->last_field->col);
    release_fields(default_form);
    define_settings_form(record, protocols, LISTMULE_LABEL);
    EXPECT_EQ(45, default_form->last_field->col);
}

TEST_F(SettingsForm, ProtocolIsAChoiceOnlyTextFieldOverTheProtocolList) {
    define_settings_form(record, protocols, LISTMULE_LABEL);
    const Field* protocol = fields()[4];
    EXPECT_EQ(0x0A00, protocol->flags);
    EXPECT_EQ(USE_DEFAULT, protocol->width_limit);
    EXPECT_EQ(protocols, protocol->choices);
    for (const Field* f : fields()) {
        if (f == protocol) continue;
        EXPECT_EQ(nullptr, f->choices) << f->row;
    }
}

TEST_F(SettingsForm, ProtocolCodeReprintedInTheWindowsTextAttributeOnlyWhenAsked) {
    const WindowRecord* w = get_window_record(window);
    ASSERT_NE(w->text_attr, w->inactive_field_attr) << "the scheme must tell the two apart";
    for (bool reprint : {false, true}) {
        SCOPED_TRACE(reprint);
        if (default_form && default_form->first_field) release_fields(default_form);
        define_settings_form(record, protocols, MULESET_LABEL, reprint);
        EXPECT_EQ('O', memory_char_at(PROTOCOL_ROW + 1, PROTOCOL_COL + 1));
        EXPECT_EQ(reprint ? w->text_attr : w->inactive_field_attr,
                  memory_attr_at(PROTOCOL_ROW + 1, PROTOCOL_COL + 1));
        EXPECT_EQ(w->inactive_field_attr, memory_attr_at(2, 44)) << "other fields keep theirs";
    }
}

TEST_F(SettingsForm, ProtocolListHoldsTheHeaderAndTheTenProtocolsInOrder) {
    ASSERT_NE(nullptr, protocols);
    std::vector<std::pair<std::string, std::string>> expected;
    for (int i = 0; protocol_list[i]; i += 2) expected.emplace_back(protocol_list[i], protocol_list[i + 1]);
    std::vector<std::pair<std::string, std::string>> built;
    for (const ChoiceItem* item = protocols; item; item = item->next)
        built.emplace_back(item->name, item->code);
    EXPECT_EQ(expected, built);
}

}  // namespace
