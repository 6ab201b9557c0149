/// @file
/// The one seam between the emulated PC and the thing that shows it: a
/// device is a table of operations, chosen once at start-up. The platform
/// layer keeps video memory and the cursor; a device only shows them and
/// hands over the keys.
#pragma once
#include <cstdint>

/// A device's operations. A device never calls up into the library.
struct ScreenDevice {
    /// Full-screen mode: null once the device holds the screen (or has nothing
    /// to hold), else why it refused; the caller decides.
    const char* (*enter)();
    /// Gives the screen back as enter found it.
    void (*leave)();
    /// True while output to standard output would land inside the picture.
    bool (*owns_stdout)();

    /// Shows the 25 x 80 cells and the cursor (off-screen hides it).
    void (*show)(const uint8_t* cells, int cursor_row, int cursor_col);
    void (*bell)();                          ///< sounds the bell
    void (*pause_microseconds)(long count);  ///< waits about count microseconds
    uint16_t (*equipment_word)();            ///< INT 11h
    uint8_t (*ega_info_byte)();              ///< BIOS data byte 0040:0087

    /// Console characters: an ordinary key, or 0 followed by a PC scan code;
    /// 27 once input is gone. Blocks.
    int (*read_char)();
    /// Non-zero when read_char would not block on a typed character; never blocks.
    int (*char_waiting)();
    /// Waits at most the time until read_char would not block; 0 when it ran out.
    int (*wait_char)(int milliseconds);
    /// The cell, from 0, of the last mouse event read_char handed out (0 and
    /// a KC_MOUSE_ scan code); meaningless before the first.
    void (*mouse_cell)(int* row, int* col);
    /// True: Ctrl-C is read as character 3; false (the start): it interrupts
    /// the program, as the terminal's own setting has it.
    void (*ctrl_c_as_key)(bool as_key);
};
