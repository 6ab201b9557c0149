// Most lines of a coloured capture hold text and colour changes alone
// (ESC [ ... m), and colours show nothing: such a line shows its runs of
// text one after the other. Copying the runs costs a fraction of playing the
// line on a terminal row, which every other line still needs.
#pragma once
#include <cstddef>
#include <string_view>

#include "selector/list/capture_scan.h"

// The length of the line end at `at`: 2 for CR LF, 1 for LF, 0 for none (or a
// CR whose LF may not have been read yet).
inline std::size_t line_end_at(std::string_view bytes, std::size_t at) {
    if (at < bytes.size() && bytes[at] == '\n') return 1;
    return at + 1 < bytes.size() && bytes[at] == '\r' && bytes[at + 1] == '\n' ? 2 : 0;
}

// The row a coloured line shows, when it fits.
struct ColouredRow {
    char text[512];
    std::size_t length;
};

// Puts in `row` the row the line at the start of `bytes` shows, trailing
// blanks dropped as from every row, when colour changes are the only bytes
// in it that need a look; `looks` finds them in `bytes`, and `first_look` is
// the first. Returns the bytes of the line with its line end; 0 when the line
// needs the renderer: another byte needs a look, its end is not in `bytes`,
// or its row does not fit.
std::size_t take_coloured_line(std::string_view bytes, capture_scan::LookWindow& looks,
                               std::size_t first_look, ColouredRow& row);
