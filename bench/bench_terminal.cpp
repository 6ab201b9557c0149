// What the terminal device sends to a real terminal: bytes, printed cells
// and time to open and close a bordered 60 x 15 window with the explode
// effect, to print a full 80 x 24 page, and to scroll that page by one row.
// The benchmark runs itself in a pseudo-terminal as the measured program.
//
// Usage: bench_terminal
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

#include "bench_support.h"
#include "screen/screen.h"

namespace {

constexpr const char* AS_PROGRAM = "--as-program";
constexpr const char* STEP_TIMES = "step_times";
constexpr int PAGE_ROWS = 24;
constexpr int COLS = 80;
constexpr double WINDOW_CELLS = 60 * 15;
constexpr double PAGE_CELLS = PAGE_ROWS * COLS;

std::string page_line(int number) {
    char line[COLS + 1];
    std::snprintf(line, sizeof line, "%05d %-74.74s", number,
                  "FILENAME.ZIP    123456  01-02-89  A file of the list, its description here");
    return std::string(line, COLS);
}

// The measured program: each step runs when a key arrives, and its time,
// up to the terminal having been sent everything, goes into STEP_TIMES.
int run_steps() {
    console_write("Terminal benchmark\n");
    start_windows(1);
    int16_t window = 0;
    int16_t page = 0;
    const std::function<void()> steps[] = {
        [&] {
            window = create_window_ex(5, 10, 19, 69, "BENCHMARK", WF_BORDER | WF_VISIBLE | WF_EFFECT_EXPLODE,
                                      0, 0);
            print_at(2, 3, "A window of sixty by fifteen");
        },
        [&] { close_window(window); },
        [&] { page = create_window_ex(0, 0, PAGE_ROWS - 1, COLS - 1, nullptr, WF_VISIBLE, 0, 0); },
        [&] {
            for (int row = 0; row < PAGE_ROWS; ++row) window_print_at(page, row, 0, page_line(row).c_str());
        },
        [&] {
            // The last cell's advance scrolls the buffer; the new bottom row is then printed.
            uint16_t flags = WF_OPEN | WF_VISIBLE | WF_SCROLL;
            access_window_flags(page, &flags, WINDOW_ACCESS_SET);
            window_print_at(page, PAGE_ROWS - 1, COLS - 1, "*");
            window_print_at(page, PAGE_ROWS - 1, 0, page_line(PAGE_ROWS).substr(0, COLS - 1).c_str());
        },
    };
    std::string times;
    for (const auto& step : steps) {
        get_key();
        auto start = std::chrono::steady_clock::now();
        step();
        update_screen();
        times += std::to_string(ms_since(start)) + "\n";
    }
    get_key();
    close_window(page);
    end_windows(1);
    if (FILE* file = std::fopen(STEP_TIMES, "w")) {
        std::fputs(times.c_str(), file);
        std::fclose(file);
    }
    return 0;
}

struct Step {
    const char* what;
    double cells_limit;  // each cell at most once; -1: no target
    double bytes_limit;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], AS_PROGRAM) == 0) return run_steps();

    LaunchOptions options;
    options.args = {AS_PROGRAM};
    char self[4096];
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return 1;
    self[length] = 0;
    TerminalSession t(self, options);
    if (!t.wait_idle()) {
        std::fprintf(stderr, "%s\n", t.failure().c_str());
        return 1;
    }
    std::printf("start-up (banner, full-screen mode): %zu bytes\n\n", t.bytes_received());
    print_table_head("");
    // One row of cells with its colour changes and cursor moves, plus the
    // scroll: a generous byte allowance for the one-row scroll.
    const double one_row_bytes = COLS * 3 + 40;
    const Step steps[] = {
        {"open 60 x 15 window, explode", WINDOW_CELLS, -1},
        {"close 60 x 15 window, implode", WINDOW_CELLS, -1},
        {"open blank 80 x 24 window", -1, -1},
        {"print full 80 x 24 page", PAGE_CELLS, -1},
        {"scroll 24-row band by one row", COLS, one_row_bytes},
    };
    KeyCost costs[std::size(steps)];
    for (KeyCost& cost : costs) cost = cost_of_keys(t, {VTERM_KEY_ENTER});
    t.send_key(VTERM_KEY_ENTER);
    if (!t.wait_exit()) std::fprintf(stderr, "%s\n", t.failure().c_str());
    // Each step's own time in the program, effect delays included.
    std::istringstream times(t.read_file(STEP_TIMES));
    for (size_t i = 0; i < std::size(steps); ++i) {
        double ms = -1;
        times >> ms;
        std::string what = steps[i].what;
        print_figure(what + ": bytes", double(costs[i].bytes), -1, steps[i].bytes_limit);
        print_figure(what + ": cells sent", double(costs[i].cells), -1, steps[i].cells_limit);
        print_figure(what + ": ms", ms, -1, -1);
    }
    std::printf("\nterminal left changed: %s\n",
                t.terminal_left_changed().empty() ? "nothing" : t.terminal_left_changed().c_str());
    return 0;
}
