/// @file
/// Key input: one operation, get_key, hands out every key of both programs as
/// a 16-bit code (1-255 a character, 256 + scan code an extended key), after a
/// push-back queue, an optional filter and the help and move hot keys.
/// Programs may assign the key settings at any time; the library compares
/// with their current values.
#pragma once
#include <cstdint>

// Push-back queue: handed out first in, first out, before any typed key.
constexpr int KEY_QUEUE_SIZE = 99;         ///< codes the push-back queue holds
extern int16_t key_queue[KEY_QUEUE_SIZE];  ///< the push-back queue, oldest first
extern int16_t key_queue_count;            ///< codes in key_queue

/// 1 when the last code get_key handed out was an extended key.
extern int16_t last_key_extended;

// Hooks, all none at start.
extern void (*idle_hook)();                 ///< called while no key is waiting
extern int16_t (*key_filter)(int16_t key);  ///< sees every key first; result 0 swallows the key
extern void (*help_hook)();                 ///< served on help_key while help_context is set
extern void* help_context;                  ///< what help_hook is to explain; null: no help
extern int16_t in_help_hook;                ///< 1 while help_hook runs, so help_key does not re-enter it
extern int16_t moving_window;               ///< 1 while an interactive move runs

// Key settings: the codes the library's navigation and editing compare with.
extern int16_t key_prev_field;      ///< to the previous field; 328 Up
extern int16_t key_next_field;      ///< to the next field; 336 Down
extern int16_t key_right;           ///< cursor right in a field; 333 Right
extern int16_t key_left;            ///< cursor left in a field; 331 Left
extern int16_t key_up;              ///< ends a fraction entry; 328 Up
extern int16_t key_down;            ///< ends a fraction entry; 336 Down
extern int16_t key_next_page;       ///< to the first field of the next window; 337 PgDn
extern int16_t key_prev_page;       ///< to the first field of the previous window; 329 PgUp
extern int16_t key_list_next;       ///< next entry of a pick list; 335 End
extern int16_t key_list_prev;       ///< previous entry of a pick list; 327 Home
extern int16_t key_list_page_down;  ///< a page down a pick list; 373 Ctrl-End
extern int16_t key_list_page_up;    ///< a page up a pick list; 375 Ctrl-Home
extern int16_t key_backspace;       ///< rubs out to the left; 8
extern int16_t key_delete;          ///< deletes under the cursor; 339 Del
extern int16_t key_insert;          ///< toggles insert_mode; 338 Ins
extern int16_t key_accept;          ///< ends the whole form, storing it; 10 Ctrl-Enter
extern int16_t key_escape;          ///< leaves a form, storing nothing; 27 Esc
extern int16_t help_key;            ///< calls help_hook; 315 F1
extern int16_t move_key;            ///< moves the current window; 316 F2; 0 switches the move off
extern int16_t key_keypad_point;    ///< works as the decimal point; 339 keypad Del/.
extern int16_t decimal_point;       ///< '.' of pictures and edit texts (a character, not a key)
extern int16_t currency_sign;       ///< '$', a digit position of pictures (a character, not a key)
extern int16_t move_end_key;        ///< 316 F2, also ends a move

/// Waits for the next key code and returns it; never 0. Serves help_key
/// through help_hook and move_key by moving the current window, and then
/// waits on; drops mouse events (see get_key_with_mouse). Once input is gone
/// every call returns 27 (Esc).
int16_t get_key();
/// Non-zero when a code is queued or a key is waiting; consumes nothing.
int16_t key_waiting();
/// Appends a code to the queue unchanged; -1 when the queue is full.
int16_t push_key(int16_t key);
/// Moves the keys typed so far, as codes, into the queue (as many as it has
/// room for) and returns how many; consumes nothing else. A program about to
/// read a reply straight from the console keeps the keys typed before it
/// asked for get_key.
int16_t queue_typed_keys();

/// 1: Ctrl-C reaches get_key as key 3, as on DOS, and no longer ends the
/// program; 0 (the start): Ctrl-C interrupts, giving the terminal back and
/// ending the program by its signal, whatever form is open. Holds from now on,
/// across end_windows and start_windows. Returns the previous choice.
int16_t set_ctrl_c_key(int16_t as_key);

/// Puts the queue, the hooks, every key setting and the Ctrl-C choice back to
/// their initial values; for tests that need a fresh keyboard.
void reset_keyboard_settings();
