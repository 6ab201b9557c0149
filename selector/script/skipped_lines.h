// The marked lines that get no block in the script, told to the user: one
// line for each reason with its count and first line numbers, or, when asked
// for, one line for each skipped line.
#pragma once
#include <array>
#include <string>
#include <vector>

enum class SkipReason { no_file_name, unsafe_name, device_name, echoed_prompt };

class SkippedLines {
public:
    // `every_line`: each skipped line is told as it is met, instead of the
    // summary at the end.
    explicit SkippedLines(bool every_line) : every_line_(every_line) {}

    // The line numbered `line_number` (1 for the first file line) with the
    // file name `name` is skipped for `reason`; `wait` is the prompt its echo
    // would look like (echoed_prompt only).
    void add(SkipReason reason, const std::string& name, unsigned long line_number, const char* wait = "");
    // Writes the summary to standard output: for each reason met, e.g.
    // "Skipped 35598 marked lines without a file name (lines 2, 5, 9, ...)".
    void print_summary() const;

    static constexpr std::size_t LINES_SHOWN = 3;

private:
    struct Counted {
        unsigned long count = 0;
        std::vector<unsigned long> first_lines;  // up to LINES_SHOWN
    };

    bool every_line_;
    std::array<Counted, 4> reasons_;
};
