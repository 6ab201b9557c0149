// What LISTMULE's browse screen sends to the terminal for its moves, side by
// side with less on the same list in the same run, how soon the first page of
// a very long list appears, and what the program costs while it waits.
//
// Usage: bench_browse [path of listmule]
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "bench_support.h"
#include "selector/line_list.h"

namespace {

constexpr long BROWSE_LINES = 200;
constexpr long LONG_LIST_LINES = 1000000;
constexpr double TWO_ROWS_OF_CELLS = 160;
// What less usually sends, for when it is not installed.
constexpr double USUAL_LESS_LINE = 100;
constexpr double USUAL_LESS_PAGE = 1800;

struct BrowseCosts {
    KeyCost down_inside, insert, down_at_edge, page_turn;
    long idle_cpu_ms = -1;
};

double ms_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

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

// Loading the same file in this process, as the loader alone costs it.
double load_ms(const std::string& path) {
    auto start = std::chrono::steady_clock::now();
    FILE* file = open_file_list(path.c_str());
    if (!file) return -1;
    load_file_list(file);
    return ms_since(start);
}

double first_page_ms(const std::string& program, const std::string& dir) {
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
    if (!shown) {
        std::fprintf(stderr, "listmule: %s\n", t.failure().c_str());
        return -1;
    }
    t.send_key(VTERM_KEY_ESCAPE);
    t.wait_exit();
    return elapsed;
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

    double loading = load_ms(dir.path() + "/long.lst");
    double first_page = first_page_ms(listmule, dir.path());
    std::printf("\n%ld-line list (reference: the loader alone, in this process)\n", LONG_LIST_LINES);
    print_table_head("loader");
    print_figure("start to first page, ms", first_page, loading, loading < 0 ? -1 : 1.2 * loading);
    return 0;
}
