/*
 * Supplies the benchmarks with generated lists, timed reference commands, the cost of keys in a
 * terminal session, and the printed table. Failed measurements travel as -1 rather than as errors:
 * the timing helpers and cost_of_keys return it, and print_figure turns it into "not measured".
 * Times come from the steady clock and are reduced to a median, so one slow run does not shift the
 * figure much. For key costs, the session's output is cut at the point where the keys were sent,
 * and printed_cells then strips the escape sequences from that piece.
 */
#include "bench_support.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// One run of the command to its end; -1 when it failed.
double command_ms(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    // The pointers borrow the strings of args, which must outlive the spawn; the cast is there
    // because posix_spawn takes non-const pointers.
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    auto start = std::chrono::steady_clock::now();
    pid_t pid;
    int status = -1;
    // posix_spawn does not search PATH, so args[0] must be a path, such as installed_program
    // returns.
    bool ran = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0 &&
               waitpid(pid, &status, 0) == pid;
    double elapsed = ms_since(start);
    posix_spawn_file_actions_destroy(&actions);
    // grep -c ends with 0 when it counted a line, 1 when none.
    return ran && WIFEXITED(status) && WEXITSTATUS(status) <= 1 ? elapsed : -1;
}

}  // namespace

double ms_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    // For an even count this is the upper of the two middle values: 1, 2, 3, 4 gives 3.
    return values[values.size() / 2];
}

double median_command_ms(const std::vector<std::string>& args, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        double ms = command_ms(args);
        // One failed run voids the whole figure instead of leaving a median of fewer runs.
        if (ms < 0) return -1;
        times.push_back(ms);
    }
    return median(times);
}

double block_count_ms(const std::string& path, int runs, long& lines) {
    static char block[1 << 16];
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        auto start = std::chrono::steady_clock::now();
        std::FILE* file = std::fopen(path.c_str(), "rb");
        if (!file) return -1;
        // Reset for each run, or five runs would report five times the count.
        lines = 0;
        for (size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;)
            lines += std::count(block, block + got, '\n');
        std::fclose(file);
        times.push_back(ms_since(start));
    }
    return median(times);
}

std::string built_program(const std::string& relative) {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) return relative;
    // Two steps up from the executable: build/bench/bench_browse leads to build, then to
    // build/selector/listmule.
    return (self.parent_path().parent_path() / relative).string();
}

std::string installed_program(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        std::string candidate = dir + "/" + name;
        // Empty PATH entries are skipped, though a shell would read them as the current directory.
        if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return "";
}

std::string visible(const std::string& bytes) {
    std::string shown;
    for (unsigned char b : bytes) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02x", b);
        shown += b >= 0x20 && b < 0x7f ? std::string(1, char(b)) : b == 0x1b ? "\\e" : hex;
    }
    return shown;
}

KeyCost cost_of_keys(TerminalSession& session, const std::vector<VTermKey>& keys) {
    // Marks the end of the earlier output, so the session should be idle here or late bytes of a
    // previous step are charged to these keys.
    size_t start = session.bytes_received();
    for (VTermKey key : keys) session.send_key(key);
    KeyCost cost;
    if (!session.wait_idle()) {
        std::fprintf(stderr, "%s\n", session.failure().c_str());
        return cost;
    }
    std::string sent = session.output().substr(start);
    if (std::getenv("BENCH_SHOW_BYTES"))
        std::fprintf(stderr, "[%zu] %s\n", sent.size(), visible(sent).c_str());
    cost.bytes = long(sent.size());
    cost.cells = printed_cells(sent);
    return cost;
}

long printed_cells(const std::string& bytes) {
    long cells = 0;
    for (size_t i = 0; i < bytes.size(); i++) {
        unsigned char b = bytes[i];
        if (b == 0x1b && i + 1 < bytes.size()) {
            char kind = bytes[++i];
            if (kind == '[') {
                // Runs to the final byte, 0x40 to 0x7E. The increment comes first because '[' is
                // itself in that range. "\e[1mAB" thus counts 2 cells.
                while (++i < bytes.size() && !(bytes[i] >= 0x40 && bytes[i] <= 0x7E)) {
                }
            } else if (kind == ']' || kind == 'P') {
                // These strings end with BEL or with ESC and a backslash.
                while (++i < bytes.size() && bytes[i] != '\x07' &&
                       !(bytes[i] == '\\' && bytes[i - 1] == '\x1b')) {
                }
            } else if (kind == '(' || kind == ')') {
                i++;
            }
            continue;
        }
        // UTF-8 continuation bytes are left out, so a three-byte border character counts once.
        if (b >= 0x20 && b != 0x7F && (b & 0xC0) != 0x80) cells++;
    }
    return cells;
}

// Lines vary as a real list's do (names, sizes, dates, descriptions of
// different lengths), so that consecutive pages share little.
bool write_file_list(const std::string& path, long lines) {
    static const char* const words[] = {"text",   "file",    "utility",   "games", "CP/M",    "source",
                                        "the",    "archive", "listing",   "BBS",   "program", "with",
                                        "update", "disk",    "catalogue", "user",  "group",   "notes"};
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    // The fixed seed makes a build write the same list each time, which keeps runs comparable.
    uint32_t seed = 12345;
    auto next = [&](uint32_t range) {
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short periods, so they are dropped.
        return (seed >> 8) % range;
    };
    for (long n = 1; n <= lines; n++) {
        char name[13];
        // 3 to 8 letters, plus a dot, three more letters and the terminator, fill at most the 13
        // bytes of name.
        int length = 3 + int(next(6));
        for (int i = 0; i < length; i++) name[i] = char('A' + next(26));
        std::snprintf(name + length, sizeof name - size_t(length), ".%c%c%c", 'A' + next(26), 'A' + next(26),
                      'A' + next(26));
        std::string description;
        // Three to nine words tried, as many kept as fit: a million lines make
        // 72.9 MB.
        for (int w = 3 + int(next(7)); w > 0; w--) {
            std::string word = words[next(18)];
            // A word that does not fit is passed over, and a shorter one may still follow. At 33
            // characters "text" fits (37) and "games" does not (38).
            if (description.size() + word.size() < 38) description += word + " ";
        }
        // Days stop at 28 to suit every month. The description ends in a blank, so the number
        // stands apart, as bench_browse needs when it looks for " 24".
        std::fprintf(out, "%-12s %9u  %02u-%02u-%02u  %s%ld\r\n", name, 100 + next(900000), 1 + next(12),
                     1 + next(28), 80 + next(15), description.c_str(), n);
    }
    // Closing writes out what is still buffered, so a full disk may show only here.
    return std::fclose(out) == 0;
}

ScratchDir::ScratchDir() {
    std::string pattern = (fs::temp_directory_path() / "bench-XXXXXX").string();
    // mkdtemp fills in the X's in place; on failure path_ stays empty, which callers test for.
    if (mkdtemp(pattern.data())) path_ = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    if (!path_.empty()) fs::remove_all(path_, ignored);
}

void print_table_head(const std::string& reference_name) {
    // The column widths must match those in print_figure.
    std::printf("%-44s %12s %12s %12s  %s\n", "figure", "measured", reference_name.c_str(), "limit",
                "verdict");
}

void print_figure(const std::string& what, double value, double reference, double limit) {
    char reference_text[32] = "-";
    char limit_text[32] = "-";
    if (reference >= 0) std::snprintf(reference_text, sizeof reference_text, "%.1f", reference);
    if (limit >= 0) std::snprintf(limit_text, sizeof limit_text, "%.1f", limit);
    // A missing value is tested first, since -1 would otherwise pass as under its limit. A value
    // equal to the limit is within.
    const char* verdict = value < 0 ? "not measured" : limit < 0 ? "" : value <= limit ? "within" : "OVER";
    std::printf("%-44s %12.1f %12s %12s  %s\n", what.c_str(), value, reference_text, limit_text, verdict);
}
