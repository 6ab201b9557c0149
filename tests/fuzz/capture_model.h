// A model of how LISTMULE reads a captured list, written from the rules
// alone, one byte at a time: the rows each line of the file shows as.
#pragma once
#include <string>
#include <vector>

// The rows of the file's lines, in order: Ctrl-Z ends the file, LF or CR LF
// ends a line, a final line end is followed by one more, empty line. A line
// of printable bytes only is kept as it is; any other is played on a
// terminal row (colours, cursor moves, erasing, tabs, page breaks, PCBoard
// colour codes, UTF-8 when the start of the file is UTF-8).
std::vector<std::string> model_capture_rows(const std::string& file);
