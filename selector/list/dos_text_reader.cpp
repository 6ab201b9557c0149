// Lines of a text file as DOS text mode reads them, cut from 1 MiB blocks
// in place; only a line longer than what is left of a block is copied.
#include "selector/list/dos_text_reader.h"

#include <cstring>

namespace {

const char CTRL_Z = '\x1a';
constexpr std::size_t START_OF_FILE_BYTES = std::size_t(1) << 16;

}  // namespace

// A Ctrl-Z ends the file where it is read, so no line ever sees one.
bool DosTextReader::read_more() {
    if (file_ended_) return false;
    char* fresh = buffer_ + end_;
    std::size_t got = std::fread(fresh, 1, sizeof buffer_ - end_, file_);
    file_ended_ = got == 0;
    if (const void* ctrl_z = std::memchr(fresh, CTRL_Z, got)) {
        got = static_cast<const char*>(ctrl_z) - fresh;
        file_ended_ = true;
    }
    end_ += got;
    return got > 0;
}

std::string_view DosTextReader::start_of_file() {
    while (end_ < START_OF_FILE_BYTES && read_more()) {
    }
    return std::string_view(buffer_, end_ < START_OF_FILE_BYTES ? end_ : START_OF_FILE_BYTES);
}

DosTextReader::Line DosTextReader::line_of(const char* start, std::size_t length, Stop stop) {
    if (long_line_.size() == 0) return {std::string_view(start, length), stop};
    if (!long_line_.append(start, length)) stop = Stop::out_of_memory;
    return {std::string_view(long_line_.data(), long_line_.size()), stop};
}

DosTextReader::Line DosTextReader::read_line() {
    long_line_.clear();
    std::size_t searched = 0;  // bytes after pos_ that hold no LF
    for (;;) {
        const char* start = buffer_ + pos_;
        std::size_t available = end_ - pos_;
        const void* found = std::memchr(start + searched, '\n', available - searched);
        if (found) {
            std::size_t length = static_cast<const char*>(found) - start;
            pos_ += length + 1;
            // The CR of a CR LF is always in the buffer: the last byte of a
            // full buffer stays there when the rest is set aside.
            if (length > 0 && start[length - 1] == '\r') --length;
            return line_of(start, length, Stop::line_end);
        }
        searched = available;
        if (pos_ > 0) {
            std::memmove(buffer_, start, available);
            pos_ = 0;
            end_ = available;
        } else if (end_ == sizeof buffer_) {
            if (!long_line_.append(buffer_, end_ - 1)) return {std::string_view(), Stop::out_of_memory};
            buffer_[0] = buffer_[end_ - 1];
            end_ = searched = 1;
        }
        if (!read_more()) {
            pos_ = end_;
            return line_of(buffer_, end_, Stop::end_of_file);
        }
    }
}
