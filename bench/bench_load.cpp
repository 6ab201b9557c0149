// Loading the 1,000,000-line list that the browse benchmark shows: the whole
// load against wc -l and a block-read count of the same file in the same
// run, and the peak memory against the nodes (lines x sizeof(LineNode)).
// Then, in the same run, the plain list against the loader as it was before
// captures were rendered, and an ANSI-coloured capture of the list against
// the plain list.
// Targets: the whole load within 3.5 x wc -l; memory within 1.05 x the
// nodes; the plain list within 1.05 x the loader before; the capture within
// 2 x.
#include <sys/resource.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench_support.h"
#include "load_before_captures.h"
#include "make_capture.h"
#include "selector/list/line_list.h"
#include "selector/list/list_loader.h"
#include "selector/script/script_writer.h"
#include "selector/settings/settings.h"

namespace {

constexpr int RUNS = 5;

template <typename Load>
double time_load(Load load) {
    auto start = std::chrono::steady_clock::now();
    load();
    double elapsed = ms_since(start) / 1e3;
    discard_line_list();
    return elapsed;
}

struct LoadTimes {
    double before = 1e9, plain = 1e9, capture = 1e9;
};

// Best of five rounds, each running every load once in turn, so that a busy
// moment of the machine falls on all of them alike.
LoadTimes same_run_loads(const char* plain_path, const char* capture_path) {
    LoadTimes best;
    for (int round = 0; round < RUNS; ++round) {
        best.before =
            std::min(best.before, time_load([&] { before_captures::load(std::fopen(plain_path, "rb")); }));
        best.plain = std::min(best.plain, time_load([&] { load_file_list(std::fopen(plain_path, "rb")); }));
        best.capture =
            std::min(best.capture, time_load([&] { load_file_list(std::fopen(capture_path, "rb")); }));
    }
    return best;
}

long peak_kib() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main() {
    ScratchDir dir;
    const std::string list = dir.path() + "/long.lst";
    if (dir.path().empty() || !write_file_list(list, LONG_LIST_LINES)) {
        std::fprintf(stderr, "cannot write the list\n");
        return 1;
    }
    const char* path = list.c_str();
    const std::string wc = installed_program("wc");
    const double wc_ms = wc.empty() ? -1 : median_command_ms({wc, "-l", list}, RUNS);
    long counted = 0;
    const double block_ms = block_count_ms(list, RUNS, counted);

    // The first load of the process, whose growth of the resident set is the
    // list's memory.
    long peak_before = peak_kib();
    auto start = std::chrono::steady_clock::now();
    load_file_list(std::fopen(path, "rb"));
    const double first_load = ms_since(start) / 1e3;
    const double list_kib = double(peak_kib() - peak_before);
    long loaded = 0;
    for (const LineNode* node = line_list_head; node != nullptr; node = node->next) ++loaded;
    discard_line_list();

    const std::string capture_name = list + "-ansi";
    const std::string capture = with_ansi_colours(read_text_file(path));
    FILE* capture_out = std::fopen(capture_name.c_str(), "wb");
    std::fwrite(capture.data(), 1, capture.size(), capture_out);
    std::fclose(capture_out);
    const LoadTimes same_run = same_run_loads(path, capture_name.c_str());
    std::remove(capture_name.c_str());

    const double nodes_kib = double(loaded) * sizeof(LineNode) / 1024;
    std::printf("file: %ld line ends counted, %ld lines loaded, %.1f MB, CR LF; sizeof(LineNode) %zu\n",
                counted, loaded, double(std::filesystem::file_size(list)) / 1e6, sizeof(LineNode));
    if (wc.empty()) std::printf("wc is not installed: no reference\n");
    print_table_head("wc -l");
    print_figure("whole load, best of 5 rounds, ms", same_run.plain * 1e3, wc_ms,
                 wc_ms < 0 ? -1 : 3.5 * wc_ms);
    print_figure("whole load, the process's first, ms", first_load * 1e3, wc_ms, -1);
    print_figure("64 KiB block-read line count, ms", block_ms, wc_ms, -1);
    print_table_head("nodes");
    print_figure("peak memory of the first load, MiB", list_kib / 1024, nodes_kib / 1024,
                 1.05 * nodes_kib / 1024);
    print_table_head("before");
    print_figure("loader before captures, ms", same_run.before * 1e3, -1, -1);
    print_figure("load_file_list, plain, ms", same_run.plain * 1e3, same_run.before * 1e3,
                 1.05 * same_run.before * 1e3);
    print_table_head("plain");
    print_figure("load_file_list, ANSI capture, ms", same_run.capture * 1e3, same_run.plain * 1e3,
                 2 * same_run.plain * 1e3);
    std::printf("ANSI capture: %.1f MB\n", double(capture.size()) / 1e6);
    return 0;
}
