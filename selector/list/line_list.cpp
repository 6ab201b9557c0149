// The line list's head and what a line's text says: its file size, and
// whether it goes on the file line above it.
#include "selector/list/line_list.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

LineNode* line_list_head = nullptr;

int32_t line_file_size(const char* text) {
    std::size_t i = 0;
    while (i < SIZE_COLUMN && text[i] != '\0') ++i;
    if (i < SIZE_COLUMN) return 0;
    while (text[i] == ' ' || text[i] == '\t') ++i;
    bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+') ++i;
    int64_t value = 0;
    for (; text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<int64_t>(value * 10 + (text[i] - '0'), INT64_C(1) << 31);
    value = negative ? -value : value;
    return static_cast<int32_t>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, value)));
}

bool is_continuation_line(const char* text) {
    while (*text == ' ') ++text;
    return *text == '|' || *text == '\0';
}

bool is_whole_file_line(const char* text, std::size_t length) {
    constexpr std::size_t NAME_END = 12, SIZE_END = 21, DATE = 23, DATE_END = 31;
    const auto digit = [&](std::size_t at) { return text[at] >= '0' && text[at] <= '9'; };
    if (length < DATE_END || text[0] == ' ') return false;
    std::size_t at = 1;
    while (at < NAME_END && text[at] != ' ') ++at;
    if (text[at] != ' ') return false;
    while (at < SIZE_END && text[at] == ' ') ++at;
    if (at == SIZE_END) return false;
    while (at < SIZE_END && digit(at)) ++at;
    if (at != SIZE_END || text[SIZE_END] != ' ' || text[DATE - 1] != ' ') return false;
    for (std::size_t i = DATE; i < DATE_END; ++i)
        if ((i - DATE) % 3 == 2 ? text[i] != '-' : !digit(i)) return false;
    return length == DATE_END || text[DATE_END] == ' ';
}
