// The transfer script for the terminal program and the optional list file.
#pragma once
#include <string>

#include "selector/list/line_list.h"
#include "selector/script/auto_start.h"
#include "selector/settings/settings.h"

// What a written script holds, for the line that reports it.
struct ScriptTotals {
    bool download = true;       // the blocks download, or else upload
    long blocks = 0;            // blocks in the script
    bool list_written = false;  // a list file was asked for and written
    long list_lines = 0;        // lines appended to it
};

// Writes the script for the marked lines from `first` on, replacing the old
// script, and appends the marked lines with their continuation lines to the
// list file when one is asked for. Runs on the plain console: messages go to
// standard output, one line for each reason why marked lines got no block
// (with `every_skipped_line`, one for each such line) and one when an
// automatic start will not dial. Returns the program's exit status
// for the outcome: 0 when both files were written; -1 after "Error opening:
// %s" (with the system's reason) or "Error writing: %s" with the file's name
// (bytes outside 32..126 as \xNN), or after refusing a protocol, directory,
// dial entry or start time that cannot stand in its script line, when the
// old script is still in place and the list file as it was. On success the
// counts go to `totals` when one is given.
int write_transfer_script(const LineNode* first, const SettingsRecord& settings,
                          const AutoStartEntry& auto_start = AutoStartEntry(), ScriptTotals* totals = nullptr,
                          bool every_skipped_line = false);

// A name from the settings as messages show it: without its trailing
// blanks, bytes outside 32..126 as \xNN.
std::string shown_settings_name(const char* name);

// The line that says what was written, e.g. "Wrote 2 download blocks into
// LISTMULE.SCR and appended 3 lines to LISTMULE.LST.", without a line end.
std::string script_summary(const SettingsRecord& settings, const ScriptTotals& totals);
