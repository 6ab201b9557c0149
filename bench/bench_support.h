// Helpers of the benchmarks that drive a program through the pseudo-terminal
// and print what it costs.
#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "harness.h"

// A program of this build by its place in the build folder ("selector/listmule"),
// found from where the running benchmark lies in that folder.
std::string built_program(const std::string& relative);
// The path of an installed program found on PATH, or "" when there is none.
std::string installed_program(const std::string& name);

struct KeyCost {
    long bytes = -1;  // -1: the program did not come back to wait for input
    long cells = -1;  // characters printed, outside escape sequences
};
// What the program sends for `keys`, up to its next wait for input. With
// BENCH_SHOW_BYTES set in the environment the bytes themselves go to the
// standard error, each line headed by their count.
KeyCost cost_of_keys(TerminalSession& session, const std::vector<VTermKey>& keys);
// `bytes` readable: escape as \e, other control and non-ASCII bytes in hex.
std::string visible(const std::string& bytes);
// Characters that print a cell: code points outside escape sequences and
// control characters.
long printed_cells(const std::string& bytes);

// Writes a file list in the board's layout: `lines` file lines, each ending
// with its number, with CR LF line ends.
bool write_file_list(const std::string& path, long lines);
// The long list the load and browse benchmarks both time.
constexpr long LONG_LIST_LINES = 1000000;

// Milliseconds from `start` to now.
double ms_since(std::chrono::steady_clock::time_point start);

// The middle value; -1 for none.
double median(std::vector<double> values);
// The median of `runs` runs of the command to its end, output thrown away,
// in milliseconds; -1 when a run failed (an exit status above 1).
double median_command_ms(const std::vector<std::string>& args, int runs);
// The median of `runs` counts of the file's line ends in blocks of 64 KiB
// read in this process, in milliseconds; `lines` gets the count.
double block_count_ms(const std::string& path, int runs, long& lines);

// A fresh temporary directory, removed when the object goes.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// One line of the figures table. `reference` < 0 when there is none (shown
// as "-"); `limit` < 0 when there is no target.
void print_table_head(const std::string& reference_name);
void print_figure(const std::string& what, double value, double reference, double limit);
