// A model of how LISTMULE reads a list, written from the rules alone, one
// byte at a time and with plain strings: the lines of a plain list, or the
// rows of a capture played on an 80 x 25 terminal.
#pragma once
#include <string>
#include <vector>

struct ModelRow {
    std::string text;
    bool wrapped;  // reached by automatic wrapping from the row before
};

// Whether the file is a capture (its start up to a Ctrl-Z holds ESC,
// "More?", @X and two hex digits, or telnet negotiation), and its rows: for
// a plain list its lines up to a Ctrl-Z as they are (NULs left out, UTF-8 as
// PC characters when the start reads as UTF-8); for a capture the rows of
// the terminal's history and final screen, without telnet negotiation,
// Ctrl-Z and SAUCE records.
std::vector<ModelRow> model_list_rows(const std::string& file, bool& capture);

// A row as boards write a file line: name, size and date in their columns.
bool model_whole_file_line(const std::string& text);
