// The loader that reads in large blocks, finds plain lines in one pass and
// loads a chunk at a time gives the list that a line-by-line reading of the
// whole file gives: the same nodes, texts, rests and links, whole or in steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "load_helpers.h"
#include "make_capture.h"
#include "selector/list/capture_filter.h"
#include "selector/list/capture_utf8.h"
#include "selector/list/line_list.h"
#include "selector/list/list_loader.h"
#include "selector/list/list_reading.h"
#include "selector/script/script_writer.h"
#include "selector/settings/settings.h"
#include "terminal_rows.h"

namespace {

// Rows cut into nodes of 79 characters for the first and 81 for the others.
void add_nodes(std::vector<LoadedNode>& nodes, const std::string& row, bool rest) {
    std::size_t at = 0;
    do {
        const std::size_t room = nodes.empty() ? FIRST_LINE_LIMIT : LINE_TEXT_SIZE - 1;
        nodes.push_back({row.substr(at, room), rest || at > 0});
        at += room;
    } while (at < row.size());
}

// The list read in one go: a plain list up to its first Ctrl-Z split at
// each LF (a CR before it dropped), each line as it is; a capture filtered
// and played on the terminal whole, each row a line, a wrapped row the rest
// of the one before unless it is a file line.
std::vector<LoadedNode> reference_nodes(const std::string& file) {
    const ListReading reading = choose_list_reading(file);
    const bool utf8 = reading.encoding == CaptureEncoding::utf8;
    std::vector<LoadedNode> nodes;
    if (reading.capture) {
        std::string seen;
        CaptureFilter filter;
        const auto keep = [&](std::string_view piece) { seen.append(piece.data(), piece.size()); };
        filter.filter(file, keep);
        filter.finish(keep);
        const CollectedRows played = played_rows(seen, utf8);
        for (std::size_t i = 0; i < played.rows.size(); ++i) {
            const std::string& row = played.rows[i];
            add_nodes(nodes, row,
                      played.wrapped[i] && !nodes.empty() && !is_whole_file_line(row.data(), row.size()));
        }
        if (nodes.empty()) nodes.push_back({"", false});
        return nodes;
    }
    const std::string text = file.substr(0, file.find('\x1a'));
    std::size_t start = 0;
    for (bool last = false; !last;) {
        std::size_t end = text.find('\n', start);
        last = end == std::string::npos;
        std::string line = text.substr(start, last ? std::string::npos : end - start);
        if (!last && !line.empty() && line.back() == '\r') line.pop_back();
        start = end + 1;
        ByteBuffer decoded;
        if (utf8) {
            EXPECT_TRUE(append_utf8_as_pc(line, decoded));
        }
        add_nodes(nodes, utf8 ? std::string(decoded.data() ? decoded.data() : "", decoded.size()) : line,
                  false);
    }
    return nodes;
}

std::vector<LoadedNode> loaded_at_once(const std::string& file) {
    load_file_list(stream_of(file));
    std::vector<LoadedNode> nodes = loaded_nodes();
    discard_line_list();
    return nodes;
}

// The node the walk from the head ends on, which the list keeps at hand.
const LineNode* last_by_walk() {
    const LineNode* node = line_list_head;
    while (node->next != nullptr) node = node->next;
    return node;
}

void expect_prefix(const std::vector<LoadedNode>& part, const std::vector<LoadedNode>& whole) {
    ASSERT_LE(part.size(), whole.size());
    for (std::size_t i = 0; i < part.size(); ++i) ASSERT_EQ(part[i], whole[i]) << "node " << i;
}

// Loaded a chunk at a time: after every step the list is the start of the
// whole one, with the same first node, and ends with the last line read.
std::vector<LoadedNode> loaded_in_steps(const std::string& file, const std::vector<LoadedNode>& whole) {
    start_file_list(stream_of(file), console_out_of_memory_notice);
    const LineNode* first = line_list_head;
    std::size_t steps = 0;
    while (file_list_loading()) {
        expect_prefix(loaded_nodes(), whole);
        EXPECT_EQ(line_list_head, first);
        EXPECT_EQ(line_list_last(), last_by_walk());
        load_more_lines();
        ++steps;
    }
    std::vector<LoadedNode> nodes = loaded_nodes();
    EXPECT_EQ(file_list_bytes_left(), 0);
    EXPECT_EQ(line_list_last(), last_by_walk());
    discard_line_list();
    EXPECT_EQ(line_list_last(), nullptr);
    // A line end starts a line; the last step may have had none left to read.
    const std::size_t lines = static_cast<std::size_t>(std::count(file.begin(), file.end(), '\n')) + 1;
    EXPECT_LE(steps, lines / LOAD_CHUNK_LINES + 1);
    return nodes;
}

void expect_loads_as_the_reference(const std::string& file) {
    const std::vector<LoadedNode> reference = reference_nodes(file);
    EXPECT_EQ(loaded_at_once(file), reference);
    EXPECT_EQ(loaded_in_steps(file, reference), reference);
}

std::string real_list(const char* name) {
    std::ifstream in(std::string(TEST_DATA_DIR) + "/" + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

constexpr std::size_t KIB_64 = std::size_t(1) << 16;
constexpr std::size_t MIB = std::size_t(1) << 20;

// Plain lines of 60 characters up to `length` bytes, the last one cut to fit.
std::string filler(std::size_t length) {
    std::string text;
    for (int n = 0; text.size() < length; ++n) {
        char line[80];
        std::snprintf(line, sizeof line, "FILE%04d.ZIP %9d  01-27-94  %-28s\r\n", n % 10000, n,
                      "filler line");
        text += line;
    }
    text.resize(length);
    return text;
}

// `tail` placed so that its first byte is at `offset` of the file.
std::string with_at(std::size_t offset, const std::string& tail) { return filler(offset) + tail; }

TEST(ListLoader, RealListsAndTheirCapturesLoadAsTheReference) {
    for (const char* name :
         {"wc-cpm-DIR1", "wc-cpm-DIR100", "wc-cpm-DIR11", "wc-cpm-DIR14", "wc-cpm-DIR226", "wc-cpm-DIR252"}) {
        SCOPED_TRACE(name);
        const std::string plain = real_list(name);
        ASSERT_FALSE(plain.empty());
        expect_loads_as_the_reference(plain);
        expect_loads_as_the_reference(with_ansi_colours(plain));
        expect_loads_as_the_reference(as_utf8(with_box_art(plain)));
    }
}

TEST(ListLoader, EdgeFilesLoadAsTheReference) {
    const std::string s79(79, 'f'), s80(80, 'g'), s81(81, 'h'), s82(82, 'i');
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"empty", ""},
        {"only a line end", "\r\n"},
        {"ctrl-z in a line",
         "A\r\nB\x1a"
         "C\r\nD"},
        {"ctrl-z after a line end", "A\r\n\x1a"},
        {"ctrl-z first",
         "\x1a"
         "A\r\n"},
        {"bare line feeds", "A\nB\n\nC"},
        {"bare carriage returns", "AX\rB\r\nC\r"},
        {"a CR CR LF", "A\r\r\nB"},
        {"lines at the limits", s79 + "\r\n" + s81 + "\r\n" + s82 + "\r\n" + s80 + "\r\n"},
        {"first line of 80", s80 + "\r\n" + s79},
        {"an at sign that is no colour code", "NAME.ZIP  12  mail me@X1 or @XZZ or @\r\n@X0Eyellow\r\n"},
        {"CR LF across the first 64 KiB", with_at(KIB_64 - 1, "\r\nAFTER\r\n")},
        {"CR LF across the first 1 MiB", with_at(MIB - 1, "\r\nAFTER\r\n")},
        {"LF at the end of the first 1 MiB", with_at(MIB - 1, "\nAFTER")},
        {"line across the first 1 MiB", with_at(MIB - 30, std::string(60, 'x') + "\r\nAFTER")},
        {"ctrl-z at the first 1 MiB", with_at(MIB,
                                              "\x1a"
                                              "gone\r\n")},
        {"ctrl-z just after the first 1 MiB", with_at(MIB + 1,
                                                      "\x1a"
                                                      "gone\r\n")},
        {"coloured line across the first 1 MiB", with_at(MIB - 5, "\x1b[1;33mYELLOW.ZIP\x1b[0m 12\r\nB")},
        {"a line longer than a read", "A\r\n" + std::string(MIB + 100, 'L') + "\r\nB"},
        {"UTF-8 only after the first 64 KiB", with_at(KIB_64 + 10, "caf\xc3\xa9\r\n")},
        {"UTF-8 in the first 64 KiB",
         "\xe2\x94\x8c\xe2\x94\x80\xe2\x94\x90\r\n" + with_at(MIB, "\xff caf\xc3\xa9\r\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expect_loads_as_the_reference(c.file);
    }
}

// Several megabytes, many chunks and reads, a capture line now and then.
TEST(ListLoader, GeneratedLargeListLoadsAsTheReference) {
    std::string file;
    for (int n = 0; n < 200000; ++n) {
        char line[100];
        if (n % 997 == 0)
            std::snprintf(line, sizeof line, "\x1b[1;36mLINE%06d.ZIP\x1b[0m %8d  01-27-94  coloured\r\n", n,
                          n);
        else if (n % 5 == 0)
            std::snprintf(line, sizeof line, "%31s| continued description %d\r\n", "", n);
        else
            std::snprintf(line, sizeof line, "LINE%06d.ZIP %8d  01-27-94  Plain description\r\n", n, n * 7);
        file += line;
    }
    ASSERT_GT(file.size(), 8 * MIB);
    expect_loads_as_the_reference(file);
}

}  // namespace
