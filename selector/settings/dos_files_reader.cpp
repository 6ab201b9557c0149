#include "selector/settings/dos_files.h"

#include <algorithm>
#include <cstring>

namespace {

const char CTRL_Z = '\x1a';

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
        // Look two bytes past the room left, far enough to see a CR LF
        // that follows the last character that fits.
        std::size_t room = limit - length;
        buffered(room + 2);
        const char *start = buffer_ + pos_;
        std::size_t window = std::min(end_ - pos_, room + 2);
        const void *line_feed = std::memchr(start, '\n', window);
        std::size_t text = line_feed ? static_cast<const char *>(line_feed) - start : window;
        if (const void *ctrl_z = std::memchr(start, CTRL_Z, text))
            text = static_cast<const char *>(ctrl_z) - start;
        else if (line_feed && text > 0 && start[text - 1] == '\r')
            --text;
        // Any other CR is an ordinary character, copied with the rest.
        std::size_t copied = std::min(text, room);
        std::memcpy(out + length, start, copied);
        length += copied;
        pos_ += copied;
    }
}
