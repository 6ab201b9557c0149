// Loading the file list, all at once or a chunk of lines at a time: a plain
// list line by line, a capture through the caller's terminal.
#include <sys/stat.h>
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>

#include "screen/charset/printable_text.h"
#include "selector/list/capture_filter.h"
#include "selector/list/capture_utf8.h"
#include "selector/list/dos_text_reader.h"
#include "selector/list/line_list.h"
#include "selector/list/list_loader.h"
#include "selector/list/list_reading.h"
#include "selector/list/memory_reserve.h"
#include "selector/list/node_slabs.h"
#include "selector/list/terminal_model.h"
#include "selector/settings/dos_files.h"

namespace {

// The browse screen needs one line even when not even that fits in memory.
LineNode spare_first_node;

// A capture is played in pieces of this size, so that a chunk of lines
// stops close to its count of rows.
constexpr std::size_t PLAY_PIECE = std::size_t(1) << 16;
// Bytes played in one step from the browse screen's key wait at most, for a
// capture whose rows stay on the screen (a board drawing over one page).
constexpr std::size_t STEP_BYTES = std::size_t(4) << 20;

// Appends lines to the list, each in as many nodes as it needs.
class ListBuilder : public TerminalRows {
public:
    LineNode* first() const { return first_; }
    LineNode* last() const { return last_; }
    long rows() const { return rows_; }

    // False when memory ran out; the list then ends with the nodes made.
    bool add_line(const char* text, std::size_t length, bool rest = false) {
        ++rows_;
        do {
            LineNode* node = new_node();
            if (node == nullptr) return false;
            const std::size_t part = std::min(length, room_);
            room_ = LINE_TEXT_SIZE - 1;
            if (part > 0) std::memcpy(node->text, text, part);  // an empty line may come without a buffer
            node->text[part] = '\0';
            node->rest_of_line = rest;
            text += part;
            length -= part;
            rest = true;
        } while (length > 0);
        return true;
    }

    // A row the terminal reached by wrapping goes on with the row before,
    // unless it is a file line of its own, as after art that fills a row.
    bool add_row(const char* text, std::size_t length, bool wrapped) override {
        return add_line(text, length, wrapped && first_ != nullptr && !is_whole_file_line(text, length));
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
    long rows_ = 0;
};

// The load under way; the file is open while lines are still to be read.
struct Loading {
    FILE* file = nullptr;
    long long file_size = -1;
    std::optional<DosTextReader> reader;
    ListReading reading = {false, CaptureEncoding::cp437};
    ListBuilder list;
    ByteBuffer decoded;  // a UTF-8 line in PC characters
    CaptureFilter filter;
    std::optional<TerminalModel> terminal;
    long file_lines = 0;
    long cut_at_line = 0;
    OutOfMemoryNotice out_of_memory = nullptr;
};

Loading loading;

// The memory held back while the list loads is given back here, whether the
// file ended or memory ran out: what follows needs room. Out of memory, the
// notice is given.
void end_loading(bool stored) {
    release_memory_reserve();
    if (loading.list.first() == nullptr) loading.list.add_line("", 0);
    line_list_head = loading.list.first();
    if (loading.reader->text_after_ctrl_z()) loading.cut_at_line = loading.file_lines;
    std::fclose(loading.file);
    loading.file = nullptr;
    loading.reader.reset();
    loading.terminal.reset();
    if (!stored) loading.out_of_memory();
}

// One line of a plain list into the list, as it is; but a UTF-8 character
// is its PC character and a NUL, which would end the node's text and hide
// the rest of the line, is left out.
void load_plain_line() {
    const DosTextReader::Line line = loading.reader->read_line();
    const std::string_view text = line.text;
    ++loading.file_lines;
    bool stored = line.stop != DosTextReader::Stop::out_of_memory;
    const bool decode = loading.reading.encoding == CaptureEncoding::utf8 &&
                        std::any_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; });
    const bool nul = std::memchr(text.data(), '\0', text.size()) != nullptr;
    if (stored && (decode || nul)) {
        ByteBuffer& kept = loading.decoded;
        kept.clear();
        stored = decode ? append_utf8_as_pc(text, kept) : kept.append(text.data(), text.size());
        kept.resize_within(static_cast<std::size_t>(
            std::remove(kept.data(), kept.data() + kept.size(), '\0') - kept.data()));
        stored = stored && loading.list.add_line(kept.data(), kept.size());
    } else if (stored) {
        stored = loading.list.add_line(text.data(), text.size());
    }
    if (!stored || line.stop != DosTextReader::Stop::line_end) end_loading(stored);
}

// Plays the capture until `rows` more rows have left the terminal's screen
// or `most_bytes` were played; at its end the final screen follows.
void play_capture(long rows, std::size_t most_bytes) {
    DosTextReader& reader = *loading.reader;
    TerminalModel& terminal = *loading.terminal;
    const long until = loading.list.rows() + rows;
    for (std::size_t played = 0; loading.list.rows() < until && played < most_bytes;) {
        if (!reader.refill()) {
            loading.filter.finish([&](std::string_view bytes) { terminal.play(bytes); });
            terminal.finish();
            end_loading(!terminal.failed());
            return;
        }
        const std::string_view piece = reader.buffered().substr(0, PLAY_PIECE);
        loading.filter.filter(piece, [&](std::string_view bytes) { terminal.play(bytes); });
        reader.take(piece.size());
        played += piece.size();
        if (terminal.failed()) {
            end_loading(false);
            return;
        }
    }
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
    loading.filter = CaptureFilter();
    loading.file_lines = 0;
    loading.cut_at_line = 0;
    loading.out_of_memory = out_of_memory;
    // The one place the reading is chosen.
    loading.reading = choose_list_reading(loading.reader->start_of_file());
    if (loading.reading.capture) {
        loading.terminal.emplace(loading.reading.encoding == CaptureEncoding::utf8, loading.list);
        play_capture(LOAD_CHUNK_LINES, SIZE_MAX);
    } else {
        loading.reader->end_at_ctrl_z();
        load_more_lines();
    }
    line_list_head = loading.list.first();
}

void load_more_lines() {
    if (!file_list_loading()) return;
    if (loading.reading.capture) return play_capture(LOAD_CHUNK_LINES, STEP_BYTES);
    for (long i = 0; i < LOAD_CHUNK_LINES && file_list_loading(); ++i) load_plain_line();
}

void finish_file_list() {
    while (file_list_loading()) load_more_lines();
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

long file_list_cut_at_line() { return file_list_loading() ? 0 : loading.cut_at_line; }

void discard_line_list() {
    if (loading.file != nullptr) std::fclose(loading.file);
    loading.file = nullptr;
    loading.reader.reset();
    loading.terminal.reset();
    loading.list = ListBuilder();
    loading.cut_at_line = 0;
    release_node_slabs();
    line_list_head = nullptr;
}
