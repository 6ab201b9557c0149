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

// Board habits that a terminal shows across rows: loading such a capture
// gives the plain lines and, where said, the rows of art or status the
// board drew besides.

// Logon art sent first as an .ANS file: coloured rows of 80 PC block
// characters without line ends, then Ctrl-Z and a SAUCE record with the
// art's binary fields, then a line end and the list. The art loads as
// ART_ROWS rows of `art_row()`.
constexpr int ART_ROWS = 3;
std::string art_row();
std::string with_sauce_art(const std::string& list);
// A full-width art row (`art_row()`) before the first file line of each
// directory (the line after a rule of "="), without a line end after it:
// the file line goes on in the next row by wrapping.
std::string with_full_width_rows(const std::string& list);
// The list scrolls in rows 1 to 24 and a status line is kept on row 25:
// every `every`-th line saves the cursor (ESC 7, the next time CSI s),
// writes the status and erases the rest of its row, and restores the cursor
// in the middle of the line. The last status, `status_row(n)` for the
// count n of status lines drawn, loads after the list's rows.
std::string with_status_lines(const std::string& list, int every);
std::string status_row(int drawn);
// A raw telnet capture (nc, socat): the negotiation at the start, a data
// byte 0xFF sent twice, and IAC GA (go ahead) after every `every`-th line.
std::string with_telnet_negotiation(const std::string& list, int every);
