// The form reader over whole forms: the settings form of both programs and
// small forms that show each move, hook and failure, with keys pushed into
// the queue on the in-memory screen.
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tests/forms/forms_test_support.h"

namespace {

const char* const NAME_PICTURE = "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX";

std::string padded(const char* name) { return (name + std::string(39, ' ')).substr(0, 39); }

// The settings record and its form, as LISTMULE defines them.
struct Settings {
    char direction[2] = "D";
    char script_name[40];
    char make_list[2] = "Y";
    char list_name[40];
    char old_pcboard[2] = "N";
    char protocol[2] = "O";
    char upload_dir[40];
    char download_dir[40];
    char start_mode[2] = "M";
    char transfer_display[2] = "W";
    char auto_logoff[2] = "N";
    Settings() {
        std::strcpy(script_name, padded("listmule.scr").c_str());
        std::strcpy(list_name, padded("listmule.lst").c_str());
        std::strcpy(upload_dir, padded("\\UPLOAD").c_str());
        std::strcpy(download_dir, padded("\\DOWNLOAD").c_str());
    }
};

void define_settings_form(Settings& s, ChoiceItem* protocols) {
    define_labelled_field(1, 2, "Generate <U>pload or <D>ownload script ? ", s.direction, "A");
    define_labelled_field(3, 2, "Name of file to store script in ? ", s.script_name, NAME_PICTURE);
    define_labelled_field(5, 2, "Generate a list file of programs selected ? ", s.make_list, "A");
    define_labelled_field(7, 2, "Name of list file (see above) ? ", s.list_name, NAME_PICTURE);
    print_at(9, 2, "Transfer protocol ? ");
    define_choice_field(9, 22, s.protocol, "A", USE_DEFAULT, FF_TEXT | FF_CHOICE_ONLY, protocols);
    define_labelled_field(11, 2, "Download Directory ? ", s.download_dir, NAME_PICTURE);
    define_labelled_field(13, 2, "Upload Directory ? ", s.upload_dir, NAME_PICTURE);
    define_labelled_field(15, 2, "Execute Script <A>utomatically or <M>anually ? ", s.start_mode, "A");
    define_labelled_field(17, 2, "Perform a Status <L>ine or <W>indow transfer ? ", s.transfer_display, "A");
    define_labelled_field(19, 2, "Automatic LOGOFF upon completion ? ", s.auto_logoff, "A");
    define_labelled_field(21, 2, "Are you using a version of PCBoard <14.0 ? ", s.old_pcboard, "A");
}

// Runs inside get_key on the first key (or on every key): a look at the
// screen and the library while a field is being read.
std::function<void()> on_first_key;
bool first_key_seen = false;
int16_t watch_first_key(int16_t key) {
    if (!first_key_seen && on_first_key) on_first_key();
    first_key_seen = true;
    return key;
}

class FormReader : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        use_page_keys_for_lists();
        on_first_key = nullptr;
        first_key_seen = false;
    }

    void open_settings_form() {
        create_window(0, 0, 24, 79, "MULESET  Version 1.8");
        protocols = list_of(protocol_list);
        define_settings_form(settings, protocols);
    }
    Field* add(void* variable, const char* picture = "x", int16_t window = USE_DEFAULT,
               uint16_t flags = FF_TEXT, FieldValidateFn validate = nullptr, const char* message = nullptr) {
        const int16_t row = static_cast<int16_t>(field_count++);
        EXPECT_EQ(
            0, define_form_field_ex(form, window, row, 0, variable, picture, validate, message, nullptr,
                                    USE_DEFAULT, USE_DEFAULT, USE_DEFAULT, flags, nullptr, nullptr, nullptr));
        return form->last_field;
    }
    Settings settings;
    ChoiceItem* protocols = nullptr;
    int field_count = 0;
};

TEST_F(FormReader, SettingsFormWalkedWithEnterStoresTheEdits) {
    open_settings_form();
    keys({'u', KC_ENTER, KC_ENTER, KC_ENTER, KC_ENTER, KC_PGDN, KC_ENTER, KC_ENTER, KC_ENTER, KC_ENTER,
          KC_ENTER, KC_ENTER, KC_ENTER, 'z'});
    EXPECT_EQ(KC_ENTER, read_fields());
    EXPECT_EQ(1, key_queue_count) << "the form ends after the eleventh field";
    EXPECT_EQ(nullptr, default_form->first_field) << "read_fields releases the fields";
    EXPECT_STREQ("U", settings.direction);
    EXPECT_STREQ("F", settings.protocol) << "one step from the stored O";
    EXPECT_EQ(padded("listmule.scr"), settings.script_name);
    EXPECT_EQ(padded("\\DOWNLOAD"), settings.download_dir);
    EXPECT_STREQ("N", settings.old_pcboard);
    EXPECT_EQ('U', memory_char_at(2, 44)) << "field at row 1, column 43 of the bordered window";
    EXPECT_EQ('F', memory_char_at(10, 23));
}

TEST_F(FormReader, SettingsFormLeftWithEscapeStoresNothing) {
    open_settings_form();
    keys({'u', KC_ENTER, 'A', KC_ENTER, 'n', KC_ESC});
    EXPECT_EQ(KC_ESC, read_fields());
    EXPECT_STREQ("D", settings.direction);
    EXPECT_EQ(padded("listmule.scr"), settings.script_name);
    EXPECT_STREQ("Y", settings.make_list);
}

TEST_F(FormReader, SettingsFormLeftWithCtrlEnterStoresEverything) {
    open_settings_form();
    keys({'u', KC_ENTER, 'a', KC_CTRL_ENTER});
    EXPECT_EQ(KC_CTRL_ENTER, read_fields());
    EXPECT_STREQ("U", settings.direction);
    EXPECT_EQ(padded("Aistmule.scr"), settings.script_name);
    EXPECT_STREQ("O", settings.protocol);
}

TEST_F(FormReader, CtrlEnterInTheProtocolPopupEndsMULESETsForm) {
    open_settings_form();
    pick_accept_ends_form = 1;
    keys({'u', KC_ENTER, KC_ENTER, KC_ENTER, KC_ENTER, KC_PGDN, KC_CTRL_ENTER});
    EXPECT_EQ(KC_CTRL_ENTER, read_fields());
    EXPECT_STREQ("U", settings.direction);
    EXPECT_STREQ("O", settings.protocol) << "nothing was picked";
}

TEST_F(FormReader, PageKeysInAOneWindowFormBeepAndStay) {
    open_settings_form();
    const int bells = memory_bell_count();
    keys({KC_PGDN, KC_PGUP, 'u', KC_CTRL_ENTER});
    EXPECT_EQ(KC_CTRL_ENTER, read_fields());
    EXPECT_EQ(2, memory_bell_count() - bells);
    EXPECT_STREQ("U", settings.direction);
}

TEST_F(FormReader, UpOnFirstAndDownOnLastReadTheSameFieldAgain) {
    char a[] = "a", b[] = "b", c[] = "c";
    add(a);
    add(b);
    add(c);
    keys({KC_UP, 'p', KC_DOWN, KC_DOWN, KC_DOWN, 'q', KC_UP, 'r', KC_ENTER, KC_ENTER, 'z'});
    EXPECT_EQ(KC_ENTER, read_form(form));
    EXPECT_STREQ("p", a);
    EXPECT_STREQ("r", b);
    EXPECT_STREQ("q", c);
    EXPECT_EQ(1, key_queue_count) << "Enter on the last field ends the form";
    EXPECT_NE(nullptr, form->first_field) << "read_form keeps the fields";
}

TEST_F(FormReader, PageKeysMoveBetweenWindows) {
    const int16_t w1 = create_window(0, 0, 7, 30, nullptr);
    const int16_t w2 = create_window(8, 0, 15, 30, nullptr);
    const int16_t w3 = create_window(16, 0, 23, 30, nullptr);
    char f1[] = "1", f2[] = "2", f3[] = "3", f4[] = "4", f5[] = "5";
    add(f1, "x", w1);
    add(f2, "x", w1);
    add(f3, "x", w2);
    add(f4, "x", w2);
    add(f5, "x", w3);
    const int bells = memory_bell_count();
    keys({KC_DOWN, KC_PGDN, 'a', KC_PGDN, 'b', KC_PGDN, KC_PGUP, 'c', KC_DOWN, KC_PGUP, 'd', KC_PGUP,
          KC_CTRL_ENTER});
    EXPECT_EQ(KC_CTRL_ENTER, read_form(form));
    EXPECT_STREQ("d", f1) << "PgUp from the second field of window 2 goes to window 1's first";
    EXPECT_STREQ("2", f2);
    EXPECT_STREQ("c", f3);
    EXPECT_STREQ("4", f4);
    EXPECT_STREQ("b", f5);
    EXPECT_EQ(2, memory_bell_count() - bells) << "PgDn from the last window, PgUp from the first";
    EXPECT_EQ(w3, current_window) << "the window current before reading is current again";
}

int validate_calls = 0;
int16_t back_to_third_once(char*, Form*) { return ++validate_calls == 1 ? 3 : 0; }
int16_t at_least_ten(char* text, Form*) {
    ++validate_calls;
    return std::atoi(text) >= 10 ? 0 : 1;
}

TEST_F(FormReader, ValidationSendsTheCursorBackToItsPosition) {
    char text[] = "abcde";
    validate_calls = 0;
    add(text, "xxxxx", USE_DEFAULT, FF_TEXT, back_to_third_once);
    keys({KC_ENTER, 'Z', KC_ENTER});
    EXPECT_EQ(KC_ENTER, read_form(form));
    EXPECT_STREQ("abZde", text);
    EXPECT_EQ(2, validate_calls);

    validate_calls = 0;
    keys({'Q', KC_ESC});
    EXPECT_EQ(KC_ESC, read_form(form));
    EXPECT_EQ(0, validate_calls) << "escape leaves without the hook";
}

TEST_F(FormReader, NumericFieldIsEditedUntilValid) {
    int16_t number = 0;
    validate_calls = 0;
    add(&number, "###", USE_DEFAULT, FF_INT, at_least_ten);
    keys({'5', KC_ENTER, '0', KC_ENTER});
    EXPECT_EQ(KC_ENTER, read_form(form));
    EXPECT_EQ(50, number);
    EXPECT_EQ(2, validate_calls);
}

TEST_F(FormReader, UnreadableFieldsArePassedOverInTheDirectionOfTravel) {
    char a[] = "a", hidden[] = "h", c[] = "c";
    add(a);
    add(hidden, "x", USE_DEFAULT, FF_TEXT | 99);
    add(c);
    keys({'p', KC_ENTER, 'q', KC_UP, 'r', KC_CTRL_ENTER});
    EXPECT_EQ(KC_CTRL_ENTER, read_form(form));
    EXPECT_STREQ("r", a);
    EXPECT_STREQ("h", hidden);
    EXPECT_STREQ("q", c);
}

int passes = 0;
int16_t stop_runaway(Form* f) {
    if (++passes < 50) return 0;
    f->current_field = nullptr;  // ends the form instead of spinning forever
    return 1;
}

TEST_F(FormReader, MovingBackOntoAnUnreadableFirstFieldTurnsForward) {
    char hidden[] = "h", b[] = "b", c[] = "c";
    add(hidden, "x", USE_DEFAULT, FF_TEXT | 99);
    add(b);
    add(c);
    passes = 0;
    before_field_hook = stop_runaway;
    keys({'p', KC_UP, 'q', KC_CTRL_ENTER});
    EXPECT_EQ(KC_CTRL_ENTER, read_form(form));
    EXPECT_LT(passes, 50);
    EXPECT_STREQ("q", b) << "Up from the second field reads it again";
    EXPECT_STREQ("h", hidden);
}

TEST_F(FormReader, FormOfUnreadableFieldsEndsAfterItsLastField) {
    char a[] = "a", b[] = "b";
    add(a, "x", USE_DEFAULT, FF_TEXT | 99);
    add(b, "x", USE_DEFAULT, FF_TEXT | 99);
    keys({'z'});
    EXPECT_EQ(KC_ENTER, read_form(form));
    EXPECT_EQ(1, key_queue_count);
}

TEST_F(FormReader, ChoiceFieldWithoutRoomForItsPopupIsPassedOver) {
    std::vector<std::string> names(30, "entry");
    std::vector<const char*> array = {"0 0 999 T", ""};
    for (const auto& n : names) {
        array.push_back(n.c_str());
        array.push_back("E");
    }
    array.push_back(nullptr);
    protocols = list_of(array.data());
    char a[] = "a", choice[] = "c", b[] = "b";
    add(a);
    EXPECT_EQ(0, define_form_field_ex(form, USE_DEFAULT, 5, 0, choice, "x", nullptr, nullptr, nullptr,
                                      USE_DEFAULT, USE_DEFAULT, USE_DEFAULT, FF_TEXT | FF_CHOICE_ONLY,
                                      protocols, nullptr, nullptr));
    add(b);
    keys({'p', KC_ENTER, 'q', KC_UP, 'r', KC_CTRL_ENTER});
    EXPECT_EQ(KC_CTRL_ENTER, read_form(form));
    EXPECT_STREQ("r", a);
    EXPECT_STREQ("c", choice);
    EXPECT_STREQ("q", b);
}

TEST_F(FormReader, RefusedFormsAndFields) {
    last_error = 0;
    EXPECT_EQ(-1, read_form(nullptr));
    EXPECT_EQ(FORM_ERR_NOT_RECORD, last_error);
    EXPECT_EQ(-1, read_form(form));
    EXPECT_EQ(FORM_ERR_NO_FIELDS, last_error);
    EXPECT_EQ(-1, release_fields(form));
    EXPECT_EQ(FORM_ERR_NO_FIELDS, last_error);
    EXPECT_EQ(-1, link_fields(nullptr));
    EXPECT_EQ(FORM_ERR_NOT_RECORD, last_error);

    Form* saved = default_form;
    default_form = nullptr;
    EXPECT_EQ(-1, read_fields());
    EXPECT_EQ(FORM_ERR_NO_DEFAULT_FORM, last_error);
    default_form = saved;

    char a[] = "a", b[] = "b";
    add(a);
    Field* bad = add(b, "x", USE_DEFAULT, FF_TEXT | 99);
    EXPECT_EQ(0, read_field(form, bad));
    EXPECT_EQ(FORM_ERR_NO_ACCESS, last_error);

    bad->magic = 0;
    EXPECT_EQ(0, read_field(form, bad));
    EXPECT_EQ(FORM_ERR_NOT_RECORD, last_error);
    keys({'p', KC_ENTER});
    EXPECT_EQ(-1, read_form(form));
    EXPECT_EQ(FORM_ERR_BAD_FIELD, last_error);
    EXPECT_STREQ("a", a) << "nothing stored";
    bad->magic = FIELD_MAGIC;
}

int after_calls = 0;
int16_t read_first_twice(Form*) { return ++after_calls == 1; }
int end_calls = 0;
int16_t go_round_once(Form* f) {
    if (++end_calls > 1) return 0;
    f->current_field = f->first_field;
    return 1;
}
int16_t skip_second(Form* f) {
    if (f->current_field != f->first_field->next) return 0;
    f->current_field = f->current_field->nav_next;
    return 1;
}

TEST_F(FormReader, ReaderHooks) {
    char a[] = "a", b[] = "b", c[] = "c";
    add(a);
    add(b);
    add(c);
    after_calls = end_calls = 0;
    after_field_hook = read_first_twice;
    form_end_hook = go_round_once;
    before_field_hook = skip_second;
    keys({'p', KC_ENTER, 'q', KC_ENTER, 'r', KC_ENTER, 's', KC_ENTER, 't', KC_ENTER, 'z'});
    EXPECT_EQ(KC_ENTER, read_form(form));
    EXPECT_STREQ("s", a) << "read twice at first, then again after the end hook";
    EXPECT_STREQ("b", b) << "skipped every time";
    EXPECT_STREQ("t", c);
    EXPECT_EQ(2, end_calls);
    EXPECT_EQ(1, key_queue_count);
}

void on_enter_marks(Form* f) { f->current_field->text[0] = 'E'; }
void on_leave_marks(Form* f) { f->current_field->text[1] = 'L'; }

TEST_F(FormReader, FieldIsShownActiveWhileReadAndWithItsMessageAndHelp) {
    const int16_t w = create_window(2, 2, 12, 60, nullptr);
    set_message_window(w);
    message_row = 8;
    char text[] = "abc";
    int help = 0;
    Field* field = add(text, "xxx", w, FF_TEXT, nullptr, "Type three letters");
    field->help = &help;
    field->on_enter = on_enter_marks;
    field->on_leave = on_leave_marks;
    const WindowRecord* record = get_window_record(w);
    struct {
        uint8_t attr;
        std::string message;
        void* help;
    } during{};
    on_first_key = [&] {
        during.attr = memory_attr_at(3, 3);
        for (int c = 0; c < 18; ++c) during.message += char(memory_char_at(11, 3 + c));
        during.help = help_context;
    };
    key_filter = watch_first_key;
    keys({KC_ENTER});
    EXPECT_EQ(KC_ENTER, read_form(form));
    EXPECT_EQ(record->active_field_attr, during.attr);
    EXPECT_EQ("Type three letters", during.message);
    EXPECT_EQ(&help, during.help);
    EXPECT_EQ(nullptr, help_context);
    EXPECT_EQ(record->inactive_field_attr, memory_attr_at(3, 3));
    EXPECT_EQ(' ', memory_char_at(11, 4)) << "the message is cleared";
    EXPECT_STREQ("ELc", text) << "on_enter before editing, on_leave after";
    EXPECT_EQ("ELc", std::string(1, char(memory_char_at(3, 3))) + char(memory_char_at(3, 4)) +
                         char(memory_char_at(3, 5)));
}

TEST_F(FormReader, ReadAtCursorStoresTheTextEvenAfterEscape) {
    char search[21];
    fill_blanks(search, 21);
    const char* prompt = "Please Enter Text to Search For: ";
    print_at(3, 0, prompt);
    keys({'d', 'o', 'o', 'm', KC_ESC});
    EXPECT_EQ(KC_ESC, read_at_cursor(search, "XXXXXXXXXXXXXXXXXXXX"));
    EXPECT_EQ("DOOM" + std::string(16, ' '), search);
    EXPECT_EQ('D', memory_char_at(3, int(std::strlen(prompt)))) << "the field follows the prompt";
}

TEST_F(FormReader, ShorterMessageLeavesNoTraceOfTheLongerOne) {
    const int16_t w = create_window(5, 5, 10, 60, nullptr);
    EXPECT_EQ(0, set_message_window(w));
    EXPECT_EQ(w, message_window());
    auto line = [] {
        std::string s;
        for (int c = 6; c < 30; ++c) s += char(memory_char_at(6, c));
        return s;
    };
    EXPECT_EQ(20, show_message("A twenty-char notice", -1));
    EXPECT_EQ("A twenty-char notice    ", line());
    EXPECT_EQ(5, show_message("Short", -1));
    EXPECT_EQ("Short" + std::string(19, ' '), line());
    EXPECT_EQ(0, show_message(nullptr, -1));
    EXPECT_EQ(std::string(24, ' '), line());

    close_window(w);
    EXPECT_EQ(4, show_message("gone", -1)) << "a closed message window is not written";
}

}  // namespace
