// get_key with its push-back queue, filter and hot keys; the key settings and
// the choice of Ctrl-C as a key.
#include "screen/keyboard.h"

#include "screen/console.h"
#include "screen/key_codes.h"
#include "screen/mouse.h"
#include "screen/output.h"
#include "screen/window.h"
#include "screen/window_move.h"

int16_t key_queue[KEY_QUEUE_SIZE];
int16_t key_queue_count = 0;
int16_t last_key_extended = 0;
int16_t mouse_row = 0;
int16_t mouse_col = 0;

void (*idle_hook)() = nullptr;
int16_t (*key_filter)(int16_t) = nullptr;
void (*help_hook)() = nullptr;
void* help_context = nullptr;
int16_t in_help_hook = 0;
int16_t moving_window = 0;

// The keys and characters a program may change, with their starting values;
// written once for the definitions and for the reset.
#define KEY_SETTINGS(X)                \
    X(key_prev_field, KC_UP)           \
    X(key_next_field, KC_DOWN)         \
    X(key_right, KC_RIGHT)             \
    X(key_left, KC_LEFT)               \
    X(key_up, KC_UP)                   \
    X(key_down, KC_DOWN)               \
    X(key_next_page, KC_PGDN)          \
    X(key_prev_page, KC_PGUP)          \
    X(key_list_next, KC_END)           \
    X(key_list_prev, KC_HOME)          \
    X(key_list_page_down, KC_CTRL_END) \
    X(key_list_page_up, KC_CTRL_HOME)  \
    X(key_backspace, KC_BACKSPACE)     \
    X(key_delete, KC_DEL)              \
    X(key_insert, KC_INS)              \
    X(key_accept, KC_CTRL_ENTER)       \
    X(key_escape, KC_ESC)              \
    X(help_key, KC_F1)                 \
    X(move_key, KC_F2)                 \
    X(key_keypad_point, KC_DEL)        \
    X(decimal_point, '.')              \
    X(currency_sign, '$')              \
    X(move_end_key, KC_F2)

#define DEFINE_KEY_SETTING(name, value) int16_t name = value;
KEY_SETTINGS(DEFINE_KEY_SETTING)
#undef DEFINE_KEY_SETTING

static int16_t ctrl_c_is_key = 0;

int16_t set_ctrl_c_key(int16_t as_key) {
    const int16_t previous = ctrl_c_is_key;
    ctrl_c_is_key = as_key != 0 ? 1 : 0;
    console_ctrl_c_as_key(ctrl_c_is_key);
    return previous;
}

void reset_keyboard_settings() {
    set_ctrl_c_key(0);
    key_queue_count = 0;
    last_key_extended = 0;
    idle_hook = nullptr;
    key_filter = nullptr;
    help_hook = nullptr;
    help_context = nullptr;
    in_help_hook = 0;
    moving_window = 0;
#define RESET_KEY_SETTING(name, value) name = value;
    KEY_SETTINGS(RESET_KEY_SETTING)
#undef RESET_KEY_SETTING
}

// Relies on the four mouse codes being consecutive, 496 to 499.
bool is_mouse_key(int16_t key) { return key >= KC_MOUSE_CLICK && key <= KC_MOUSE_WHEEL_DOWN; }

int16_t key_waiting() {
    if (key_queue_count > 0) return 1;
    return console_char_waiting() ? 255 : 0;
}

int16_t push_key(int16_t key) {
    if (key_queue_count >= KEY_QUEUE_SIZE) return -1;
    key_queue[key_queue_count++] = key;
    return 0;
}

namespace {

// The queue must not be empty. Bit 0x100 decides the kind: 328 has it and comes back whole as an
// extended key, while 577 (0x241) lacks it and is cut to 65.
int16_t take_queued_key() {
    int16_t key = key_queue[0];
    for (int i = 1; i < key_queue_count; ++i) key_queue[i - 1] = key_queue[i];
    --key_queue_count;
    last_key_extended = (key & 0x100) ? 1 : 0;
    return last_key_extended ? key : static_cast<int16_t>(key & 0xFF);
}

// A 0 from the console announces an extended key whose scan code follows, so 0 and then 72 make
// 328, Up. For a mouse event the cell is fetched at once, before a later read can replace it.
int16_t read_console_key() {
    int ch = console_read_char();
    if (ch != 0) {
        last_key_extended = 0;
        return static_cast<int16_t>(ch & 0xFF);
    }
    last_key_extended = 1;
    const int16_t key = static_cast<int16_t>(256 + (console_read_char() & 0xFF));
    if (is_mouse_key(key)) {
        int row = 0, col = 0;
        console_mouse_cell(&row, &col);
        mouse_row = static_cast<int16_t>(row);
        mouse_col = static_cast<int16_t>(col);
    }
    return key;
}

// With an idle hook installed the hook runs between short waits; without one
// the console read itself blocks, which costs no processor time. A device
// whose input is gone reports a character at once, so the read that follows
// gets its Esc. A hook may take itself away (or install another) as it runs.
void wait_with_idle_hook() {
    while (idle_hook != nullptr && !key_waiting()) {
        idle_hook();
        if (key_waiting() || console_wait_char(10)) return;
    }
}

void serve_help_key() {
    // The hook may print and move the cursor, so its place is saved here and put back afterwards.
    int16_t row = screen_row;
    int16_t col = screen_col;
    in_help_hook = 1;
    help_hook();
    in_help_hook = 0;
    set_cursor(row, col);
}

void serve_move_key() {
    move_window_by_keys(current_window);
    const WindowRecord* window = get_window_record(current_window);
    if (window) set_cursor(window->cursor_row, window->cursor_col);
}

int16_t read_key(bool with_mouse) {
    for (;;) {
        if (idle_hook) wait_with_idle_hook();
        int16_t key = key_queue_count > 0 ? take_queued_key() : read_console_key();
        // Dropped ahead of the filter, which therefore sees mouse events only in
        // get_key_with_mouse.
        if (!with_mouse && is_mouse_key(key)) continue;
        if (key_filter) key = key_filter(key);
        if (key == 0) continue;  // swallowed, or a queued code without a key in it
        // The comparison uses the filter's result, so a filter can produce or suppress a hot key.
        // While the hook runs, or with no help set up, help_key goes to the caller as an ordinary
        // key.
        if (help_context && help_hook && !in_help_hook && key == help_key) {
            serve_help_key();
            continue;
        }
        // A move_key of 0 switches the move off because a key of 0 never gets this far.
        if (open_count != 0 && !moving_window && key == move_key) {
            serve_move_key();
            continue;
        }
        return key;
    }
}

}  // namespace

int16_t queue_typed_keys() {
    const int16_t extended = last_key_extended;  // describes the last key handed out
    int16_t moved = 0;
    // Room is checked before reading, so no key is taken from the console without a place for it.
    // An extended key uses two console characters but one queue entry.
    while (key_queue_count < KEY_QUEUE_SIZE && console_char_waiting()) {
        push_key(read_console_key());
        ++moved;
    }
    last_key_extended = extended;
    return moved;
}

int16_t get_key() { return read_key(false); }

int16_t get_key_with_mouse() { return read_key(true); }
