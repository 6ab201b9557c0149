// The search text's blanks and the match test, which looks at eight starts
// of a line at a time without upper-casing a copy of it.
#include <cstdint>
#include <cstring>

#include "selector/browse/search_internal.h"
#include "selector/settings/ascii_case.h"

void pad_with_blanks(char* text, int16_t length) {
    size_t size = std::strlen(text);
    while (size < static_cast<size_t>(length < 0 ? 0 : length)) text[size++] = ' ';
    text[size] = '\0';
}

void strip_trailing_blanks(char* text) {
    size_t end = std::strlen(text);
    while (end > 0 && text[end - 1] == ' ') --end;
    // A text of blanks only stays as it is: it searches for those blanks.
    if (end > 0) text[end] = '\0';
}

namespace {

struct Text {
    const char* chars;
    size_t length;
    uint64_t first, last;  // the first and last character, bit 0x20 set, in every byte
};

constexpr uint64_t EVERY_BYTE = 0x0101010101010101ULL;
constexpr uint64_t TOP_BITS = 0x8080808080808080ULL;

uint64_t in_every_byte(char c) { return EVERY_BYTE * static_cast<unsigned char>(c | 0x20); }

// Flags the bytes of `word` that are 0; a byte above a 0 may be flagged
// too, but no 0 is missed.
uint64_t zero_byte_flags(uint64_t word) { return (word - EVERY_BYTE) & ~word & TOP_BITS; }

uint64_t folded_word(const char* at) {
    uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word | in_every_byte('\0');
}

// False only when none of the eight starts from `at` on can begin the text:
// a byte that matches a character in either case agrees with it once bit
// 0x20 is set in both. Reads `at` up to start 7 plus the text's length.
bool may_start_within_eight(const char* at, const Text& text) {
    return (zero_byte_flags(folded_word(at) ^ text.first) &
            zero_byte_flags(folded_word(at + text.length - 1) ^ text.last)) != 0;
}

bool holds_at(const char* at, const Text& text) {
    for (size_t i = 0; i < text.length; ++i) {
        if (upper_case(at[i]) != text.chars[i]) return false;
    }
    return true;
}

bool holds_at_one_of(const char* at, size_t starts, const Text& text) {
    for (size_t i = 0; i < starts; ++i) {
        if (holds_at(at + i, text)) return true;
    }
    return false;
}

}  // namespace

// The rule is to upper-case a copy of the line and look for the text in it.
// This comes to the same without the copy, and passes over eight starts at a
// time where neither the first nor the last character of the text can fit.
bool line_holds_text(const char* line, const char* text_chars) {
    Text text = {text_chars, std::strlen(text_chars), 0, 0};
    if (text.length == 0) return true;
    const size_t line_length = std::strlen(line);
    if (line_length < text.length) return false;
    const size_t starts = line_length - text.length + 1;
    if (starts < 8) return holds_at_one_of(line, starts, text);
    text.first = in_every_byte(text.chars[0]);
    text.last = in_every_byte(text.chars[text.length - 1]);
    size_t at = 0;
    for (; at + 8 <= starts; at += 8) {
        if (may_start_within_eight(line + at, text) && holds_at_one_of(line + at, 8, text)) return true;
    }
    // The last starts are taken with the eight that end with them.
    if (at == starts) return false;
    at = starts - 8;
    return may_start_within_eight(line + at, text) && holds_at_one_of(line + at, 8, text);
}
