// Loading a PCBoard-style list of 1,000,000 lines: the time of load_file_list
// against a plain buffered count of the same file's lines (the floor), and
// the peak memory per line against sizeof(LineNode). Then, in the same run,
// the plain list against the loader as it was before captures were rendered,
// and an ANSI-coloured capture of the list against the plain list.
// Targets: load within 3 x the floor; memory at most 1.3 x sizeof(LineNode);
// the plain list within 1.05 x the loader before; the capture within 2 x.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include "load_before_captures.h"
#include "make_capture.h"
#include "selector/selector.h"

namespace {

const long LINE_COUNT = 1000000;

// File lines with sizes, dates and descriptions; about one in four is a
// continuation line of the description before it.
void write_list(FILE *out)
{
    static const char *const words[] = {"Zipped", "list", "of", "new", "files", "for", "the", "BeeHive",
                                        "CP/M", "utility", "source", "with", "docs", "assembler", "BBS"};
    unsigned seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
    fputs("CP/M.  Sep. 1994.  Walnut Creek CDROM.\r\n", out);
    for (long i = 1; i < LINE_COUNT; ++i) {
        // Descriptions fit the 46 columns after the date, as on a board.
        char description[64] = "";
        for (unsigned w = 0, n = 2 + next() % 5; w < n; ++w) {
            const char *word = words[next() % 15];
            if (std::strlen(description) + std::strlen(word) + 1 > 46)
                break;
            if (w > 0)
                std::strcat(description, " ");
            std::strcat(description, word);
        }
        if (next() % 4 == 0)
            std::fprintf(out, "%31s| %s\r\n", "", description);
        else
            std::fprintf(out, "FILE%04ld.%-3s %8u  %02u-%02u-%02u  %s\r\n", i % 10000, "ZIP", next() * 7,
                         1 + next() % 12, 1 + next() % 28, 80 + next() % 15, description);
    }
}

double seconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The floor: the file's line ends counted character by character through
// the stream's buffer.
long count_lines_buffered(const char *path)
{
    FILE *file = std::fopen(path, "rb");
    long lines = 1;
    for (int c; (c = getc(file)) != EOF;)
        lines += c == '\n';
    std::fclose(file);
    return lines;
}

// A stricter reference: whole blocks read and searched for line ends.
long count_lines_in_blocks(const char *path)
{
    FILE *file = std::fopen(path, "rb");
    static char buffer[1 << 16];
    long lines = 1;
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        lines += std::count(buffer, buffer + got, '\n');
    std::fclose(file);
    return lines;
}

template <typename Run>
double best_of_three(Run run)
{
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
        auto start = std::chrono::steady_clock::now();
        run();
        best = std::min(best, seconds_since(start));
    }
    return best;
}

// What the nodes alone cost: the allocations and the first touch of their memory.
double allocate_nodes(long count)
{
    auto start = std::chrono::steady_clock::now();
    LineNode *last = nullptr;
    for (long i = 0; i < count; ++i) {
        LineNode *node = new LineNode;
        std::memset(node, 0, sizeof *node);
        node->prev = last;
        last = node;
    }
    double elapsed = seconds_since(start);
    while (last != nullptr) {
        LineNode *prev = last->prev;
        delete last;
        last = prev;
    }
    return elapsed;
}

void free_list(LineNode *node)
{
    while (node != nullptr) {
        LineNode *next = node->next;
        delete node;
        node = next;
    }
}

template <typename Load>
double time_load(Load load)
{
    auto start = std::chrono::steady_clock::now();
    LineNode *first = load();
    double elapsed = seconds_since(start);
    if (first != nullptr)
        free_list(first);
    else
        discard_line_list();
    return elapsed;
}

// The list stays the loader's to let go.
LineNode *load_today(const char *path)
{
    load_file_list(std::fopen(path, "rb"));
    return nullptr;
}

struct LoadTimes {
    double before = 1e9, plain = 1e9, capture = 1e9;
};

// Best of five rounds, each running every load once in turn, so that a busy
// moment of the machine falls on all of them alike.
LoadTimes same_run_loads(const char *plain_path, const char *capture_path)
{
    LoadTimes best;
    for (int round = 0; round < 5; ++round) {
        best.before = std::min(best.before, time_load([&] { return before_captures::load(std::fopen(plain_path, "rb")); }));
        best.plain = std::min(best.plain, time_load([&] { return load_today(plain_path); }));
        best.capture = std::min(best.capture, time_load([&] { return load_today(capture_path); }));
    }
    return best;
}

std::string file_text(const char *path)
{
    std::string text;
    FILE *file = std::fopen(path, "rb");
    char block[1 << 16];
    for (std::size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;)
        text.append(block, got);
    std::fclose(file);
    return text;
}

long peak_kib()
{
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main()
{
    std::string name = (std::filesystem::temp_directory_path() / "bench-load-XXXXXX").string();
    char *path = name.data();
    int fd = mkstemp(path);
    FILE *out = fdopen(fd, "wb");
    write_list(out);
    long bytes = std::ftell(out);
    std::fclose(out);

    long counted = 0;
    double floor = best_of_three([&] { counted = count_lines_buffered(path); });
    double block_floor = best_of_three([&] { counted = count_lines_in_blocks(path); });

    long peak_before = peak_kib();
    auto start = std::chrono::steady_clock::now();
    load_file_list(std::fopen(path, "rb"));
    double load = seconds_since(start);
    long peak_growth = (peak_kib() - peak_before) * 1024;
    long loaded = 0;
    for (const LineNode *node = line_list_head; node != nullptr; node = node->next)
        ++loaded;
    discard_line_list();
    double nodes_only = allocate_nodes(loaded);

    std::string capture_name = name + "-ansi";
    const std::string capture = with_ansi_colours(file_text(path));
    FILE *capture_out = std::fopen(capture_name.c_str(), "wb");
    std::fwrite(capture.data(), 1, capture.size(), capture_out);
    std::fclose(capture_out);
    const LoadTimes same_run = same_run_loads(path, capture_name.c_str());
    std::remove(capture_name.c_str());
    std::remove(path);

    double per_line = static_cast<double>(peak_growth) / loaded;
    std::printf("file: %ld lines counted, %ld loaded, %.1f MB\n", counted, loaded, bytes / 1e6);
    std::printf("floor (buffered line count): %8.1f ms\n", floor * 1e3);
    std::printf("block line count:            %8.1f ms\n", block_floor * 1e3);
    std::printf("load_file_list:              %8.1f ms   %.2f x floor (target <= 3), %.2f x block count\n",
                load * 1e3, load / floor, load / block_floor);
    std::printf("  of which the nodes alone:  %8.1f ms (allocating and first touching them)\n", nodes_only * 1e3);
    std::printf("peak memory per line:        %8.1f bytes   sizeof(LineNode) %zu   %.2f x (target <= 1.3)\n",
                per_line, sizeof(LineNode), per_line / sizeof(LineNode));
    std::printf("same run, best of 5 rounds:\n");
    std::printf("  loader before captures:    %8.1f ms\n", same_run.before * 1e3);
    std::printf("  load_file_list, plain:     %8.1f ms   %.3f x before (target <= 1.05)\n", same_run.plain * 1e3,
                same_run.plain / same_run.before);
    std::printf("  load_file_list, ANSI:      %8.1f ms   %.2f x plain (target <= 2), %.1f MB\n",
                same_run.capture * 1e3, same_run.capture / same_run.plain, capture.size() / 1e6);
    return 0;
}
