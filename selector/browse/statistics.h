// The statistics window of the marked files.
#pragma once

// F2: the marked files' count and bytes and their download time at four line
// speeds, until a key is pressed.
void show_statistics();
