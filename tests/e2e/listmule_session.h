// Running LISTMULE on a terminal for the end-to-end tests: its settings
// file, list lines as a board writes them, key sequences through the screens,
// and the script blocks it writes.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "harness.h"
#include "transfer_script_rules.h"

// The settings file as MULESET writes it: the eleven fields in file order,
// names padded with blanks to 39 characters.
struct Settings {
    std::string direction = "D", script_name = "LISTMULE.SCR", make_list = "Y", list_name = "LISTMULE.LST",
                old_pcboard = "N", protocol = "O", upload_dir = "\\UPLOAD", download_dir = "\\DOWNLOAD",
                start_mode = "M", transfer_display = "W", auto_logoff = "N";

    std::string bytes() const {
        auto answer = [](const std::string& a) { return a + std::string(1, '\0'); };
        auto name = [](std::string n) {
            n.resize(39, ' ');
            return n + std::string(1, '\0');
        };
        return answer(direction) + name(script_name) + answer(make_list) + name(list_name) +
               answer(old_pcboard) + answer(protocol) + name(upload_dir) + name(download_dir) +
               answer(start_mode) + answer(transfer_display) + answer(auto_logoff);
    }
};

// Texts as the program writes them to a file: every line end a CR LF.
inline std::string dos(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

// A line of the board's list: the name, the size, the date, and the
// description from index 33.
inline std::string pcb_line(const char* name, int size, const char* description) {
    char line[82];
    std::snprintf(line, sizeof line, "%-12s%9d  01-02-94  %s", name, size, description);
    return line;
}

inline std::string lines_text(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

inline const std::string HEADER = "\n;***** QModem Script file produced by LISTMULE";
inline const std::string CLOSING = "\n\nSEND \"^M\"\nBEEP 400";
inline const std::string LOGOFF = "\n\nSEND \"^M\"\nWAITFOR \"Command\"\nSEND \"g^M\"";

inline std::string download_block(const std::string& name, int label, char protocol, const std::string& dir,
                                  bool status_line) {
    const std::string l = std::to_string(label);
    return "\n\n; ***Code for Downloading " + name + " ***\nWHEN\nTIMEOUT 10 SYNC" + l + "\nSYNC" + l +
           ":\nSEND \"^M\"\nWAITFOR \"Command\"\n\nTIMEOUT 25 NEXT" + l + "\nWHEN \"not found\" NEXT" + l +
           "\nSEND \"D " + name + " " + protocol + "^M\"\nWAITFOR \"Aborts Transfer\"\n" +
           (status_line ? "DOWNLD " : "DOWNLOAD ") + protocol + " " + dir + "\\" + name + "\n\nNEXT" + l +
           ":\n";
}

// The refusals are cleared before the description goes out; the transfer
// line ends after the file name.
inline std::string upload_block(const std::string& name, int label, char protocol, const std::string& dir,
                                bool status_line, const std::string& description) {
    const std::string l = std::to_string(label);
    return "\n\n; *** Code for Uploading " + name + " ***\nWHEN\nTIMEOUT 10 SYNC" + l + "\nSYNC" + l +
           ":\nSEND \"^M\"\nWAITFOR \"Command\"\n\nTIMEOUT 25 NEXT" + l + "\nWHEN \"duplicates\" NEXT" + l +
           "\nWHEN \"exists\" NEXT" + l + "\nWHEN \"Keep upload inside\" \"Y^M\"\nSEND \"U " + name + " " +
           protocol + "^M\"\nWAITFOR \"description\"\nWHEN\nWHEN \"Keep upload inside\" \"Y^M\"\nSEND \"" +
           description + "^M\"\nWAITFOR \"Aborts Transfer\"\n" + (status_line ? "UPLD " : "UPLOAD ") +
           protocol + " " + dir + "\\" + name + "\n\nNEXT" + l + ":\n";
}

inline LaunchOptions with(const std::string& list, const Settings* settings,
                          std::vector<std::string> extra_args = {}) {
    LaunchOptions options;
    options.args = {"list.lst"};
    options.args.insert(options.args.end(), extra_args.begin(), extra_args.end());
    options.files = {{"list.lst", list}};
    if (settings) options.files.push_back({"LISTMULE.CNF", settings->bytes()});
    return options;
}

inline void keys(TerminalSession& t, const std::vector<VTermKey>& sequence) {
    for (VTermKey key : sequence) {
        t.send_key(key);
        ASSERT_TRUE(t.wait_idle()) << t.failure();
    }
}

inline std::vector<VTermKey> times(VTermKey key, int count) { return std::vector<VTermKey>(count, key); }

inline std::vector<VTermKey> operator+(std::vector<VTermKey> a, const std::vector<VTermKey>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline const VTermKey F2 = VTermKey(VTERM_KEY_FUNCTION(2));
inline const VTermKey F3 = VTermKey(VTERM_KEY_FUNCTION(3));
inline const VTermKey F4 = VTermKey(VTERM_KEY_FUNCTION(4));

// ENTER on the browse screen, then through the eleven fields; the protocol
// popup is left with Down, which keeps the protocol as it was.
inline const std::vector<VTermKey> ACCEPT_FORM =
    times(VTERM_KEY_ENTER, 5) + std::vector<VTermKey>{VTERM_KEY_DOWN} + times(VTERM_KEY_ENTER, 6);

// The last key ends the program; every transfer script it left keeps the
// terminal program's rules.
inline void finish(TerminalSession& t, const std::vector<VTermKey>& form_keys) {
    for (size_t i = 0; i < form_keys.size(); ++i) {
        ASSERT_TRUE(t.running()) << "ended early\n" << t.dump();
        t.send_key(form_keys[i]);
        if (i + 1 < form_keys.size()) {
            ASSERT_TRUE(t.wait_idle()) << t.failure();
        }
    }
    ASSERT_TRUE(t.wait_exit()) << t.failure();
    expect_transfer_scripts_keep_rules(t);
}

inline void search(TerminalSession& t, VTermKey key, const std::string& text) {
    t.send_key(key);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    t.send_text(text);
    t.send_key(VTERM_KEY_ENTER);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
}

// Rows 10 to 22 of the statistics window, its text from screen column 12 to
// the last column inside its border.
inline std::string statistics_row(const TerminalSession& t, int row) {
    std::string text = t.text(row, 12, 44);
    return text.erase(text.find_last_not_of(' ') + 1);
}
