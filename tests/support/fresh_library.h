// The window library as a program finds it at start, on a fresh in-memory
// screen: no windows, no keys waiting, the keyboard's settings as built.
#pragma once
#include "forms/forms.h"
#include "screen/memory/memory_device.h"
#include "screen/platform.h"
#include "screen/screen.h"

inline void start_fresh_library() {
    platform_select(memory_device);
    memory_screen_reset();
    reset_window_library();
    reset_keyboard_settings();
}

// Frees what the windows own and puts back the keyboard's settings, so that
// what a test leaves shows up as a real leak and reaches no other test.
inline void give_back_library() {
    reset_window_library();
    reset_keyboard_settings();
}

// The same with the forms library as at start too, for tests that link it:
// fields a test left on the default form are released, never stored into
// that test's variables.
inline void start_fresh_forms_library() {
    start_fresh_library();
    reset_forms_library();
}

inline void give_back_forms_library() {
    reset_forms_library();
    give_back_library();
}
