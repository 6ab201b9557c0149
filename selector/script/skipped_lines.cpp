// Telling the user which marked lines the script leaves out and why, in a
// few lines however many there are.
#include "selector/script/skipped_lines.h"

#include <cstdio>

#include "screen/charset/printable_text.h"

namespace {

// After "Skipped N marked line(s) ".
const char* const SUMMARIES[] = {
    "without a file name",
    "with a file name that a script line cannot hold",
    "with the name of a DOS device",
    "whose file name's echo would look like the prompt waited for",
};

void print_one(SkipReason reason, const std::string& name, unsigned long line_number, const char* wait) {
    const std::string shown = printable_text(name);
    switch (reason) {
    case SkipReason::no_file_name:
        std::printf("Skipped marked line without a file name (line %lu)\n", line_number);
        break;
    case SkipReason::unsafe_name: std::printf("Skipped unsafe file name: %s\n", shown.c_str()); break;
    case SkipReason::device_name:
        std::printf("Skipped file name: %s (a device in DOS, not a file)\n", shown.c_str());
        break;
    case SkipReason::echoed_prompt:
        std::printf("Skipped file name: %s (its echo would look like \"%s\")\n", shown.c_str(), wait);
        break;
    }
}

}  // namespace

void SkippedLines::add(SkipReason reason, const std::string& name, unsigned long line_number,
                       const char* wait) {
    if (every_line_) {
        print_one(reason, name, line_number, wait);
        return;
    }
    Counted& counted = reasons_[static_cast<std::size_t>(reason)];
    ++counted.count;
    if (counted.first_lines.size() < LINES_SHOWN) counted.first_lines.push_back(line_number);
}

void SkippedLines::print_summary() const {
    for (std::size_t reason = 0; reason < reasons_.size(); ++reason) {
        const Counted& counted = reasons_[reason];
        if (counted.count == 0) continue;
        const bool one = counted.count == 1;
        std::string lines;
        for (unsigned long line_number : counted.first_lines)
            lines += (lines.empty() ? "" : ", ") + std::to_string(line_number);
        if (counted.count > counted.first_lines.size()) lines += ", ...";
        std::printf("Skipped %lu marked line%s %s (line%s %s)\n", counted.count, one ? "" : "s",
                    SUMMARIES[reason], one ? "" : "s", lines.c_str());
    }
}
