// The statistics window of the marked files.
#pragma once
#include <cstdint>

// Creates the statistics window, hidden like the other windows of the start
// (default_flags), wide enough for the longest line any 32-bit totals make.
int16_t create_statistics_window();

// F2: the marked files' count and bytes and their download time at four line
// speeds, until a key is pressed.
void show_statistics();
