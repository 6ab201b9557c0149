// F4 on a list of a million lines whose only match is the last line: from the
// key that starts the walk to the match on the screen, beside grep -c of the
// same text over the same file in the same run.
//
// Usage: bench_search [path of listmule]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_support.h"

extern char** environ;

namespace {

constexpr long LIST_LINES = 1000000;
constexpr int RUNS = 3;
// Generated lines hold letters, digits, dots and blanks around the date's
// dashes only, so this text is on the last line alone.
const std::string SEARCHED = "hay-stack";
const std::string LAST_NAME = "NEEDLE.TXT";

double ms_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool write_list(const std::string& path) {
    if (!write_file_list(path, LIST_LINES - 1)) return false;
    std::FILE* out = std::fopen(path.c_str(), "ab");
    if (!out) return false;
    std::fprintf(out, "%-12s %9d  01-01-94  The one %s line\r\n", LAST_NAME.c_str(), 1234, SEARCHED.c_str());
    return std::fclose(out) == 0;
}

// One run of the command to its end, output thrown away; -1 when it failed.
double command_ms(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    auto start = std::chrono::steady_clock::now();
    pid_t pid;
    int status = -1;
    bool ran = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0 &&
               waitpid(pid, &status, 0) == pid;
    double elapsed = ms_since(start);
    posix_spawn_file_actions_destroy(&actions);
    // grep -c ends with 0 when it counted a line, 1 when none.
    return ran && WIFEXITED(status) && WEXITSTATUS(status) <= 1 ? elapsed : -1;
}

double best_of(const std::vector<std::string>& args) {
    std::vector<double> times;
    for (int i = 0; i < RUNS; ++i) {
        double ms = command_ms(args);
        if (ms < 0) return -1;
        times.push_back(ms);
    }
    return median(times);
}

bool last_line_shown(const TerminalSession& t) { return t.cursor_row() == 23 && t.row_contains(23, LAST_NAME); }
bool first_line_shown(const TerminalSession& t) {
    return t.cursor_row() == 0 && !t.row_contains(23, LAST_NAME) && t.row_contains(24, "LISTMULE");
}

// Types the text into the search window, then times Enter to the screen
// that `arrived` describes.
double search_ms(TerminalSession& t, VTermKey search_key, const std::function<bool()>& arrived) {
    t.send_key(search_key);
    if (!t.wait_idle()) return -1;
    t.send_text(SEARCHED);
    if (!t.wait_idle()) return -1;
    auto start = std::chrono::steady_clock::now();
    t.send_key(VTERM_KEY_ENTER);
    if (!t.wait_for(arrived)) return -1;
    double elapsed = ms_since(start);
    return t.wait_idle() ? elapsed : -1;
}

// Forward from the first line to the last, and back again (no line before
// the match holds the text, so the backward walk ends on the first line).
std::vector<double> measure_listmule(const std::string& program, const std::string& dir) {
    LaunchOptions options;
    options.working_dir = dir;
    options.args = {"long.lst"};
    options.deadline_ms = 300000;
    TerminalSession t(program, options);
    std::vector<double> forward;
    if (!t.wait_idle()) {
        std::fprintf(stderr, "listmule: %s\n", t.failure().c_str());
        return forward;
    }
    for (int i = 0; i < RUNS; ++i) {
        double ms = search_ms(t, VTermKey(VTERM_KEY_FUNCTION(4)), [&] { return last_line_shown(t); });
        if (ms < 0 || search_ms(t, VTermKey(VTERM_KEY_FUNCTION(3)), [&] { return first_line_shown(t); }) < 0) {
            std::fprintf(stderr, "listmule: %s\n", t.failure().c_str());
            return {};
        }
        forward.push_back(ms);
    }
    t.send_key(VTERM_KEY_ESCAPE);
    t.wait_exit();
    return forward;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string listmule = argc > 1 ? argv[1] : built_program("selector/listmule");
    const std::string grep = installed_program("grep");
    ScratchDir dir;
    const std::string list = dir.path() + "/long.lst";
    if (dir.path().empty() || !write_list(list)) {
        std::fprintf(stderr, "cannot write the list\n");
        return 1;
    }

    double grep_ms = grep.empty() ? -1 : best_of({grep, "-c", SEARCHED, list});
    double grep_folding_ms = grep.empty() ? -1 : best_of({grep, "-c", "-i", SEARCHED, list});
    double search = median(measure_listmule(listmule, dir.path()));

    std::printf("LISTMULE forward search, %ld-line list, only the last line matches, median of %d\n", LIST_LINES,
                RUNS);
    if (grep.empty()) std::printf("grep is not installed: no reference\n");
    print_table_head("grep -c");
    print_figure("Enter to the match on the screen, ms", search, grep_ms, grep_ms < 0 ? -1 : 3 * grep_ms);
    print_figure("grep -c -i, ms (case folded as the search)", grep_folding_ms, -1, -1);
    return 0;
}
