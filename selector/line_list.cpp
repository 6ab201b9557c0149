#include "selector/line_list.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <sys/stat.h>

#include "selector/memory_reserve.h"
#include "selector/settings/dos_files.h"

LineNode *line_list_head = nullptr;

FILE *open_file_list(const char *path)
{
    FILE *file = std::fopen(find_dos_name(path).c_str(), "rb");
    struct stat status;
    if (file != nullptr && (fstat(fileno(file), &status) != 0 || S_ISDIR(status.st_mode))) {
        std::fclose(file);
        file = nullptr;
        errno = EISDIR;
    }
    if (file == nullptr)
        std::printf("ListMule: Error opening: %s: %s\n", path, std::strerror(errno));
    return file;
}

void console_out_of_memory_notice()
{
    std::fputs("All of file not read in...press any key to continue", stdout);
    std::fflush(stdout);
    std::getchar();
}

namespace {

// The browse screen needs one line even when not even that fits in memory.
LineNode spare_first_node;

// Reads the next line into `node`; true when the file has ended.
bool read_into(LineNode *node, DosTextReader &reader, std::size_t limit)
{
    DosTextReader::Line line = reader.read_line(node->text, limit);
    node->text[line.length] = '\0';
    node->prev = nullptr;
    node->next = nullptr;
    node->marked = 0;
    return line.stop == DosTextReader::Stop::end_of_file;
}

}  // namespace

// An over-long line is wrapped: its characters past the limit start the next
// node, so no character is lost, and a line end right at the limit ends the
// line without an empty node after it.
void load_file_list(FILE *file, OutOfMemoryNotice out_of_memory)
{
    DosTextReader reader(file);
    LineNode *first = new (std::nothrow) LineNode;
    if (first == nullptr)
        first = &spare_first_node;
    bool file_ended = read_into(first, reader, FIRST_LINE_LIMIT);
    LineNode *last = first;
    while (!file_ended) {
        LineNode *node = new (std::nothrow) LineNode;
        if (node == nullptr) {
            release_memory_reserve();  // the notice and all after it need room
            out_of_memory();
            break;
        }
        file_ended = read_into(node, reader, LINE_TEXT_SIZE - 1);
        node->prev = last;
        last->next = node;
        last = node;
    }
    line_list_head = first;
    std::fclose(file);
}

int32_t line_file_size(const char *text)
{
    std::size_t i = 0;
    while (i < SIZE_COLUMN && text[i] != '\0')
        ++i;
    if (i < SIZE_COLUMN)
        return 0;
    while (text[i] == ' ' || text[i] == '\t')
        ++i;
    bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+')
        ++i;
    int64_t value = 0;
    for (; text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<int64_t>(value * 10 + (text[i] - '0'), INT64_C(1) << 31);
    value = negative ? -value : value;
    return static_cast<int32_t>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, value)));
}

bool is_continuation_line(const char *text)
{
    while (*text == ' ')
        ++text;
    return *text == '|' || *text == '\0';
}
