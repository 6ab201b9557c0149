// Interactive move and resize of a window from the keyboard, started by
// get_key on move_key.
#pragma once
#include <cstdint>

int16_t move_window_by_keys(int16_t window);
