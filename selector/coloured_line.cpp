#include "selector/coloured_line.h"

namespace {

// Where the text goes on after the colour change ESC [ parameters m at `at`;
// 0 when no such sequence is there.
std::size_t after_colour_change(std::string_view bytes, std::size_t at) {
    if (at + 1 >= bytes.size() || bytes[at] != '\x1b' || bytes[at + 1] != '[') return 0;
    std::size_t end = at + 2;
    while (end < bytes.size() && bytes[end] >= 0x20 && bytes[end] <= 0x3F) ++end;
    return end < bytes.size() && bytes[end] == 'm' ? end + 1 : 0;
}

}  // namespace

std::size_t take_coloured_line(std::string_view bytes, capture_scan::LookWindow& looks, std::size_t first_look,
                               ByteBuffer& text) {
    text.clear();
    for (std::size_t run = 0, look = first_look;; look = looks.next(run)) {
        if (!text.append(bytes.data() + run, look - run)) return 0;
        if (const std::size_t line_end = line_end_at(bytes, look)) {
            std::size_t shown = text.size();
            while (shown > 0 && text.data()[shown - 1] == ' ') --shown;
            text.resize_within(shown);
            return look + line_end;
        }
        run = after_colour_change(bytes, look);
        if (run == 0) return 0;
    }
}
