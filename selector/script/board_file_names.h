// File names taken from the board's list, before they go into script lines
// and into paths on the caller's disk.
#pragma once
#include <string>

// Only letters, digits and the punctuation "!#$%&'()-@_`{}~." : the terminal
// program reads variables, control characters, comments, word and string
// ends and paths in script lines. "." and ".." are not names of files.
bool is_plain_file_name(const std::string& name);

// CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9 and CLOCK$, in any case and
// with any extension: DOS opens the device instead of a file of that name.
bool is_dos_device_name(const std::string& name);
