// Key input: one operation, get_key, hands out every key of both programs as
// a 16-bit code (1-255 a character, 256 + scan code an extended key), after a
// push-back queue, an optional filter and the help and move hot keys.
#pragma once
#include <cstdint>

// Push-back queue: handed out first in, first out, before any typed key.
constexpr int KEY_QUEUE_SIZE = 99;
extern int16_t key_queue[KEY_QUEUE_SIZE];
extern int16_t key_queue_count;

// 1 when the last code get_key handed out was an extended key.
extern int16_t last_key_extended;

// Hooks, all none at start.
extern void (*idle_hook)();                // called while no key is waiting
extern int16_t (*key_filter)(int16_t key); // result 0 swallows the key
extern void (*help_hook)();                // served on help_key while help_context is set
extern void* help_context;
extern int16_t in_help_hook;               // 1 while help_hook runs
extern int16_t moving_window;              // 1 while an interactive move runs

// Key settings: the codes the library's navigation and editing compare with.
extern int16_t key_prev_field;      // 328 Up
extern int16_t key_next_field;      // 336 Down
extern int16_t key_right;           // 333 Right
extern int16_t key_left;            // 331 Left
extern int16_t key_up;              // 328 Up
extern int16_t key_down;            // 336 Down
extern int16_t key_next_page;       // 337 PgDn
extern int16_t key_prev_page;       // 329 PgUp
extern int16_t key_list_next;       // 335 End
extern int16_t key_list_prev;       // 327 Home
extern int16_t key_list_page_down;  // 373 Ctrl-End
extern int16_t key_list_page_up;    // 375 Ctrl-Home
extern int16_t key_backspace;       // 8
extern int16_t key_delete;          // 339 Del
extern int16_t key_insert;          // 338 Ins
extern int16_t key_accept;          // 10 Ctrl-Enter
extern int16_t key_escape;          // 27 Esc
extern int16_t help_key;            // 315 F1
extern int16_t move_key;            // 316 F2; 0 switches the move off
extern int16_t key_keypad_point;    // 339 keypad Del/.
extern int16_t decimal_point;       // '.' (a character, not a key)
extern int16_t currency_sign;       // '$' (a character, not a key)
extern int16_t move_end_key;        // 316 F2, also ends a move

// Waits for the next key code and returns it; never 0.
int16_t get_key();
// Non-zero when a code is queued or a key is waiting; consumes nothing.
int16_t key_waiting();
// Appends a code to the queue unchanged; -1 when the queue is full.
int16_t push_key(int16_t key);

// Puts the queue, the hooks and every key setting back to their initial
// values; for tests that need a fresh keyboard.
void reset_keyboard_settings();
