// The choice between a plain list and a capture, and of the encoding.
#include "selector/list/list_reading.h"

#include <cstring>
#include <string>

#include "selector/list/capture_filter.h"

namespace {

bool is_hex_digit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool shows_a_capture(std::string_view start) {
    if (start.find('\x1b') != std::string_view::npos || start.find("More?") != std::string_view::npos)
        return true;
    for (std::size_t at = start.find("@X"); at != std::string_view::npos; at = start.find("@X", at + 1))
        if (at + 3 < start.size() && is_hex_digit(start[at + 2]) && is_hex_digit(start[at + 3])) return true;
    // IAC and a negotiation (SB, WILL, WONT, DO, DONT) of an option telnet
    // has; in the PC set the bytes would be a blank, a symbol and a control.
    for (std::size_t at = start.find('\xff'); at != std::string_view::npos; at = start.find('\xff', at + 1)) {
        if (at + 2 >= start.size()) break;
        const unsigned char command = static_cast<unsigned char>(start[at + 1]);
        if (command >= 0xFA && command != 0xFF && static_cast<unsigned char>(start[at + 2]) < 0x40)
            return true;
    }
    return false;
}

}  // namespace

ListReading choose_list_reading(std::string_view start) {
    start = start.substr(0, LIST_START_BYTES);
    // What a DOS file holds after its Ctrl-Z may be anything, so the signs
    // of a capture count only before it; a board's Ctrl-Z comes after art
    // full of escape sequences.
    const std::string_view before_ctrl_z = start.substr(0, start.find('\x1a'));
    ListReading reading{shows_a_capture(before_ctrl_z), CaptureEncoding::cp437};
    std::string seen;
    if (reading.capture) {
        CaptureFilter filter;
        const auto keep = [&](std::string_view piece) { seen.append(piece.data(), piece.size()); };
        filter.filter(start, keep);
        filter.finish(keep);
    } else {
        seen.assign(before_ctrl_z);
    }
    if (looks_like_utf8(seen)) reading.encoding = CaptureEncoding::utf8;
    return reading;
}
