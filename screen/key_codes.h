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

// Function keys, plain and with Shift, Ctrl or Alt. F11 and F12 came later
// than F1-F10 (with the enhanced keyboard): their codes lie above all the
// others instead of after F10 in each group.
constexpr int16_t KC_F1 = 256 + 0x3B;         ///< F1
constexpr int16_t KC_F2 = 256 + 0x3C;         ///< F2
constexpr int16_t KC_F3 = 256 + 0x3D;         ///< F3
constexpr int16_t KC_F4 = 256 + 0x3E;         ///< F4
constexpr int16_t KC_F5 = 256 + 0x3F;         ///< F5
constexpr int16_t KC_F6 = 256 + 0x40;         ///< F6
constexpr int16_t KC_F7 = 256 + 0x41;         ///< F7
constexpr int16_t KC_F8 = 256 + 0x42;         ///< F8
constexpr int16_t KC_F9 = 256 + 0x43;         ///< F9
constexpr int16_t KC_F10 = 256 + 0x44;        ///< F10
constexpr int16_t KC_F11 = 256 + 0x85;        ///< F11
constexpr int16_t KC_F12 = 256 + 0x86;        ///< F12
constexpr int16_t KC_SHIFT_F1 = 256 + 0x54;   ///< Shift-F1
constexpr int16_t KC_SHIFT_F2 = 256 + 0x55;   ///< Shift-F2
constexpr int16_t KC_SHIFT_F3 = 256 + 0x56;   ///< Shift-F3
constexpr int16_t KC_SHIFT_F4 = 256 + 0x57;   ///< Shift-F4
constexpr int16_t KC_SHIFT_F5 = 256 + 0x58;   ///< Shift-F5
constexpr int16_t KC_SHIFT_F6 = 256 + 0x59;   ///< Shift-F6
constexpr int16_t KC_SHIFT_F7 = 256 + 0x5A;   ///< Shift-F7
constexpr int16_t KC_SHIFT_F8 = 256 + 0x5B;   ///< Shift-F8
constexpr int16_t KC_SHIFT_F9 = 256 + 0x5C;   ///< Shift-F9
constexpr int16_t KC_SHIFT_F10 = 256 + 0x5D;  ///< Shift-F10
constexpr int16_t KC_SHIFT_F11 = 256 + 0x87;  ///< Shift-F11
constexpr int16_t KC_SHIFT_F12 = 256 + 0x88;  ///< Shift-F12
constexpr int16_t KC_CTRL_F1 = 256 + 0x5E;    ///< Ctrl-F1
constexpr int16_t KC_CTRL_F2 = 256 + 0x5F;    ///< Ctrl-F2
constexpr int16_t KC_CTRL_F3 = 256 + 0x60;    ///< Ctrl-F3
constexpr int16_t KC_CTRL_F4 = 256 + 0x61;    ///< Ctrl-F4
constexpr int16_t KC_CTRL_F5 = 256 + 0x62;    ///< Ctrl-F5
constexpr int16_t KC_CTRL_F6 = 256 + 0x63;    ///< Ctrl-F6
constexpr int16_t KC_CTRL_F7 = 256 + 0x64;    ///< Ctrl-F7
constexpr int16_t KC_CTRL_F8 = 256 + 0x65;    ///< Ctrl-F8
constexpr int16_t KC_CTRL_F9 = 256 + 0x66;    ///< Ctrl-F9
constexpr int16_t KC_CTRL_F10 = 256 + 0x67;   ///< Ctrl-F10
constexpr int16_t KC_CTRL_F11 = 256 + 0x89;   ///< Ctrl-F11
constexpr int16_t KC_CTRL_F12 = 256 + 0x8A;   ///< Ctrl-F12
constexpr int16_t KC_ALT_F1 = 256 + 0x68;     ///< Alt-F1
constexpr int16_t KC_ALT_F2 = 256 + 0x69;     ///< Alt-F2
constexpr int16_t KC_ALT_F3 = 256 + 0x6A;     ///< Alt-F3
constexpr int16_t KC_ALT_F4 = 256 + 0x6B;     ///< Alt-F4
constexpr int16_t KC_ALT_F5 = 256 + 0x6C;     ///< Alt-F5
constexpr int16_t KC_ALT_F6 = 256 + 0x6D;     ///< Alt-F6
constexpr int16_t KC_ALT_F7 = 256 + 0x6E;     ///< Alt-F7
constexpr int16_t KC_ALT_F8 = 256 + 0x6F;     ///< Alt-F8
constexpr int16_t KC_ALT_F9 = 256 + 0x70;     ///< Alt-F9
constexpr int16_t KC_ALT_F10 = 256 + 0x71;    ///< Alt-F10
constexpr int16_t KC_ALT_F11 = 256 + 0x8B;    ///< Alt-F11
constexpr int16_t KC_ALT_F12 = 256 + 0x8C;    ///< Alt-F12

// The cursor and editing keys. With Shift they give their plain codes.
constexpr int16_t KC_HOME = 256 + 0x47;   ///< Home
constexpr int16_t KC_UP = 256 + 0x48;     ///< Up
constexpr int16_t KC_PGUP = 256 + 0x49;   ///< Page Up
constexpr int16_t KC_LEFT = 256 + 0x4B;   ///< Left
constexpr int16_t KC_RIGHT = 256 + 0x4D;  ///< Right
constexpr int16_t KC_END = 256 + 0x4F;    ///< End
constexpr int16_t KC_DOWN = 256 + 0x50;   ///< Down
constexpr int16_t KC_PGDN = 256 + 0x51;   ///< Page Down
constexpr int16_t KC_INS = 256 + 0x52;    ///< Insert
constexpr int16_t KC_DEL = 256 + 0x53;    ///< Delete, also the keypad point without NumLock

// With Ctrl. The first five (0x73-0x77) are the old keyboard's, in no order
// of the keys; Ctrl-PgUp (0x84) comes just before F11's 0x85, and the rest
// came with the enhanced keyboard.
constexpr int16_t KC_CTRL_LEFT = 256 + 0x73;   ///< Ctrl-Left
constexpr int16_t KC_CTRL_RIGHT = 256 + 0x74;  ///< Ctrl-Right
constexpr int16_t KC_CTRL_END = 256 + 0x75;    ///< Ctrl-End
constexpr int16_t KC_CTRL_PGDN = 256 + 0x76;   ///< Ctrl-Page Down
constexpr int16_t KC_CTRL_HOME = 256 + 0x77;   ///< Ctrl-Home
constexpr int16_t KC_CTRL_PGUP = 256 + 0x84;   ///< Ctrl-Page Up
constexpr int16_t KC_CTRL_UP = 256 + 0x8D;     ///< Ctrl-Up
constexpr int16_t KC_CTRL_DOWN = 256 + 0x91;   ///< Ctrl-Down
constexpr int16_t KC_CTRL_INS = 256 + 0x92;    ///< Ctrl-Insert
constexpr int16_t KC_CTRL_DEL = 256 + 0x93;    ///< Ctrl-Delete

// With Alt (the enhanced keyboard's grey keys): the plain code + 0x50.
constexpr int16_t KC_ALT_HOME = 256 + 0x97;   ///< Alt-Home
constexpr int16_t KC_ALT_UP = 256 + 0x98;     ///< Alt-Up
constexpr int16_t KC_ALT_PGUP = 256 + 0x99;   ///< Alt-Page Up
constexpr int16_t KC_ALT_LEFT = 256 + 0x9B;   ///< Alt-Left
constexpr int16_t KC_ALT_RIGHT = 256 + 0x9D;  ///< Alt-Right
constexpr int16_t KC_ALT_END = 256 + 0x9F;    ///< Alt-End
constexpr int16_t KC_ALT_DOWN = 256 + 0xA0;   ///< Alt-Down
constexpr int16_t KC_ALT_PGDN = 256 + 0xA1;   ///< Alt-Page Down
constexpr int16_t KC_ALT_INS = 256 + 0xA2;    ///< Alt-Insert
constexpr int16_t KC_ALT_DEL = 256 + 0xA3;    ///< Alt-Delete

// Shift-Tab gives Tab's scan code.
constexpr int16_t KC_SHIFT_TAB = 256 + 0x0F;  ///< Shift-Tab

// Alt with a letter gives the scan code of the letter's key, so the codes
// follow the keyboard's rows (Q W E R T Y ... from 0x10), not the alphabet.
constexpr int16_t KC_ALT_A = 256 + 0x1E;  ///< Alt-A
constexpr int16_t KC_ALT_B = 256 + 0x30;  ///< Alt-B
constexpr int16_t KC_ALT_C = 256 + 0x2E;  ///< Alt-C
constexpr int16_t KC_ALT_D = 256 + 0x20;  ///< Alt-D
constexpr int16_t KC_ALT_E = 256 + 0x12;  ///< Alt-E
constexpr int16_t KC_ALT_F = 256 + 0x21;  ///< Alt-F
constexpr int16_t KC_ALT_G = 256 + 0x22;  ///< Alt-G
constexpr int16_t KC_ALT_H = 256 + 0x23;  ///< Alt-H
constexpr int16_t KC_ALT_I = 256 + 0x17;  ///< Alt-I
constexpr int16_t KC_ALT_J = 256 + 0x24;  ///< Alt-J
constexpr int16_t KC_ALT_K = 256 + 0x25;  ///< Alt-K
constexpr int16_t KC_ALT_L = 256 + 0x26;  ///< Alt-L
constexpr int16_t KC_ALT_M = 256 + 0x32;  ///< Alt-M
constexpr int16_t KC_ALT_N = 256 + 0x31;  ///< Alt-N
constexpr int16_t KC_ALT_O = 256 + 0x18;  ///< Alt-O
constexpr int16_t KC_ALT_P = 256 + 0x19;  ///< Alt-P
constexpr int16_t KC_ALT_Q = 256 + 0x10;  ///< Alt-Q
constexpr int16_t KC_ALT_R = 256 + 0x13;  ///< Alt-R
constexpr int16_t KC_ALT_S = 256 + 0x1F;  ///< Alt-S
constexpr int16_t KC_ALT_T = 256 + 0x14;  ///< Alt-T
constexpr int16_t KC_ALT_U = 256 + 0x16;  ///< Alt-U
constexpr int16_t KC_ALT_V = 256 + 0x2F;  ///< Alt-V
constexpr int16_t KC_ALT_W = 256 + 0x11;  ///< Alt-W
constexpr int16_t KC_ALT_X = 256 + 0x2D;  ///< Alt-X
constexpr int16_t KC_ALT_Y = 256 + 0x15;  ///< Alt-Y
constexpr int16_t KC_ALT_Z = 256 + 0x2C;  ///< Alt-Z

// Alt with a digit of the top row: 0x78 for 1 up to 0x80 for 9, and 0x81
// for 0, which comes after 9 on the keyboard.
constexpr int16_t KC_ALT_1 = 256 + 0x78;  ///< Alt-1
constexpr int16_t KC_ALT_2 = 256 + 0x79;  ///< Alt-2
constexpr int16_t KC_ALT_3 = 256 + 0x7A;  ///< Alt-3
constexpr int16_t KC_ALT_4 = 256 + 0x7B;  ///< Alt-4
constexpr int16_t KC_ALT_5 = 256 + 0x7C;  ///< Alt-5
constexpr int16_t KC_ALT_6 = 256 + 0x7D;  ///< Alt-6
constexpr int16_t KC_ALT_7 = 256 + 0x7E;  ///< Alt-7
constexpr int16_t KC_ALT_8 = 256 + 0x7F;  ///< Alt-8
constexpr int16_t KC_ALT_9 = 256 + 0x80;  ///< Alt-9
constexpr int16_t KC_ALT_0 = 256 + 0x81;  ///< Alt-0
// Mouse events, with scan codes no key has; only get_key_with_mouse
// (screen/mouse.h) hands them out.
constexpr int16_t KC_MOUSE_CLICK = 256 + 0xF0;         ///< left button pressed
constexpr int16_t KC_MOUSE_DOUBLE_CLICK = 256 + 0xF1;  ///< pressed again soon on the same cell
constexpr int16_t KC_MOUSE_WHEEL_UP = 256 + 0xF2;      ///< wheel turned up
constexpr int16_t KC_MOUSE_WHEEL_DOWN = 256 + 0xF3;    ///< wheel turned down
