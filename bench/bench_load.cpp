// Loading a PCBoard-style list of 1,000,000 lines: the time of load_file_list
// against a plain buffered count of the same file's lines (the floor), and
// the peak memory per line against sizeof(LineNode).
// Targets: load within 3 x the floor; memory at most 1.3 x sizeof(LineNode).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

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
    std::remove(path);
    double nodes_only = allocate_nodes(loaded);

    double per_line = static_cast<double>(peak_growth) / loaded;
    std::printf("file: %ld lines counted, %ld loaded, %.1f MB\n", counted, loaded, bytes / 1e6);
    std::printf("floor (buffered line count): %8.1f ms\n", floor * 1e3);
    std::printf("block line count:            %8.1f ms\n", block_floor * 1e3);
    std::printf("load_file_list:              %8.1f ms   %.2f x floor (target <= 3), %.2f x block count\n",
                load * 1e3, load / floor, load / block_floor);
    std::printf("  of which the nodes alone:  %8.1f ms (allocating and first touching them)\n", nodes_only * 1e3);
    std::printf("peak memory per line:        %8.1f bytes   sizeof(LineNode) %zu   %.2f x (target <= 1.3)\n",
                per_line, sizeof(LineNode), per_line / sizeof(LineNode));
    return 0;
}
