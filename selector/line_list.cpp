#include "selector/line_list.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <sys/stat.h>

#include "selector/capture_render.h"
#include "selector/capture_utf8.h"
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

// Appends lines to the list, each in as many nodes as it needs.
class ListBuilder {
public:
    LineNode *first() const { return first_; }

    // False when memory ran out; the list then ends with the nodes made.
    bool add_line(const char *text, std::size_t length)
    {
        bool rest = false;
        do {
            LineNode *node = new_node();
            if (node == nullptr)
                return false;
            const std::size_t part = std::min(length, room_);
            room_ = LINE_TEXT_SIZE - 1;
            std::memcpy(node->text, text, part);
            node->text[part] = '\0';
            node->rest_of_line = rest;
            text += part;
            length -= part;
            rest = true;
        } while (length > 0);
        return true;
    }

    // Rows of a rendered line, each ended by '\n'.
    bool add_rows(const ByteBuffer &rows)
    {
        const char *row = rows.data();
        const char *end = rows.data() + rows.size();
        while (row < end) {
            const char *row_end = static_cast<const char *>(std::memchr(row, '\n', end - row));
            if (!add_line(row, row_end - row))
                return false;
            row = row_end + 1;
        }
        return true;
    }

private:
    LineNode *new_node()
    {
        LineNode *node = new (std::nothrow) LineNode;
        if (node == nullptr && first_ == nullptr)
            node = &spare_first_node;
        if (node == nullptr)
            return nullptr;
        node->marked = 0;
        node->prev = last_;
        node->next = nullptr;
        if (last_ != nullptr)
            last_->next = node;
        else
            first_ = node;
        last_ = node;
        return node;
    }

    LineNode *first_ = nullptr;
    LineNode *last_ = nullptr;
    std::size_t room_ = FIRST_LINE_LIMIT;  // of the next node
};

}  // namespace

void load_file_list(FILE *file, OutOfMemoryNotice out_of_memory)
{
    DosTextReader reader(file);
    // The one place the encoding is chosen: a start of the file (its first
    // 64 KiB) that is valid UTF-8 with at least one multi-byte sequence makes
    // it a UTF-8 capture; anything else is taken as bytes of the PC character
    // set.
    const CaptureEncoding encoding =
        looks_like_utf8(reader.start_of_file()) ? CaptureEncoding::utf8 : CaptureEncoding::cp437;
    ListBuilder list;
    ByteBuffer rows;
    for (DosTextReader::Stop stop = DosTextReader::Stop::line_end; stop == DosTextReader::Stop::line_end;) {
        const DosTextReader::Line line = reader.read_line();
        stop = line.stop;
        bool stored = stop != DosTextReader::Stop::out_of_memory;
        if (stored && shows_as_is(line.text, encoding)) {
            stored = list.add_line(line.text.data(), line.text.size());
        } else if (stored) {
            rows.clear();
            stored = render_capture_line(line.text, encoding, rows) && list.add_rows(rows);
        }
        if (!stored) {
            release_memory_reserve();  // the notice and all after it need room
            out_of_memory();
            break;
        }
    }
    if (list.first() == nullptr)
        list.add_line("", 0);
    line_list_head = list.first();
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
