// Lines of a text file as DOS text mode reads them, cut from 1 MiB blocks
// in place (only a line longer than what is left of a block is copied), or
// the blocks themselves for a capture.
#include "selector/list/dos_text_reader.h"

#include <cstring>

namespace {

const char CTRL_Z = '\x1a';
constexpr std::size_t START_OF_FILE_BYTES = std::size_t(1) << 16;

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == CTRL_Z || c == '\0'; }

}  // namespace

bool DosTextReader::only_blanks_follow(const char* rest, std::size_t count) {
    for (;;) {
        for (std::size_t i = 0; i < count; ++i)
            if (!is_blank(rest[i])) return false;
        static char more[1 << 12];
        count = std::fread(more, 1, sizeof more, file_);
        if (count == 0) return true;
        rest = more;
    }
}

// The bytes of `fresh` before a Ctrl-Z; the file ends there.
std::size_t DosTextReader::cut_at_ctrl_z(char* fresh, std::size_t count) {
    const void* ctrl_z = std::memchr(fresh, CTRL_Z, count);
    if (ctrl_z == nullptr) return count;
    const std::size_t kept = static_cast<const char*>(ctrl_z) - fresh;
    file_ended_ = true;
    text_after_ctrl_z_ = !only_blanks_follow(fresh + kept, count - kept);
    return kept;
}

bool DosTextReader::read_more() {
    if (file_ended_) return false;
    char* fresh = buffer_ + end_;
    std::size_t got = std::fread(fresh, 1, sizeof buffer_ - end_, file_);
    file_ended_ = got == 0;
    if (ctrl_z_ends_file_) got = cut_at_ctrl_z(fresh, got);
    end_ += got;
    return got > 0;
}

std::string_view DosTextReader::start_of_file() {
    while (end_ < START_OF_FILE_BYTES && read_more()) {
    }
    return std::string_view(buffer_, end_ < START_OF_FILE_BYTES ? end_ : START_OF_FILE_BYTES);
}

void DosTextReader::end_at_ctrl_z() {
    ctrl_z_ends_file_ = true;
    end_ = pos_ + cut_at_ctrl_z(buffer_ + pos_, end_ - pos_);
}

bool DosTextReader::refill() {
    if (pos_ < end_) return true;
    pos_ = end_ = 0;
    return read_more();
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
