// What LISTMULE's browse screen sends to the terminal for its moves, side by
// side with less on the same list in the same run; how soon the first page of
// a very long list appears beside wc -l and a block-read count of the same
// file in the same run, and the memory the whole list then takes against its
// nodes; and what the program costs while it waits.
// Targets: the first page within 1.6 x wc -l; memory within 1.05 x the
// nodes (lines x sizeof(LineNode)).
//
// Usage: bench_browse [path of listmule]
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "bench_support.h"
#include "selector/list/line_list.h"

namespace {

constexpr long BROWSE_LINES = 200;
constexpr int RUNS = 5;
constexpr double TWO_ROWS_OF_CELLS = 160;
// What less usually sends, for when it is not installed.
constexpr double USUAL_LESS_LINE = 100;
constexpr double USUAL_LESS_PAGE = 1800;

struct BrowseCosts {
    KeyCost down_inside, insert, down_at_edge, page_turn;
    long idle_cpu_ms = -1;
    long peak_kb = -1;  // of the program on the short list, for the long one to be measured against
};

LaunchOptions in_dir(const std::string& dir, const std::string& list) {
    LaunchOptions options;
    options.working_dir = dir;
    options.args = {list};
    options.env = {{"LESSHISTFILE", "-"}};
    return options;
}

BrowseCosts measure_listmule(const std::string& program, const std::string& dir) {
    BrowseCosts costs;
    TerminalSession t(program, in_dir(dir, "list.lst"));
    if (!t.wait_idle()) {
        std::fprintf(stderr, "listmule: %s\n", t.failure().c_str());
        return costs;
    }
    costs.peak_kb = t.peak_memory_kb();
    costs.down_inside = cost_of_keys(t, {VTERM_KEY_DOWN});
    costs.insert = cost_of_keys(t, {VTERM_KEY_INS});
    cost_of_keys(t, {VTERM_KEY_PAGEDOWN});  // to the bottom row of the page
    costs.down_at_edge = cost_of_keys(t, {VTERM_KEY_DOWN});
    costs.page_turn = cost_of_keys(t, {VTERM_KEY_PAGEDOWN});
    long before = t.cpu_time_ms();
    std::this_thread::sleep_for(std::chrono::seconds(5));  // the measured idle period
    if (before >= 0 && t.cpu_time_ms() >= 0) costs.idle_cpu_ms = t.cpu_time_ms() - before;
    t.send_key(VTERM_KEY_ESCAPE);
    t.wait_exit();
    return costs;
}

// less's one-line scroll and page forward on the same list.
bool measure_less(const std::string& program, const std::string& dir, KeyCost& line, KeyCost& page) {
    TerminalSession t(program, in_dir(dir, "list.lst"));
    if (!t.wait_idle()) {
        std::fprintf(stderr, "less: %s\n", t.failure().c_str());
        return false;
    }
    line = cost_of_keys(t, {VTERM_KEY_DOWN});
    page = cost_of_keys(t, {VTERM_KEY_PAGEDOWN});
    t.send_text("q");
    t.wait_exit();
    return line.bytes >= 0 && page.bytes >= 0;
}

struct LongList {
    double first_page_ms = -1;
    long peak_kb = -1;  // once the whole list has loaded
};

// From the start of the program to its first page on the screen, then the
// rest of the load to its wait for a key.
LongList measure_long_list(const std::string& program, const std::string& dir) {
    LongList seen;
    LaunchOptions options = in_dir(dir, "long.lst");
    options.deadline_ms = 300000;
    auto start = std::chrono::steady_clock::now();
    TerminalSession t(program, options);
    bool shown = t.wait_for([&] {
        std::string last_row = t.row_text(23);
        return t.row_contains(24, "LISTMULE  Version 4.0") && last_row.size() > 3 &&
               last_row.compare(last_row.size() - 3, 3, " 24") == 0;
    });
    double elapsed = ms_since(start);
    if (!shown || !t.wait_idle()) {
        std::fprintf(stderr, "listmule: %s\n", t.failure().c_str());
        return seen;
    }
    seen.first_page_ms = elapsed;
    seen.peak_kb = t.peak_memory_kb();
    t.send_key(VTERM_KEY_ESCAPE);
    t.wait_exit();
    return seen;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string listmule = argc > 1 ? argv[1] : built_program("selector/listmule");
    const std::string less = installed_program("less");
    ScratchDir dir;
    if (dir.path().empty() || !write_file_list(dir.path() + "/list.lst", BROWSE_LINES) ||
        !write_file_list(dir.path() + "/long.lst", LONG_LIST_LINES)) {
        std::fprintf(stderr, "cannot write the lists\n");
        return 1;
    }

    BrowseCosts ours = measure_listmule(listmule, dir.path());
    KeyCost less_line, less_page;
    bool have_less = !less.empty() && measure_less(less, dir.path(), less_line, less_page);
    double line_reference = have_less ? double(less_line.bytes) : USUAL_LESS_LINE;
    double page_reference = have_less ? double(less_page.bytes) : USUAL_LESS_PAGE;

    std::printf("LISTMULE browse screen, %ld-line list, 80 x 25, TERM=xterm-256color\n", BROWSE_LINES);
    if (!have_less) std::printf("less is not installed: its usual figures stand in for it\n");
    print_table_head(have_less ? "less" : "usual less");
    print_figure("Down at the page edge, bytes", double(ours.down_at_edge.bytes), line_reference,
                 2 * line_reference);
    print_figure("Down at the page edge, cells", double(ours.down_at_edge.cells),
                 have_less ? double(less_line.cells) : -1, TWO_ROWS_OF_CELLS);
    print_figure("PgDn page turn, bytes", double(ours.page_turn.bytes), page_reference, 1.1 * page_reference);
    print_figure("PgDn page turn, cells", double(ours.page_turn.cells),
                 have_less ? double(less_page.cells) : -1, -1);
    print_figure("INS, bytes", double(ours.insert.bytes), -1, -1);
    print_figure("INS, cells", double(ours.insert.cells), -1, TWO_ROWS_OF_CELLS);
    print_figure("Down inside the page, bytes", double(ours.down_inside.bytes), -1, -1);
    print_figure("Down inside the page, cells", double(ours.down_inside.cells), -1, TWO_ROWS_OF_CELLS);
    print_figure("CPU while idle for 5 s, ms", double(ours.idle_cpu_ms), -1, 10);

    const std::string long_list = dir.path() + "/long.lst";
    const std::string wc = installed_program("wc");
    double wc_ms = wc.empty() ? -1 : median_command_ms({wc, "-l", long_list}, RUNS);
    long counted = 0;
    double block_ms = block_count_ms(long_list, RUNS, counted);
    std::vector<double> first_pages;
    LongList whole;
    for (int run = 0; run < RUNS; ++run) {
        whole = measure_long_list(listmule, dir.path());
        if (whole.first_page_ms < 0) break;
        first_pages.push_back(whole.first_page_ms);
    }
    double first_page = first_pages.size() == size_t(RUNS) ? median(first_pages) : -1;
    const double nodes_kb = double(counted + 1) * sizeof(LineNode) / 1024;
    const double list_kb = whole.peak_kb < 0 || ours.peak_kb < 0 ? -1 : double(whole.peak_kb - ours.peak_kb);

    std::printf("\n%ld-line list, %.1f MB, median of %d (reference: wc -l, in the same run)\n",
                LONG_LIST_LINES, double(std::filesystem::file_size(long_list)) / 1e6, RUNS);
    if (wc.empty()) std::printf("wc is not installed: no reference\n");
    print_table_head("wc -l");
    print_figure("start to first page, ms", first_page, wc_ms, wc_ms < 0 ? -1 : 1.6 * wc_ms);
    print_figure("64 KiB block-read line count, ms", block_ms, wc_ms, -1);
    print_table_head("nodes");
    print_figure("memory of the loaded list, MiB", list_kb / 1024, nodes_kb / 1024, 1.05 * nodes_kb / 1024);
    return 0;
}
