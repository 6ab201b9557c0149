// The loader as it was before captured lines were rendered, for the load
// benchmark to time beside today's in the same run: each line read straight
// into its node, CR LF, LF and Ctrl-Z as before, nothing looked at.
#pragma once
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "selector/list/line_list.h"
#include "selector/list/node_slabs.h"

namespace before_captures {

struct Reader {
    explicit Reader(FILE* from) : file(from) {}

    FILE* file;
    char buffer[1 << 16];
    std::size_t pos = 0, end = 0;
    bool ended = false;

    bool buffered(std::size_t count) {
        while (end - pos < count && !ended) {
            std::memmove(buffer, buffer + pos, end - pos);
            end -= pos;
            pos = 0;
            const std::size_t got = std::fread(buffer + end, 1, sizeof buffer - end, file);
            ended = got == 0;
            end += got;
        }
        return end - pos >= count;
    }

    // Up to `limit` characters of the line into `out`; true when the file ended.
    bool read_line(char* out, std::size_t limit, std::size_t& length) {
        for (length = 0;;) {
            if (!buffered(1) || buffer[pos] == '\x1a') return true;
            if (buffer[pos] == '\n') return ++pos, false;
            if (buffer[pos] == '\r' && buffered(2) && buffer[pos + 1] == '\n') return pos += 2, false;
            if (length == limit) return false;
            buffered(limit - length + 2);
            const char* start = buffer + pos;
            const std::size_t window = std::min(end - pos, limit - length + 2);
            const void* line_feed = std::memchr(start, '\n', window);
            std::size_t text = line_feed ? static_cast<const char*>(line_feed) - start : window;
            if (const void* ctrl_z = std::memchr(start, '\x1a', text))
                text = static_cast<const char*>(ctrl_z) - start;
            else if (line_feed && text > 0 && start[text - 1] == '\r')
                --text;
            const std::size_t copied = std::min(text, limit - length);
            std::memcpy(out + length, start, copied);
            length += copied;
            pos += copied;
        }
    }
};

// Loads the file into a new list and closes it; returns the first node. The
// nodes come from the same blocks as today's loader takes them from, so
// that the two differ in their reading alone; release_node_slabs lets them
// go.
inline LineNode* load(FILE* file) {
    Reader reader(file);
    LineNode* first = nullptr;
    LineNode* last = nullptr;
    for (bool ended = false; !ended;) {
        LineNode* node = take_node_memory();
        if (node == nullptr) break;
        std::size_t length;
        ended =
            reader.read_line(node->text, first == nullptr ? FIRST_LINE_LIMIT : LINE_TEXT_SIZE - 1, length);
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
