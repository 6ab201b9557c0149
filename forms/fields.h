/// @file
/// Field records, forms and choice lists, and the operations that define
/// fields and build choice lists. A field binds a program variable (a
/// NUL-terminated string, an int16_t or a double) through a picture: '#'
/// digit positions make a numeric field, '9', 'A', 'X', 'a' and 'x' take a
/// digit, a letter or anything, other characters are literals.
#pragma once
#include <cstddef>
#include <cstdint>

struct Form;
struct Field;
struct ChoiceItem;

/// In a window, attribute or width argument: the current window, the
/// window's own attribute, no width limit.
constexpr int16_t USE_DEFAULT = -1;

// Record magics, checked first by every operation that takes a record.
constexpr int16_t FORM_MAGIC = 902;          ///< Form::magic of a form record
constexpr int16_t FIELD_MAGIC = 105;         ///< Field::magic of a field record
constexpr int16_t CHOICE_ITEM_MAGIC = 4692;  ///< ChoiceItem::magic of a choice item

// Field flags.
constexpr uint16_t FF_ACCESS = 0x007F;         ///< access digits: tens edit, units show (see access_allows)
constexpr uint16_t FF_CLEAR_ON_TYPE = 0x0080;  ///< the first key that goes into the field blanks it first
constexpr uint16_t FF_AUTO_EXIT = 0x0100;    ///< the field ends as with Enter once its last position is typed
constexpr uint16_t FF_CHOICE_ONLY = 0x0200;  ///< a choice field takes picks only, never typed text
constexpr uint16_t FF_TEXT = 0x0800;         ///< variable is a NUL-terminated string
constexpr uint16_t FF_INT = 0x1000;          ///< variable is an int16_t
constexpr uint16_t FF_DOUBLE = 0x2000;       ///< variable is a double

// Modes of access_allows: the tens digit governs editing, the units digit seeing.
constexpr int16_t ACCESS_EDIT = 1;  ///< access_allows mode: may the field be edited
constexpr int16_t ACCESS_SHOW = 2;  ///< access_allows mode: may the field be seen

/// last_error numbers set by the form library.
enum FormError : int16_t {
    FORM_OK = 0,                    ///< also: a choice list was built completely
    FORM_ERR_NO_MEMORY = 1,         ///< out of memory
    FORM_ERR_NOT_RECORD = 2,        ///< not a form, or not a field
    FORM_ERR_NO_DEFAULT_FORM = 3,   ///< no field was ever defined on the default form
    FORM_ERR_NO_SUCH_CHOICE = 4,    ///< no such choice
    FORM_ERR_NO_ACCESS = 6,         ///< field neither editable nor visible at access_level
    FORM_ERR_BAD_FIELD = 7,         ///< invalid field record met while reading
    FORM_ERR_NO_FIELDS = 8,         ///< form without fields
    FORM_ERR_NOT_CHOICE_LIST = 21,  ///< not a choice list
    FORM_ERR_NOT_CHOICE_ITEM = 22,  ///< not a choice item
    FORM_ERR_LIST_EMPTIED = 23,     ///< the last item was taken out of the list
};

/// Length of a form name, terminator included.
constexpr int FORM_NAME_SIZE = 32;

/// Called with the edit text when a key other than key_escape and key_accept
/// ends a field. Returns 0 to accept the edited text, else the 1-based
/// position to edit again.
using FieldValidateFn = int16_t (*)(char* text, Form* form);
/// Called as the form reader enters or leaves a field.
using FieldHookFn = void (*)(Form* form);

/// A form: its fields in definition order and the one being read.
struct Form {
    Field* first_field;         ///< null while the form has none
    Field* last_field;          ///< where the next definition links
    Field* current_field;       ///< the field the reader reads next; null ends the form
    char name[FORM_NAME_SIZE];  ///< the name given to new_form, cut to fit
    int16_t magic;              ///< FORM_MAGIC
    int16_t end_key;            ///< the key that ended the last field read
};

/// A field: where it is shown, the variable it is bound to and its edit text.
struct Field {
    Field* next;               ///< the next field in definition order
    Field* nav_prev;           ///< where key_prev_field goes; set by link_fields
    Field* nav_next;           ///< where Enter and key_next_field go; set by link_fields
    int16_t magic;             ///< FIELD_MAGIC
    int16_t row;               ///< place in its window, or on the screen
    int16_t col;               ///< place in its window, or on the screen
    void* variable;            ///< char[], int16_t or double, owned by the program
    const char* picture;       ///< as given by the caller; may be null or empty
    const char* message;       ///< shown on the message line while the field is read; null: none
    void* help;                ///< help_context while the field is read; null: the outer one
    FieldValidateFn validate;  ///< null accepts every text
    int16_t active_attr;       ///< while edited; USE_DEFAULT: the window's
    int16_t inactive_attr;     ///< otherwise; USE_DEFAULT: the window's
    int16_t width_limit;       ///< columns a text field shows at most (it scrolls); USE_DEFAULT: no limit
    uint16_t flags;            ///< FF_ bits
    ChoiceItem* choices;       ///< pick list offered before editing; null: none; not owned
    FieldHookFn on_enter;      ///< called before the field is read; null: none
    FieldHookFn on_leave;      ///< called after; null: none
    /// `picture` when it is present, else a picture the library made and the
    /// field owns (release it only when `picture` is null or empty).
    const char* work_picture;
    char* text;             ///< the edit text, owned; length fixed at definition
    int16_t cur_attr;       ///< the attribute it is drawn in now
    int16_t numeric;        ///< 1 when the picture has '#': shown and edited as a number
    int16_t display_width;  ///< columns a text field shows (99 for a numeric one)
    int16_t window;         ///< the window it belongs to; 0: the screen
    /// 1 while storing leaves the variable alone: the edit text could not hold
    /// the variable's exact value and has not been edited since.
    int16_t keeps_variable;
};

/// One entry of a choice list, a doubly linked list.
struct ChoiceItem {
    int16_t magic;     ///< CHOICE_ITEM_MAGIC
    ChoiceItem* next;  ///< null at the end
    ChoiceItem* prev;  ///< null at the start
    const char* name;  ///< what the pick list shows; the caller's string, neither copied nor owned
    const char* code;  ///< what a pick puts into the field; the caller's string too
};

/// The form the definers without a form argument fill; made by the first of
/// them, read and emptied by read_fields.
extern Form* default_form;
extern uint16_t default_field_flags;  ///< flags of the definers that take none; initially FF_TEXT
extern int16_t access_level;          ///< the user's access digits, as FF_ACCESS; initially 0

/// Window output is in use when a window is open and output is not direct;
/// otherwise fields sit at screen coordinates.
int16_t window_output_in_use();

/// A new empty form with a copy of the name; null with last_error 1.
Form* new_form(const char* name);
/// A new field record in no form; null with last_error 1.
Field* new_field();

/// The variable a definer binds, as its address: a char array for FF_TEXT,
/// an int16_t for FF_INT, a double for FF_DOUBLE, or any address as void*.
/// An address of any other type is refused by the compiler ("use of deleted
/// function"): above all a plain `int`, 32 bits here where FF_INT stores 16,
/// as DOS's int had; declare such a variable int16_t.
class FieldVariable {
public:
    FieldVariable(char* text) : address_(text) {}         ///< FF_TEXT
    FieldVariable(int16_t* number) : address_(number) {}  ///< FF_INT
    FieldVariable(double* number) : address_(number) {}   ///< FF_DOUBLE
    FieldVariable(void* address) : address_(address) {}   ///< any, unchecked
    FieldVariable(std::nullptr_t) : address_(nullptr) {}  ///< none
    /// No field kind fits: int, long, float, unsigned, ... (see above).
    template <typename Other>
    FieldVariable(Other*) = delete;
    operator void*() const { return address_; }  ///< the address, as Field::variable holds it

private:
    void* address_;
};

/// Defines a field at the end of a form (null: the default form, made when
/// needed) and shows it: the edit text is made from the variable's value now.
/// The window USE_DEFAULT is the current window while window output is in use.
/// 0; -1 with last_error 2 (not a form) or 1 (out of memory), or for a numeric
/// variable without picture that is neither FF_INT nor FF_DOUBLE. A field that
/// fails is not linked: the form stays as it was.
int16_t define_form_field_ex(Form* form, int16_t window, int16_t row, int16_t col, FieldVariable variable,
                             const char* picture, FieldValidateFn validate, const char* message, void* help,
                             int16_t active_attr, int16_t inactive_attr, int16_t width_limit, uint16_t flags,
                             ChoiceItem* choices, FieldHookFn on_enter, FieldHookFn on_leave);
/// define_form_field_ex without width limit, choices or hooks, with default_field_flags.
int16_t define_form_field(Form* form, int16_t window, int16_t row, int16_t col, FieldVariable variable,
                          const char* picture, FieldValidateFn validate, const char* message, void* help,
                          int16_t active_attr, int16_t inactive_attr);
/// define_form_field_ex on the default form in the default window, without hooks.
int16_t define_field_ex(int16_t row, int16_t col, FieldVariable variable, const char* picture,
                        FieldValidateFn validate, const char* message, void* help, int16_t active_attr,
                        int16_t inactive_attr, int16_t width_limit, uint16_t flags, ChoiceItem* choices);
/// A field of the default form with a validation function, message, help and
/// attributes, and default_field_flags.
int16_t define_field_hooked(int16_t row, int16_t col, FieldVariable variable, const char* picture,
                            FieldValidateFn validate, const char* message, void* help, int16_t active_attr,
                            int16_t inactive_attr);
/// A field of the default form: a variable through a picture, default_field_flags.
int16_t define_field(int16_t row, int16_t col, FieldVariable variable, const char* picture);
/// A field of the default form with a choice list, width limit and flags.
int16_t define_choice_field(int16_t row, int16_t col, FieldVariable variable, const char* picture,
                            int16_t width_limit, uint16_t flags, ChoiceItem* choices);
/// define_field at the output cursor.
int16_t define_field_here(FieldVariable variable, const char* picture);
/// Prints the label at (row, col) and defines the field just after it.
int16_t define_labelled_field(int16_t row, int16_t col, const char* label, FieldVariable variable,
                              const char* picture);

/// A choice list from (name, code) pairs ending with a null name; the strings
/// are kept, not copied. Returns the first item (for a pick list, its header),
/// null for an empty array, with last_error 0; out of memory, the part built
/// so far with last_error 1.
ChoiceItem* build_choice_list(const char* const* array);
/// As build_choice_list from single strings, each both name and code.
ChoiceItem* build_plain_choice_list(const char* const* array);
/// Appends a new item to the list (null: it starts one); returns the item,
/// null with last_error 1.
ChoiceItem* append_choice(ChoiceItem* list, const char* name, const char* code);
/// A new item in no list; null with last_error 1.
ChoiceItem* new_choice_item();
/// The first item whose name and code match (a null or empty one matches
/// any); null with last_error 21 (not a list) or 4 (none matches).
ChoiceItem* find_choice(ChoiceItem* first, const char* name, const char* code);
/// Takes the item out of the list without freeing it and returns the list's
/// first item; null with last_error 21, 22 (not an item) or 23 (now empty).
ChoiceItem* unlink_choice(ChoiceItem* first, ChoiceItem* item);
/// Frees every item of the list from `first` on; the strings stay the
/// program's. No field may use the list afterwards. 0 (also for null), -1
/// with last_error 21 when `first` is not a choice item.
int16_t free_choice_list(ChoiceItem* first);
