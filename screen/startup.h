// The library's start and end, and the end of the program on an error.
#pragma once
#include <cstdint>

extern int16_t last_error;  // 0
void start_windows(int16_t flag);
void end_windows(int16_t close_all);
[[noreturn]] void fatal_error(const char* message);
int16_t set_move_key(int16_t key_code);  // returns the previous move key
