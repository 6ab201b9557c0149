// Loading the 1,000,000-line list that the browse benchmark shows: the whole
// load against wc -l and a block-read count of the same file in the same
// run, and the peak memory against the nodes (lines x sizeof(LineNode)).
// Then, in the same run, the plain list against the loader as it was before
// captures were read, and captures of the list (ANSI colours, full-width art
// rows, a status line on row 25) against the plain list; and a 4 MB line of
// ESC [ 1 K or ESC [ 2 K against a capture line of 4 MB of text.
// Targets: the whole load within 3.5 x wc -l; memory within 1.05 x the
// nodes; the plain list within 1.05 x the loader before; each capture within
// 3 x the plain list; each line of erases within 2 x the line of text.
#include <sys/resource.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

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

struct Capture {
    const char* what;
    std::string path;
    double best = 1e9;
};

// Best of five rounds, each running every load once in turn, so that a busy
// moment of the machine falls on all of them alike.
void same_run_loads(std::vector<Capture>& loads) {
    for (int round = 0; round < RUNS; ++round) {
        for (Capture& load : loads) {
            const char* path = load.path.c_str();
            const double seconds = load.what == std::string("before")
                                       ? time_load([&] { before_captures::load(std::fopen(path, "rb")); })
                                       : time_load([&] { load_file_list(std::fopen(path, "rb")); });
            load.best = std::min(load.best, seconds);
        }
    }
}

bool write_bytes(const std::string& path, const std::string& bytes) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    return std::fclose(out) == 0 && written;
}

// Every `every`-th line a rule of "=", as a directory's head ends, so that
// art comes before the line after it.
std::string with_rules(const std::string& list, std::size_t every) {
    std::vector<std::string> lines = lines_of(list);
    for (std::size_t i = 0; i < lines.size(); i += every) lines[i] = "============ ========  ========  =====";
    std::string joined;
    for (const std::string& line : lines) joined += line + "\r\n";
    return joined;
}

// One line of 4 MB: `unit` again and again after a colour change that makes
// the file a capture.
std::string long_line_of(const std::string& unit) {
    std::string line = "\x1b[0m";
    while (line.size() < (std::size_t(4) << 20)) line += unit;
    return line;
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

    const std::string plain_text = read_text_file(path);
    std::vector<Capture> loads = {{"before", list}, {"plain", list}};
    const struct {
        const char* what;
        std::string bytes;
    } made[] = {
        {"ANSI colours", with_ansi_colours(plain_text)},
        {"full-width art rows", with_full_width_rows(with_rules(plain_text, 40))},
        {"status line on row 25", with_status_lines(plain_text, 23)},
        {"4 MB line of text", long_line_of("FOO.ZIP 12")},
        {"4 MB line of ESC[1K", long_line_of("\x1b[1K")},
        {"4 MB line of ESC[2K", long_line_of("\x1b[2K")},
    };
    for (const auto& capture : made) {
        const std::string name = list + "-" + std::to_string(loads.size());
        if (!write_bytes(name, capture.bytes)) {
            std::fprintf(stderr, "cannot write %s\n", name.c_str());
            return 1;
        }
        loads.push_back({capture.what, name});
    }
    same_run_loads(loads);
    for (std::size_t i = 2; i < loads.size(); ++i) std::remove(loads[i].path.c_str());

    const double nodes_kib = double(loaded) * sizeof(LineNode) / 1024;
    std::printf("file: %ld line ends counted, %ld lines loaded, %.1f MB, CR LF; sizeof(LineNode) %zu\n",
                counted, loaded, double(std::filesystem::file_size(list)) / 1e6, sizeof(LineNode));
    if (wc.empty()) std::printf("wc is not installed: no reference\n");
    print_table_head("wc -l");
    print_figure("whole load, best of 5 rounds, ms", loads[1].best * 1e3, wc_ms,
                 wc_ms < 0 ? -1 : 3.5 * wc_ms);
    print_figure("whole load, the process's first, ms", first_load * 1e3, wc_ms, -1);
    print_figure("64 KiB block-read line count, ms", block_ms, wc_ms, -1);
    print_table_head("nodes");
    print_figure("peak memory of the first load, MiB", list_kib / 1024, nodes_kib / 1024,
                 1.05 * nodes_kib / 1024);
    print_table_head("before");
    print_figure("loader before captures, ms", loads[0].best * 1e3, -1, -1);
    print_figure("load_file_list, plain, ms", loads[1].best * 1e3, loads[0].best * 1e3,
                 1.05 * loads[0].best * 1e3);
    print_table_head("plain");
    for (std::size_t i = 2; i < 5; ++i)
        print_figure(std::string("capture, ") + loads[i].what + ", ms", loads[i].best * 1e3,
                     loads[1].best * 1e3, 3 * loads[1].best * 1e3);
    print_table_head("4 MB line of text");
    for (std::size_t i = 6; i < loads.size(); ++i)
        print_figure(std::string(loads[i].what) + ", ms", loads[i].best * 1e3, loads[5].best * 1e3,
                     2 * loads[5].best * 1e3);
    return 0;
}
