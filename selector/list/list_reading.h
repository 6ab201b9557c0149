// How a list is read, chosen once from the start of the file: as a plain
// list, byte for byte, or as a capture of a board's session, through the
// caller's terminal; and in which encoding.
#pragma once
#include <string_view>

#include "selector/list/capture_utf8.h"

struct ListReading {
    bool capture;
    CaptureEncoding encoding;
};

// How many bytes of the start of the file the choice looks at.
constexpr std::size_t LIST_START_BYTES = std::size_t(1) << 16;

// A list shows it is a capture when its start, up to a first Ctrl-Z, holds
// an escape sequence, a "More?" prompt, a PCBoard colour code (@X and two hex
// digits) or telnet negotiation (0xFF, a negotiation command from 0xFA and an
// option below 0x40). The encoding is chosen from the bytes the caller's
// terminal got (looks_like_utf8): in a capture without the telnet
// negotiation and SAUCE records, in a plain list up to a Ctrl-Z, which ends
// it.
ListReading choose_list_reading(std::string_view start);
