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
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "bench_support.h"
#include "selector/list/line_list.h"

namespace {

constexpr long BROWSE_LINES = 200;
// The CPU of a key is its share of this many, each answered before the next.
constexpr int TIMED_LINE_SCROLLS = 200;
constexpr int TIMED_PAGE_TURNS = 100;
constexpr long TIMED_LIST_LINES = 5000;
constexpr long MARKED_LINES = 100000;
constexpr double MOST_MARKING_MS = 4000;
constexpr long END_LIST_LINES = 16000000;
constexpr int TINY_RUNS = 21;
const char* const SAMPLE = EXAMPLES_DIR "/sample.lst";
const char* const SAMPLE_PAGE_END = "| Catalogue.";  // the sample's line on the bottom row of the first page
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

struct KeyCpu {
    double line_us = -1, page_us = -1;  // a line scroll and a page turn
};

// The CPU of `key`, each of `count` answered before the next, in µs a key.
double cpu_per_key(TerminalSession& t, VTermKey key, int count) {
    long long before = t.cpu_time_us();
    for (int i = 0; i < count; ++i)
        if (cost_of_keys(t, {key}).bytes < 0) return -1;
    long long after = t.cpu_time_us();
    return before < 0 || after < 0 ? -1 : double(after - before) / count;
}

// LISTMULE scrolls a line with Down on the bottom row of the page; less
// scrolls with every Down.
KeyCpu measure_key_cpu(const std::string& program, const std::string& dir, bool to_page_edge,
                       const std::string& quit) {
    KeyCpu cpu;
    TerminalSession t(program, in_dir(dir, "timed.lst"));
    if (!t.wait_idle()) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), t.failure().c_str());
        return cpu;
    }
    if (to_page_edge) cost_of_keys(t, {VTERM_KEY_PAGEDOWN});
    cpu.line_us = cpu_per_key(t, VTERM_KEY_DOWN, TIMED_LINE_SCROLLS);
    cpu.page_us = cpu_per_key(t, VTERM_KEY_PAGEDOWN, TIMED_PAGE_TURNS);
    if (quit.empty())
        t.send_key(VTERM_KEY_ESCAPE);
    else
        t.send_text(quit);
    t.wait_exit();
    return cpu;
}

struct Marking {
    double cpu_ms = -1;
    long bytes = -1;
};

// INS and Down for every line of the list, typed at once.
Marking measure_marking(const std::string& program, const std::string& dir) {
    Marking seen;
    LaunchOptions options = in_dir(dir, "marked.lst");
    options.deadline_ms = 300000;
    TerminalSession t(program, options);
    if (!t.wait_idle()) {
        std::fprintf(stderr, "listmule: %s\n", t.failure().c_str());
        return seen;
    }
    std::vector<VTermKey> keys;
    for (long line = 0; line < MARKED_LINES; ++line) {
        keys.push_back(VTERM_KEY_INS);
        keys.push_back(VTERM_KEY_DOWN);
    }
    const long long before = t.cpu_time_us();
    const size_t start = t.bytes_received();
    t.send_keys(keys);
    if (!t.wait_idle()) {
        std::fprintf(stderr, "listmule: %s\n", t.failure().c_str());
        return seen;
    }
    const long long after = t.cpu_time_us();
    if (before >= 0 && after >= 0) seen.cpu_ms = double(after - before) / 1000;
    seen.bytes = long(t.bytes_received() - start);
    t.send_key(VTERM_KEY_ESCAPE);
    t.wait_idle();
    t.send_text("Y");  // leaves without writing, as asked when lines are marked
    t.wait_exit();
    return seen;
}

// The CPU of End once the whole list is in, in ms.
double end_cpu_ms(const std::string& program, const std::string& dir, const std::string& quit) {
    LaunchOptions options = in_dir(dir, "end.lst");
    options.deadline_ms = 600000;
    TerminalSession t(program, options);
    if (!t.wait_idle()) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), t.failure().c_str());
        return -1;
    }
    const long long before = t.cpu_time_us();
    const bool answered = cost_of_keys(t, {VTERM_KEY_END}).bytes >= 0;
    const long long after = t.cpu_time_us();
    if (quit.empty())
        t.send_key(VTERM_KEY_ESCAPE);
    else
        t.send_text(quit);
    t.wait_exit();
    return answered && before >= 0 && after >= 0 ? double(after - before) / 1000 : -1;
}

struct TinyStart {
    double listmule_ms = -1, cat_ms = -1;
};

// From the start to LISTMULE's first page of the sample, and to the end of
// cat showing it, on the same terminal; the runs take turns.
TinyStart measure_tiny_start(const std::string& program, const std::string& cat) {
    LaunchOptions options;
    options.args = {SAMPLE};
    std::vector<double> ours, cats;
    for (int run = 0; run < TINY_RUNS; ++run) {
        auto start = std::chrono::steady_clock::now();
        {
            TerminalSession t(program, options);
            if (!t.wait_for([&] {
                    return t.row_contains(23, SAMPLE_PAGE_END) && t.row_contains(24, "LISTMULE  Version 4.0");
                }))
                return {};
            ours.push_back(ms_since(start));
            t.send_key(VTERM_KEY_ESCAPE);
            t.wait_exit();
        }
        start = std::chrono::steady_clock::now();
        TerminalSession c(cat, options);
        if (!c.wait_exit()) return {};
        cats.push_back(ms_since(start));
    }
    return {median(ours), median(cats)};
}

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
        !write_file_list(dir.path() + "/timed.lst", TIMED_LIST_LINES) ||
        !write_file_list(dir.path() + "/marked.lst", MARKED_LINES) ||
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

    const KeyCpu our_cpu = measure_key_cpu(listmule, dir.path(), true, "");
    const KeyCpu less_cpu = have_less ? measure_key_cpu(less, dir.path(), false, "q") : KeyCpu();
    std::printf("\nCPU a key, %ld-line list, %d line scrolls and %d page turns one after another\n",
                TIMED_LIST_LINES, TIMED_LINE_SCROLLS, TIMED_PAGE_TURNS);
    print_table_head("less");
    print_figure("Down at the page edge, CPU us", our_cpu.line_us, less_cpu.line_us,
                 less_cpu.line_us < 0 ? -1 : 2 * less_cpu.line_us);
    print_figure("PgDn page turn, CPU us", our_cpu.page_us, less_cpu.page_us,
                 less_cpu.page_us < 0 ? -1 : 2 * less_cpu.page_us);

    const Marking marking = measure_marking(listmule, dir.path());
    std::printf("\n%ld lines marked with INS and Down typed at once\n", MARKED_LINES);
    print_table_head("-");
    print_figure("CPU of the 100,000 marks, ms", marking.cpu_ms, -1, MOST_MARKING_MS);
    print_figure("bytes sent a mark", marking.bytes < 0 ? -1 : double(marking.bytes) / MARKED_LINES, -1, -1);

    const std::string cat = installed_program("cat");
    const TinyStart tiny = cat.empty() ? TinyStart() : measure_tiny_start(listmule, cat);
    std::printf("\nThe sample list (%ju bytes), median of %d, start to first page beside cat of it\n",
                std::uintmax_t(std::filesystem::file_size(SAMPLE)), TINY_RUNS);
    if (cat.empty()) std::printf("cat is not installed: no reference\n");
    print_table_head("cat");
    print_figure("start to first page, ms", tiny.listmule_ms, tiny.cat_ms,
                 tiny.cat_ms < 0 ? -1 : 1.1 * tiny.cat_ms);

    const std::string end_list = dir.path() + "/end.lst";
    if (write_file_list(end_list, END_LIST_LINES)) {
        const double our_end = end_cpu_ms(listmule, dir.path(), "");
        const double less_end = have_less ? end_cpu_ms(less, dir.path(), "q") : -1;
        std::printf("\nEnd on a loaded list of %ld lines, %.1f MB\n", END_LIST_LINES,
                    double(std::filesystem::file_size(end_list)) / 1e6);
        print_table_head("less");
        print_figure("End, CPU ms", our_end, less_end, less_end < 0 ? -1 : 2 * less_end);
        std::filesystem::remove(end_list);
    }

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
