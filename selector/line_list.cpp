// Opening the file list, and the columns of its lines that the other parts read.
#include "selector/line_list.h"

#include <sys/stat.h>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "screen/charset/printable_text.h"
#include "selector/settings/dos_files.h"

LineNode* line_list_head = nullptr;

FILE* open_file_list(const char* path) {
    const char* reason = "";
    FILE* file = open_regular_file(find_dos_name(path), &reason);
    if (file == nullptr)
        std::printf("ListMule: Error opening: %s: %s\n", printable_text(path).c_str(), reason);
    return file;
}

void console_out_of_memory_notice() {
    std::fputs("All of file not read in...press any key to continue", stdout);
    std::fflush(stdout);
    std::getchar();
}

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
