/// @file
/// The key codes get_key hands out: a character as itself (1-255), an
/// extended key as 256 + its PC scan code. KC_ keeps clear of the curses
/// KEY_ macros.
#pragma once
#include <cstdint>

constexpr int16_t KC_BACKSPACE = 8;    ///< Backspace, Ctrl-H
constexpr int16_t KC_TAB = 9;          ///< Tab, Ctrl-I
constexpr int16_t KC_CTRL_ENTER = 10;  ///< line feed, as Ctrl-Enter reads (Ctrl-J on any terminal)
constexpr int16_t KC_ENTER = 13;       ///< Enter, Ctrl-M
constexpr int16_t KC_ESC = 27;         ///< Esc alone; also what a read gives once input is gone

constexpr int16_t KC_F1 = 256 + 59;          ///< F1
constexpr int16_t KC_F2 = 256 + 60;          ///< F2
constexpr int16_t KC_F3 = 256 + 61;          ///< F3
constexpr int16_t KC_F4 = 256 + 62;          ///< F4
constexpr int16_t KC_HOME = 256 + 71;        ///< Home
constexpr int16_t KC_UP = 256 + 72;          ///< Up
constexpr int16_t KC_PGUP = 256 + 73;        ///< Page Up
constexpr int16_t KC_LEFT = 256 + 75;        ///< Left
constexpr int16_t KC_RIGHT = 256 + 77;       ///< Right
constexpr int16_t KC_END = 256 + 79;         ///< End
constexpr int16_t KC_DOWN = 256 + 80;        ///< Down
constexpr int16_t KC_PGDN = 256 + 81;        ///< Page Down
constexpr int16_t KC_INS = 256 + 82;         ///< Insert
constexpr int16_t KC_DEL = 256 + 83;         ///< Delete, also the keypad point without NumLock
constexpr int16_t KC_CTRL_END = 256 + 117;   ///< Ctrl-End
constexpr int16_t KC_CTRL_HOME = 256 + 119;  ///< Ctrl-Home

// Mouse events, with scan codes no key has; only get_key_with_mouse
// (screen/mouse.h) hands them out.
constexpr int16_t KC_MOUSE_CLICK = 256 + 0xF0;         ///< left button pressed
constexpr int16_t KC_MOUSE_DOUBLE_CLICK = 256 + 0xF1;  ///< pressed again soon on the same cell
constexpr int16_t KC_MOUSE_WHEEL_UP = 256 + 0xF2;      ///< wheel turned up
constexpr int16_t KC_MOUSE_WHEEL_DOWN = 256 + 0xF3;    ///< wheel turned down
