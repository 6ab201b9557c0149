#include "selector/dos_files.h"

#include <algorithm>
#include <cstring>

namespace {

const char CTRL_Z = '\x1a';

bool is_special(char c)
{
    return c == '\n' || c == '\r' || c == CTRL_Z;
}

}  // namespace

bool DosTextReader::buffered(std::size_t count)
{
    while (end_ - pos_ < count && !file_ended_) {
        std::memmove(buffer_, buffer_ + pos_, end_ - pos_);
        end_ -= pos_;
        pos_ = 0;
        std::size_t got = std::fread(buffer_ + end_, 1, sizeof buffer_ - end_, file_);
        if (got == 0)
            file_ended_ = true;
        end_ += got;
    }
    return end_ - pos_ >= count;
}

bool DosTextReader::at_line_end()
{
    if (buffer_[pos_] == '\n') {
        ++pos_;
        return true;
    }
    if (buffer_[pos_] == '\r' && buffered(2) && buffer_[pos_ + 1] == '\n') {
        pos_ += 2;
        return true;
    }
    return false;
}

DosTextReader::Line DosTextReader::read_line(char *out, std::size_t limit)
{
    std::size_t length = 0;
    for (;;) {
        if (!buffered(1))
            return {length, Stop::end_of_file};
        if (buffer_[pos_] == CTRL_Z) {
            file_ended_ = true;
            end_ = pos_;
            return {length, Stop::end_of_file};
        }
        if (at_line_end())
            return {length, Stop::line_end};
        if (length == limit)
            return {length, Stop::limit};
        // A CR here is not part of a line end, so it is stored like any byte.
        std::size_t run_end = pos_ + 1;
        std::size_t run_limit = std::min(end_, pos_ + (limit - length));
        while (run_end < run_limit && !is_special(buffer_[run_end]))
            ++run_end;
        std::memcpy(out + length, buffer_ + pos_, run_end - pos_);
        length += run_end - pos_;
        pos_ = run_end;
    }
}
