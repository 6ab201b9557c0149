// F4 on a list of a million lines whose only match is the last line: from the
// key that starts the walk to the match on the screen, beside grep -c of the
// same text over the same file in the same run; and how soon the search
// window's "Please Wait..." is seen.
//
// Usage: bench_search [path of listmule]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench_support.h"

namespace {

constexpr long LIST_LINES = 1000000;
constexpr int RUNS = 3;
// Generated lines hold letters, digits, dots and blanks around the date's
// dashes only, so this text is on the last line alone.
const std::string SEARCHED = "hay-stack";
const std::string LAST_NAME = "NEEDLE.TXT";

bool write_list(const std::string& path) {
    if (!write_file_list(path, LIST_LINES - 1)) return false;
    std::FILE* out = std::fopen(path.c_str(), "ab");
    if (!out) return false;
    std::fprintf(out, "%-12s %9d  01-01-94  The one %s line\r\n", LAST_NAME.c_str(), 1234, SEARCHED.c_str());
    return std::fclose(out) == 0;
}

bool last_line_shown(const TerminalSession& t) {
    return t.cursor_row() == 23 && t.row_contains(23, LAST_NAME);
}
bool first_line_shown(const TerminalSession& t) {
    return t.cursor_row() == 0 && !t.row_contains(23, LAST_NAME) && t.row_contains(24, "LISTMULE");
}

// The whole search window, its border still drawn, with the notice in it.
bool notice_shown(const TerminalSession& t) {
    return t.cell(10, 10).ch == U'\u250C' && t.cell(12, 70).ch == U'\u2518' &&
           t.row_contains(11, "Please Wait...");
}

// Types the text into the search window, then times Enter to the screen
// that `arrived` describes; `notice` gets the time to the notice, -1 when
// it was never seen on the whole window.
double search_ms(TerminalSession& t, VTermKey search_key, const std::function<bool()>& arrived,
                 double& notice) {
    t.send_key(search_key);
    if (!t.wait_idle()) return -1;
    t.send_text(SEARCHED);
    if (!t.wait_idle()) return -1;
    notice = -1;
    auto start = std::chrono::steady_clock::now();
    t.send_key(VTERM_KEY_ENTER);
    if (!t.wait_for([&] {
            if (notice < 0 && notice_shown(t)) notice = ms_since(start);
            return arrived();
        }))
        return -1;
    double elapsed = ms_since(start);
    return t.wait_idle() ? elapsed : -1;
}

struct SearchTimes {
    std::vector<double> match, notice;
};

// Forward from the first line to the last, and back again (no line before
// the match holds the text, so the backward walk ends on the first line).
SearchTimes measure_listmule(const std::string& program, const std::string& dir) {
    LaunchOptions options;
    options.working_dir = dir;
    options.args = {"long.lst"};
    options.deadline_ms = 300000;
    TerminalSession t(program, options);
    SearchTimes forward;
    if (!t.wait_idle()) {
        std::fprintf(stderr, "listmule: %s\n", t.failure().c_str());
        return forward;
    }
    for (int i = 0; i < RUNS; ++i) {
        double notice, back_notice;
        double ms = search_ms(
            t, VTermKey(VTERM_KEY_FUNCTION(4)), [&] { return last_line_shown(t); }, notice);
        if (ms < 0 ||
            search_ms(
                t, VTermKey(VTERM_KEY_FUNCTION(3)), [&] { return first_line_shown(t); }, back_notice) < 0) {
            std::fprintf(stderr, "listmule: %s\n", t.failure().c_str());
            return {};
        }
        forward.match.push_back(ms);
        if (notice >= 0) forward.notice.push_back(notice);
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

    double grep_ms = grep.empty() ? -1 : median_command_ms({grep, "-c", SEARCHED, list}, RUNS);
    double grep_folding_ms = grep.empty() ? -1 : median_command_ms({grep, "-c", "-i", SEARCHED, list}, RUNS);
    const SearchTimes times = measure_listmule(listmule, dir.path());
    double search = median(times.match);
    // Seen in every run, or not measured.
    double notice = times.notice.size() == times.match.size() ? median(times.notice) : -1;

    std::printf("LISTMULE forward search, %ld-line list, only the last line matches, median of %d\n",
                LIST_LINES, RUNS);
    if (grep.empty()) std::printf("grep is not installed: no reference\n");
    print_table_head("grep -c");
    // The walk is meant to stay close to grep's pace over the same bytes.
    print_figure("Enter to the match on the screen, ms", search, grep_ms, grep_ms < 0 ? -1 : 1.5 * grep_ms);
    print_figure("grep -c -i, ms (case folded as the search)", grep_folding_ms, -1, -1);
    // The notice is on the screen for the walk, not only once it is over.
    print_figure("Enter to \"Please Wait...\" on the screen, ms", notice, -1, search < 0 ? -1 : search / 2);
    return 0;
}
