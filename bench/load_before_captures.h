// The loader as it was before captured lines were rendered: lines read
// straight into their nodes, without looking at what the bytes are. The load
// benchmark runs it beside today's loader, so that both are timed on the
// same machine at the same moment.
#pragma once
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "selector/line_list.h"

namespace before_captures {

class Reader {
public:
    explicit Reader(FILE* file) : file_(file) {}

    // Up to `limit` characters of the current line into `out`; true when the
    // file has ended.
    bool read_line(char* out, std::size_t limit, std::size_t& length) {
        length = 0;
        for (;;) {
            if (!buffered(1)) return true;
            if (buffer_[pos_] == '\x1a') {
                file_ended_ = true;
                end_ = pos_;
                return true;
            }
            if (at_line_end() || length == limit) return false;
            std::size_t room = limit - length;
            buffered(room + 2);
            const char* start = buffer_ + pos_;
            std::size_t window = std::min(end_ - pos_, room + 2);
            const void* line_feed = std::memchr(start, '\n', window);
            std::size_t text = line_feed ? static_cast<const char*>(line_feed) - start : window;
            if (const void* ctrl_z = std::memchr(start, '\x1a', text))
                text = static_cast<const char*>(ctrl_z) - start;
            else if (line_feed && text > 0 && start[text - 1] == '\r')
                --text;
            std::size_t copied = std::min(text, room);
            std::memcpy(out + length, start, copied);
            length += copied;
            pos_ += copied;
        }
    }

private:
    bool buffered(std::size_t count) {
        while (end_ - pos_ < count && !file_ended_) {
            std::memmove(buffer_, buffer_ + pos_, end_ - pos_);
            end_ -= pos_;
            pos_ = 0;
            std::size_t got = std::fread(buffer_ + end_, 1, sizeof buffer_ - end_, file_);
            file_ended_ = got == 0;
            end_ += got;
        }
        return end_ - pos_ >= count;
    }
    bool at_line_end() {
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

    FILE* file_;
    char buffer_[1 << 16];
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool file_ended_ = false;
};

// Loads the file into a new list and closes it; returns the first node.
inline LineNode* load(FILE* file) {
    Reader reader(file);
    LineNode* first = nullptr;
    LineNode* last = nullptr;
    for (bool ended = false; !ended;) {
        LineNode* node = new (std::nothrow) LineNode;
        if (node == nullptr) break;
        std::size_t length;
        ended = reader.read_line(node->text, first == nullptr ? FIRST_LINE_LIMIT : LINE_TEXT_SIZE - 1, length);
        node->text[length] = '\0';
        node->marked = 0;
        node->rest_of_line = false;
        node->prev = last;
        node->next = nullptr;
        (last != nullptr ? last->next : first) = node;
        last = node;
    }
    std::fclose(file);
    return first;
}

}  // namespace before_captures
