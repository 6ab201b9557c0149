#include <cstring>

#include "selector/listmule.h"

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

char upper_case(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

// Compares in place instead of upper-casing a copy of the line first: the
// same answer, without touching the rest of the line after a match.
bool line_holds_text(const char* line, const char* text) {
    const size_t text_length = std::strlen(text);
    if (text_length == 0) return true;
    const char first = text[0];
    for (; *line != '\0'; ++line) {
        if (upper_case(*line) != first) continue;
        size_t i = 1;
        while (i < text_length && line[i] != '\0' && upper_case(line[i]) == text[i]) ++i;
        if (i == text_length) return true;
        if (line[i] == '\0') return false;
    }
    return false;
}
