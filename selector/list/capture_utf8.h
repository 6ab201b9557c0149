// UTF-8 as boards that serve UTF-8 terminals send it, read back into the PC
// character set the list is shown in.
#pragma once
#include <cstddef>
#include <string_view>

// The length of the UTF-8 sequence at the start of `bytes` (2 to 4) with its
// character in `character`; 0 when the bytes start no valid multi-byte
// sequence (a lone, overlong, surrogate or cut-off one, or plain ASCII).
std::size_t decode_utf8(std::string_view bytes, char32_t& character);

// True when `start` is valid UTF-8 and holds at least one multi-byte
// sequence. A sequence cut off by the end of `start` counts as valid, as the
// rest of the file would go on with it.
bool looks_like_utf8(std::string_view start);

// The columns a terminal gives the character: 0 for a combining or
// zero-width one, 2 for a wide East Asian one or an emoji, else 1.
int terminal_columns_of(char32_t character);
