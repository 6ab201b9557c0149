// Captures of a plain file list (lines ended by CR LF) as a caller's
// terminal program records them from a board: the same lines with what the
// board sent around them. Loading a capture must give the plain lines again.
#pragma once
#include <string>
#include <vector>

// The lines of a list split at each CR LF, as DOS reads a file whose lines
// all fit.
std::vector<std::string> lines_of(const std::string& list);

// Colours before the name, size, date and description columns, reset at the
// end of each line.
std::string with_ansi_colours(const std::string& list);
// PCBoard's @X colour codes in the same places.
std::string with_pcboard_colours(const std::string& list);
// Runs of blanks sent as cursor moves (ESC [ n C).
std::string with_cursor_moves(const std::string& list);
// Runs of blanks that reach a tab stop sent as tabs.
std::string with_tabs(const std::string& list);
// A "More?" prompt before every `every`-th line, erased once with
// backspaces and blanks, the next time with CR and ESC [ K.
std::string with_more_prompts(const std::string& list, int every);
// A page break before every `every`-th line: a form feed at the start of the
// line, the next time a clear-screen and cursor home in place of the line
// end before it.
std::string with_page_breaks(const std::string& list, int every);

// The list with a framed title and its rules drawn in the PC's box
// characters, with accented letters and a check mark: text for the UTF-8
// capture to come back to.
std::string with_box_art(const std::string& list);
// Every PC character above 127 sent as its UTF-8 sequence.
std::string as_utf8(const std::string& cp437_list);
