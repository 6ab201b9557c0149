#include "selector/line_list.h"

#include <sys/stat.h>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "selector/settings/dos_files.h"

LineNode* line_list_head = nullptr;

FILE* open_file_list(const char* path) {
    FILE* file = std::fopen(find_dos_name(path).c_str(), "rb");
    struct stat status;
    if (file != nullptr && (fstat(fileno(file), &status) != 0 || S_ISDIR(status.st_mode))) {
        std::fclose(file);
        file = nullptr;
        errno = EISDIR;
    }
    if (file == nullptr) std::printf("ListMule: Error opening: %s: %s\n", path, std::strerror(errno));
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
