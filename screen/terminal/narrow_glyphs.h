// The PC character set on a terminal whose locale is not UTF-8: lines,
// shades and the full block from the terminal's own line-drawing set
// (terminfo acsc), every other glyph as the ASCII character nearest to it.
#pragma once
#include <cstdint>
#include <string>

// The terminal's character for each VT100 line-drawing name ('q' for a
// horizontal line and so on), 0 where it has none: read from acsc pairs.
std::string line_drawing_table(const std::string& acsc);

// The VT100 line-drawing name that draws PC code `code` (0xB0 to 0xDB), or 0.
char line_drawing_name(uint8_t code);

// The ASCII character nearest to PC code `code`.
char nearest_ascii(uint8_t code);
