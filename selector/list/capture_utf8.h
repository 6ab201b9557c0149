// UTF-8 as boards that serve UTF-8 terminals send it, read back into the PC
// character set the list is shown in.
#pragma once
#include <cstddef>
#include <string_view>

#include "selector/list/byte_buffer.h"

// How the bytes of a list stand for characters; chosen once per file.
enum class CaptureEncoding { cp437, utf8 };

// The length of a UTF-8 sequence that `lead` starts (2 to 4), 0 for a byte
// no multi-byte sequence starts with.
inline std::size_t utf8_sequence_length(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The length of the UTF-8 sequence at the start of `bytes` (2 to 4) with its
// character in `character`; 0 when the bytes start no valid multi-byte
// sequence (a lone, overlong, surrogate or cut-off one, or plain ASCII).
std::size_t decode_utf8(std::string_view bytes, char32_t& character);

// True when `start` is valid UTF-8 whose characters make sense as text: at
// least one multi-byte character that is not two PC line or block drawing
// bytes (0xB0 to 0xDF) reading as a character the PC set has not. A list in
// the PC set whose only high bytes are `C4 BF` (the corner of a box) is
// valid UTF-8, but reads as a rare letter; a German or Cyrillic text holds
// characters that either show in the PC set or are made of other bytes. A
// sequence cut off by the end of `start` counts as valid, as the rest of the
// file would go on with it.
bool looks_like_utf8(std::string_view start);

// The columns a terminal gives the character: 0 for a combining or
// zero-width one, 2 for a wide East Asian one or an emoji, else 1; as the
// C.UTF-8 locale's wcwidth gives them, whatever the locale the program runs
// in (character_widths.cpp).
int terminal_columns_of(char32_t character);

// The cells the character takes in a list row: its PC code, '?' in each of
// its columns when it has none (codes below 32 would be line ends, tabs or
// Ctrl-Z in a list line), none for a zero-width one. Returns the count.
int pc_cells_of(char32_t character, char cells[2]);

// Appends `line` to `out` with each UTF-8 character as its cells; every
// other byte, a byte of no valid sequence too, is kept as it is. False when
// memory ran out.
bool append_utf8_as_pc(std::string_view line, ByteBuffer& out);
