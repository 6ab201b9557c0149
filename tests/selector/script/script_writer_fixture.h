// The script writer run on a line list built in the test, in a scratch
// directory; every script it writes is checked against the script rules.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "selector/list/line_list.h"
#include "selector/script/script_writer.h"
#include "selector/settings/dos_files.h"
#include "selector/settings/settings.h"
#include "tests/selector/script_rules.h"
#include "tests/selector/selector_test_support.h"

namespace script_writer_test {

// Script and list texts are compared with DOS line ends.
inline std::string crlf(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

template <std::size_t N>
inline void set(char (&field)[N], const std::string& text) {
    std::size_t length = text.copy(field, N - 1);
    field[length] = '\0';
}

// A line list of texts; a leading "*" marks a line.
class Lines {
public:
    explicit Lines(const std::vector<std::string>& texts) : nodes_(texts.size()) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            bool marked = !texts[i].empty() && texts[i][0] == '*';
            set(nodes_[i].text, marked ? texts[i].substr(1) : texts[i]);
            nodes_[i].marked = marked ? 1 : 0;
            nodes_[i].prev = i > 0 ? &nodes_[i - 1] : nullptr;
            nodes_[i].next = i + 1 < texts.size() ? &nodes_[i + 1] : nullptr;
        }
    }
    const LineNode* first() const { return &nodes_[0]; }

private:
    std::vector<LineNode> nodes_;
};

struct Outcome {
    int status;
    std::string said;
};

// `every_skipped_line` as with --verbose.
inline Outcome write_script(const Lines& lines, const SettingsRecord& settings,
                            const AutoStartEntry& auto_start = {}, bool every_skipped_line = false) {
    testing::internal::CaptureStdout();
    int status = write_transfer_script(lines.first(), settings, auto_start, nullptr, every_skipped_line);
    if (status == 0) {
        std::string script =
            read_file(find_dos_name(settings_name_to_path(settings.script_name, NAME_SIZE - 1)));
        EXPECT_EQ(script_rule_faults(script), std::vector<std::string>());
    }
    return {status, testing::internal::GetCapturedStdout()};
}

// A file line in the board's columns: the description starts at index 33.
inline std::string board_line(const char* name, const char* size, const std::string& description) {
    char line[LINE_TEXT_SIZE];
    std::snprintf(line, sizeof line, "%-12s %8s  01-27-94  %s", name, size, description.c_str());
    return line;
}

inline const std::string foo_line = board_line("FOO.ZIP", "12345", "Zipped list of new files");

class ScriptWriter : public testing::Test {
protected:
    InScratchDir scratch;
    SettingsRecord settings = listmule_defaults;

    std::string script() { return read_file("listmule.scr"); }
    std::string list() { return read_file("listmule.lst"); }
    std::string script_for(const std::vector<std::string>& lines) {
        EXPECT_EQ(write_script(Lines(lines), settings).status, 0);
        return script();
    }
};

const std::string NO_DIAL_NOTE =
    "The script will not dial: run LISTMULE with --dial ENTRY to make it dial.\n";

}  // namespace script_writer_test
