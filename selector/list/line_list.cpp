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
