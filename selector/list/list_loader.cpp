// Loading the file list, all at once or a chunk of lines at a time.
#include <sys/stat.h>
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>

#include "screen/charset/printable_text.h"
#include "selector/list/capture_render.h"
#include "selector/list/capture_scan.h"
#include "selector/list/capture_utf8.h"
#include "selector/list/coloured_line.h"
#include "selector/list/dos_text_reader.h"
#include "selector/list/line_list.h"
#include "selector/list/list_loader.h"
#include "selector/list/memory_reserve.h"
#include "selector/list/node_slabs.h"
#include "selector/settings/dos_files.h"

namespace {

// The browse screen needs one line even when not even that fits in memory.
LineNode spare_first_node;

// Appends lines to the list, each in as many nodes as it needs.
class ListBuilder {
public:
    LineNode* first() const { return first_; }
    LineNode* last() const { return last_; }

    // False when memory ran out; the list then ends with the nodes made.
    bool add_line(const char* text, std::size_t length) {
        bool rest = false;
        do {
            LineNode* node = new_node();
            if (node == nullptr) return false;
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
    bool add_rows(const ByteBuffer& rows) {
        const char* row = rows.data();
        const char* end = rows.data() + rows.size();
        while (row < end) {
            const char* row_end = static_cast<const char*>(std::memchr(row, '\n', end - row));
            if (!add_line(row, row_end - row)) return false;
            row = row_end + 1;
        }
        return true;
    }

private:
    LineNode* new_node() {
        LineNode* node = take_node_memory();
        if (node == nullptr && first_ == nullptr) node = &spare_first_node;
        if (node == nullptr) return nullptr;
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

    LineNode* first_ = nullptr;
    LineNode* last_ = nullptr;
    std::size_t room_ = FIRST_LINE_LIMIT;  // of the next node
};

// The load under way; the file is open while lines are still to be read.
struct Loading {
    FILE* file = nullptr;
    long long file_size = -1;
    std::optional<DosTextReader> reader;
    CaptureEncoding encoding = CaptureEncoding::cp437;
    ListBuilder list;
    ByteBuffer rows;
    ColouredRow coloured;
    OutOfMemoryNotice out_of_memory = nullptr;
};

Loading loading;

// The memory held back while the list loads is given back here, whether the
// file ended or memory ran out: what follows needs room.
void end_loading() {
    release_memory_reserve();
    if (loading.list.first() == nullptr) loading.list.add_line("", 0);
    line_list_head = loading.list.first();
    std::fclose(loading.file);
    loading.file = nullptr;
    loading.reader.reset();
}

// One line of the file into the list; after the last one, or when memory ran
// out (the notice is then given), the load ends.
void load_line() {
    DosTextReader& reader = *loading.reader;
    // Most lines are printable bytes and a line end: one scan finds both, and
    // the line goes from the read buffer straight into its node.
    const std::string_view ahead = reader.buffered();
    const bool utf8 = loading.encoding == CaptureEncoding::utf8;
    capture_scan::LookWindow looks(ahead, capture_scan::LookMarks(utf8));
    const std::size_t plain = looks.next(0);
    const std::size_t line_end = line_end_at(ahead, plain);
    bool stored;
    bool more = true;
    std::size_t coloured_line;  // its bytes, when it has colour changes alone
    if (line_end > 0) {
        stored = loading.list.add_line(ahead.data(), plain);
        reader.take(plain + line_end);
    } else if ((coloured_line = take_coloured_line(ahead, looks, plain, loading.coloured)) > 0) {
        stored = loading.list.add_line(loading.coloured.text, loading.coloured.length);
        reader.take(coloured_line);
    } else {
        const DosTextReader::Line line = reader.read_line();
        more = line.stop == DosTextReader::Stop::line_end;
        stored = line.stop != DosTextReader::Stop::out_of_memory;
        if (stored && shows_as_is(line.text, loading.encoding)) {
            stored = loading.list.add_line(line.text.data(), line.text.size());
        } else if (stored) {
            loading.rows.clear();
            stored = render_capture_line(line.text, loading.encoding, loading.rows) &&
                     loading.list.add_rows(loading.rows);
        }
    }
    if (stored && more) return;
    end_loading();
    if (!stored) loading.out_of_memory();
}

}  // namespace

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

void start_file_list(FILE* file, OutOfMemoryNotice out_of_memory) {
    struct stat status;
    loading.file = file;
    loading.file_size = fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode) ? status.st_size : -1;
    loading.reader.emplace(file);
    loading.list = ListBuilder();
    loading.out_of_memory = out_of_memory;
    // The one place the encoding is chosen: a start of the file (its first
    // 64 KiB) that is valid UTF-8 with at least one multi-byte sequence makes
    // it a UTF-8 capture; anything else is taken as bytes of the PC character
    // set.
    loading.encoding =
        looks_like_utf8(loading.reader->start_of_file()) ? CaptureEncoding::utf8 : CaptureEncoding::cp437;
    load_more_lines();
    line_list_head = loading.list.first();
}

void load_more_lines() {
    for (long i = 0; i < LOAD_CHUNK_LINES && file_list_loading(); ++i) load_line();
}

void finish_file_list() {
    while (file_list_loading()) load_line();
}

void load_file_list(FILE* file, OutOfMemoryNotice out_of_memory) {
    start_file_list(file, out_of_memory);
    finish_file_list();
}

bool file_list_loading() { return loading.file != nullptr; }

LineNode* line_list_last() { return loading.list.last(); }

long long file_list_bytes_left() {
    if (!file_list_loading()) return 0;
    if (loading.file_size < 0) return -1;
    const long long unread = loading.file_size - static_cast<long long>(ftello(loading.file));
    return std::max(0LL, unread) + static_cast<long long>(loading.reader->buffered().size());
}

void discard_line_list() {
    if (loading.file != nullptr) std::fclose(loading.file);
    loading.file = nullptr;
    loading.reader.reset();
    loading.list = ListBuilder();
    release_node_slabs();
    line_list_head = nullptr;
}
