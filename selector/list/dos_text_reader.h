#pragma once
#include <cstddef>
#include <cstdio>
#include <string_view>

#include "selector/list/byte_buffer.h"

// Reads a text file the way DOS text mode delivers it: CR LF and LF each end
// a line, a CR before anything else is an ordinary character, and, once
// `end_at_ctrl_z` was called, a Ctrl-Z byte ends the file. A read error
// counts as the end of the file. The file is read in blocks of 1 MiB held in
// the reader itself, so a reader belongs in static storage, not on the stack.
class DosTextReader {
public:
    enum class Stop { line_end, end_of_file, out_of_memory };
    struct Line {
        std::string_view text;  // valid until the next read
        Stop stop;
    };

    explicit DosTextReader(FILE* file) : file_(file) {}

    // The first bytes of the file (up to 64 KiB), to look at before the
    // first line is read.
    std::string_view start_of_file();
    // From here on a Ctrl-Z ends the file, as in a list DOS wrote.
    void end_at_ctrl_z();
    // True when a Ctrl-Z ended the file and more than blanks and line ends
    // followed it.
    bool text_after_ctrl_z() const { return text_after_ctrl_z_; }
    // The bytes read ahead and not yet taken, for a caller that reads them
    // itself; `take` then consumes them.
    std::string_view buffered() const { return std::string_view(buffer_ + pos_, end_ - pos_); }
    void take(std::size_t count) { pos_ += count; }
    // Reads more when nothing is buffered; false when nothing is left.
    bool refill();
    // The next line without its line end, however long. Stops with line_end
    // when a line end was consumed, with end_of_file when the file ended, and
    // with out_of_memory when a line longer than the buffer found no room
    // (the text is then empty).
    Line read_line();

private:
    bool read_more();  // false when the file has ended
    std::size_t cut_at_ctrl_z(char* fresh, std::size_t count);
    bool only_blanks_follow(const char* rest, std::size_t count);
    Line line_of(const char* start, std::size_t length, Stop stop);

    FILE* file_;
    char buffer_[1 << 20];
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool file_ended_ = false;
    bool ctrl_z_ends_file_ = false;
    bool text_after_ctrl_z_ = false;
    ByteBuffer long_line_;  // the start of a line that did not fit the buffer
};
