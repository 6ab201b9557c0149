// Runs LISTMULE in-process on the in-memory screen with scripted keys and
// keeps a picture of the screen at every key the program reads.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <dirent.h>

#include <cstdio>
#include <string>
#include <vector>

#include "screen/memory/memory_device.h"
#include "screen/platform.h"
#include "screen/screen.h"
#include "script_rules.h"
#include "selector/browse/browse.h"
#include "selector/browse/page.h"
#include "selector/browse/run_state.h"
#include "selector/list/list_loader.h"
#include "selector/program_start.h"
#include "selector_test_support.h"
#include "tests/support/fresh_library.h"

struct Snapshot {
    std::vector<uint8_t> chars, attrs;  // 25 x 80
    int cursor_row = 0, cursor_col = 0, bells = 0;
    const LineNode* current = nullptr;
    int16_t page_row = 0;
    int32_t bytes = 0;
    int16_t count = 0;
    struct Window {
        uint16_t flags;
        int16_t top, left, bottom, right, text_attr, active_field_attr;
        std::string title;
    };
    std::vector<Window> windows;  // numbers 0 to 7
    uint16_t default_flags = 0;
    int16_t key_list_next = 0, key_list_prev = 0, move_key = 0;
    bool list_loading = false;  // lines of the file still to be read

    uint8_t ch(int row, int col) const { return chars[row * 80 + col]; }
    uint8_t attr(int row, int col) const { return attrs[row * 80 + col]; }
    // Characters of a row from `col` on, trailing blanks dropped.
    std::string text(int row, int col = 0) const {
        std::string s(chars.begin() + row * 80 + col, chars.begin() + row * 80 + 80);
        return s.erase(s.find_last_not_of(' ') + 1);
    }
};

class ListMuleRun : public ::testing::Test {
protected:
    void SetUp() override {
        start_fresh_forms_library();
        char dir_template[] = "/tmp/listmule_test_XXXXXX";
        ASSERT_NE(mkdtemp(dir_template), nullptr);
        dir_ = dir_template;
        ASSERT_EQ(getcwd(old_cwd_, sizeof old_cwd_), old_cwd_);
        ASSERT_EQ(chdir(dir_.c_str()), 0);
        snapshots() = {};
        key_filter = take_snapshot;
    }

    void TearDown() override {
        memory_clear_input();
        discard_line_list();
        give_back_forms_library();
        EXPECT_EQ(chdir(old_cwd_), 0);
        EXPECT_EQ(std::system(("rm -rf '" + dir_ + "'").c_str()), 0);
    }

    // A file list in the test's own directory.
    std::string write_list(const std::vector<std::string>& lines) {
        const std::string path = dir_ + "/files.lst";
        FILE* f = std::fopen(path.c_str(), "wb");
        for (size_t i = 0; i < lines.size(); ++i) {
            std::fputs(lines[i].c_str(), f);
            if (i + 1 < lines.size()) std::fputs("\r\n", f);
        }
        std::fclose(f);
        return path;
    }

    // Lines "F0001.ZIP ... 100" and so on, in the PCBoard columns, sized
    // 100 times their number.
    std::string numbered_list(int count) {
        std::vector<std::string> lines;
        for (int n = 1; n <= count; ++n) lines.push_back(numbered_line(n));
        return write_list(lines);
    }
    static std::string numbered_line(int n) {
        char line[80];
        std::snprintf(line, sizeof line, "%-12s%9d  01-27-94  File number %d", name_of(n).c_str(), n * 100,
                      n);
        return line;
    }
    static std::string name_of(int n) {
        char name[16];
        std::snprintf(name, sizeof name, "F%04d.ZIP", n);
        return name;
    }

    // Runs the program on `path` (none when empty) with the keys; the input
    // then runs out, which reads as ESC, and with lines marked answers the
    // leave question (of the list or the form) as ESC too (that last key's
    // snapshot is not kept).
    // Returns the exit status and keeps what it wrote to standard output in
    // `out_`.
    int run(const std::string& path, const std::vector<int>& keys, FILE* input = stdin) {
        for (int key : keys) memory_feed_key(key);
        std::string arg0 = "listmule", arg1 = path;
        char* argv[] = {arg0.data(), arg1.data(), nullptr};
        testing::internal::CaptureStdout();
        const int status = listmule_run(path.empty() ? 1 : 2, argv, input);
        // The question on the browse screen's status line, or on the settings
        // form's message row.
        if (!snapshots().empty() && (snapshots().back().text(24).rfind(" Leave without", 0) == 0 ||
                                     snapshots().back().text(23).find("Leave without") != std::string::npos))
            snapshots().pop_back();
        std::fflush(stdout);
        out_ = testing::internal::GetCapturedStdout();
        expect_scripts_keep_rules();
        return status;
    }

    // Every transfer script in the test's directory keeps the terminal
    // program's rules.
    void expect_scripts_keep_rules() const {
        DIR* dir = opendir(dir_.c_str());
        while (const dirent* entry = readdir(dir)) {
            const std::string text = read_file(dir_ + "/" + entry->d_name);
            if (is_transfer_script(text)) {
                EXPECT_EQ(script_rule_faults(text), std::vector<std::string>()) << entry->d_name;
            }
        }
        closedir(dir);
    }

    // The screen when the i-th key was read; the last one is the ESC that
    // left the browse screen, i.e. the screen after all scripted keys.
    static std::vector<Snapshot>& snapshots() {
        static std::vector<Snapshot> all;
        return all;
    }
    const Snapshot& last() const { return snapshots().back(); }

    // Keeps the screen only when `key` is read, for runs of many keys.
    static void keep_snapshots_only_at(int16_t key) {
        static int16_t kept;
        kept = key;
        key_filter = [](int16_t read) { return read == kept ? take_snapshot(read) : read; };
    }

    // The first number of the line shown on a row, or 0 for an empty row.
    static int line_number(const Snapshot& s, int row) {
        const std::string text = s.text(row, 1);
        return text.size() > 5 && text[0] == 'F' ? std::stoi(text.substr(1, 4)) : 0;
    }
    static int number_of(const LineNode* line) { return std::stoi(std::string(line->text + 1, 4)); }

    std::string dir_;
    std::string out_;

private:
    static int16_t take_snapshot(int16_t key) {
        Snapshot s;
        for (int row = 0; row < 25; ++row) {
            for (int col = 0; col < 80; ++col) {
                s.chars.push_back(memory_char_at(row, col));
                s.attrs.push_back(memory_attr_at(row, col));
            }
        }
        s.cursor_row = memory_cursor_row();
        s.cursor_col = memory_cursor_col();
        s.bells = memory_bell_count();
        s.current = current_line;
        s.page_row = page_row;
        s.bytes = selected_bytes;
        s.count = selected_count;
        for (int n = 0; n < 8; ++n) {
            const WindowRecord& w = window_table[n];
            s.windows.push_back({w.flags, w.top, w.left, w.bottom, w.right, w.text_attr, w.active_field_attr,
                                 w.title ? w.title : ""});
        }
        s.default_flags = default_flags;
        s.key_list_next = key_list_next;
        s.key_list_prev = key_list_prev;
        s.move_key = move_key;
        s.list_loading = file_list_loading();
        snapshots().push_back(s);
        return key;
    }

    char old_cwd_[4096];
};
