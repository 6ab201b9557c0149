// Field records, forms and choice lists, and the operations that define
// fields and build choice lists.
#pragma once
#include <cstdint>

struct Form;
struct Field;
struct ChoiceItem;

// In a window, attribute or width argument: the current window, the
// window's own attribute, no width limit.
constexpr int16_t USE_DEFAULT = -1;

// Record magics, checked first by every operation that takes a record.
constexpr int16_t FORM_MAGIC = 902;
constexpr int16_t FIELD_MAGIC = 105;
constexpr int16_t CHOICE_ITEM_MAGIC = 4692;

// Field flags.
constexpr uint16_t FF_ACCESS = 0x007F;          // access digits: tens edit, units show
constexpr uint16_t FF_CLEAR_ON_TYPE = 0x0080;
constexpr uint16_t FF_AUTO_EXIT = 0x0100;
constexpr uint16_t FF_CHOICE_ONLY = 0x0200;
constexpr uint16_t FF_TEXT = 0x0800;            // variable is a NUL-terminated string
constexpr uint16_t FF_INT = 0x1000;             // variable is an int16_t
constexpr uint16_t FF_DOUBLE = 0x2000;          // variable is a double

// Modes of access_allows: the tens digit governs editing, the units digit seeing.
constexpr int16_t ACCESS_EDIT = 1;
constexpr int16_t ACCESS_SHOW = 2;

// last_error numbers set by the form library.
enum FormError : int16_t {
    FORM_OK = 0,                    // also: a choice list was built completely
    FORM_ERR_NO_MEMORY = 1,
    FORM_ERR_NOT_RECORD = 2,        // not a form, or not a field
    FORM_ERR_NO_DEFAULT_FORM = 3,
    FORM_ERR_NO_SUCH_CHOICE = 4,
    FORM_ERR_NO_ACCESS = 6,
    FORM_ERR_BAD_FIELD = 7,         // invalid field record met while reading
    FORM_ERR_NO_FIELDS = 8,
    FORM_ERR_NOT_CHOICE_LIST = 21,
    FORM_ERR_NOT_CHOICE_ITEM = 22,
    FORM_ERR_LIST_EMPTIED = 23,
};

// Length of a form name, terminator included.
constexpr int FORM_NAME_SIZE = 32;

// Returns 0 to accept the edited text, else the 1-based position to edit again.
using FieldValidateFn = int16_t (*)(char* text, Form* form);
using FieldHookFn = void (*)(Form* form);

struct Form {
    Field* first_field;
    Field* last_field;
    Field* current_field;
    char name[FORM_NAME_SIZE];
    int16_t magic;
    int16_t end_key;
};

struct Field {
    Field* next;
    Field* nav_prev;
    Field* nav_next;
    int16_t magic;
    int16_t row;
    int16_t col;
    void* variable;             // char[], int16_t or double, owned by the program
    const char* picture;        // as given by the caller; may be null or empty
    const char* message;
    void* help;
    FieldValidateFn validate;
    int16_t active_attr;
    int16_t inactive_attr;
    int16_t width_limit;
    uint16_t flags;
    ChoiceItem* choices;        // not owned
    FieldHookFn on_enter;
    FieldHookFn on_leave;
    // `picture` when it is present, else a picture the library made and the
    // field owns (release it only when `picture` is null or empty).
    const char* work_picture;
    char* text;                 // the edit text, owned; length fixed at definition
    int16_t cur_attr;
    int16_t numeric;
    int16_t display_width;
    int16_t window;
    // 1 while storing leaves the variable alone: the edit text could not hold
    // the variable's exact value and has not been edited since.
    int16_t keeps_variable;
};

struct ChoiceItem {
    int16_t magic;
    ChoiceItem* next;
    ChoiceItem* prev;
    const char* name;           // the caller's strings, neither copied nor owned
    const char* code;
};

extern Form* default_form;
extern uint16_t default_field_flags;    // initially FF_TEXT
extern int16_t access_level;            // initially 0

// Window output is in use when a window is open and output is not direct;
// otherwise fields sit at screen coordinates.
int16_t window_output_in_use();

Form* new_form(const char* name);
Field* new_field();

int16_t define_form_field_ex(Form* form, int16_t window, int16_t row, int16_t col,
                             void* variable, const char* picture,
                             FieldValidateFn validate, const char* message, void* help,
                             int16_t active_attr, int16_t inactive_attr,
                             int16_t width_limit, uint16_t flags, ChoiceItem* choices,
                             FieldHookFn on_enter, FieldHookFn on_leave);
int16_t define_form_field(Form* form, int16_t window, int16_t row, int16_t col,
                          void* variable, const char* picture,
                          FieldValidateFn validate, const char* message, void* help,
                          int16_t active_attr, int16_t inactive_attr);
int16_t define_field_ex(int16_t row, int16_t col, void* variable, const char* picture,
                        FieldValidateFn validate, const char* message, void* help,
                        int16_t active_attr, int16_t inactive_attr,
                        int16_t width_limit, uint16_t flags, ChoiceItem* choices);
int16_t define_field_hooked(int16_t row, int16_t col, void* variable, const char* picture,
                            FieldValidateFn validate, const char* message, void* help,
                            int16_t active_attr, int16_t inactive_attr);
int16_t define_field(int16_t row, int16_t col, void* variable, const char* picture);
int16_t define_choice_field(int16_t row, int16_t col, void* variable, const char* picture,
                            int16_t width_limit, uint16_t flags, ChoiceItem* choices);
int16_t define_field_here(void* variable, const char* picture);
int16_t define_labelled_field(int16_t row, int16_t col, const char* label,
                              void* variable, const char* picture);

// Choice lists: `array` holds (name, code) pairs and ends with a null name;
// the plain form holds single strings, each both name and code.
ChoiceItem* build_choice_list(const char* const* array);
ChoiceItem* build_plain_choice_list(const char* const* array);
ChoiceItem* append_choice(ChoiceItem* list, const char* name, const char* code);
ChoiceItem* new_choice_item();
ChoiceItem* find_choice(ChoiceItem* first, const char* name, const char* code);
ChoiceItem* unlink_choice(ChoiceItem* first, ChoiceItem* item);
