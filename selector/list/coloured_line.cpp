// The quick way for a line of text and colour changes only: its runs of
// text copied one after the other, with no terminal row played.
#include "selector/list/coloured_line.h"

#include <cstring>

namespace {

using capture_scan::BLOCK;

// Where the text goes on after the colour change ESC [ parameters m at `at`;
// 0 when no such sequence is there.
std::size_t after_colour_change(std::string_view bytes, std::size_t at) {
    if (at + 1 >= bytes.size() || bytes[at + 1] != '[') return 0;
    const std::size_t end = capture_scan::first_marked(bytes, at + 2, capture_scan::NonParameterMarks());
    return end < bytes.size() && bytes[end] == 'm' ? end + 1 : 0;
}

// `count` bytes from `from` to `row`: in whole blocks, saving a call for each
// short run, where the bytes go on far enough, as they do for most runs.
void copy_run(std::string_view bytes, std::size_t from, std::size_t count, char* row) {
    if (from + count + BLOCK > bytes.size()) {
        std::memcpy(row, bytes.data() + from, count);
        return;
    }
    for (std::size_t i = 0; i < count; i += BLOCK) std::memcpy(row + i, bytes.data() + from + i, BLOCK);
}

}  // namespace

std::size_t take_coloured_line(std::string_view bytes, capture_scan::LookWindow& looks,
                               std::size_t first_look, ColouredRow& row) {
    std::size_t length = 0;
    for (std::size_t run = 0, look = first_look;; look = looks.next(run)) {
        if (length + (look - run) + BLOCK > sizeof row.text) return 0;
        copy_run(bytes, run, look - run, row.text + length);
        length += look - run;
        if (look < bytes.size() && bytes[look] == '\x1b') {
            run = after_colour_change(bytes, look);
            if (run == 0) return 0;
            continue;
        }
        const std::size_t line_end = line_end_at(bytes, look);
        if (line_end == 0) return 0;
        while (length > 0 && row.text[length - 1] == ' ') --length;
        row.length = length;
        return look + line_end;
    }
}
