// LISTMULE's command line: the path of the file list, and the dial entry and
// start time of the automatic start, which no setting holds.
#pragma once
#include <string>

#include "selector/script/auto_start.h"
#include "selector/settings/command_options.h"

struct CommandLine {
    bool has_path = false;  // without a path the program asks for one
    std::string path;
    std::string dial_entry;  // --dial ENTRY; empty writes no DIAL line
    std::string start_time;  // --at HH:MM:SS; empty when not given
    bool verbose = false;    // --verbose: every skipped marked line is told
};

// Reads the arguments after the program name: the path (the one operand)
// and `--dial ENTRY`, `--at HH:MM:SS` and `--verbose` anywhere, the last of
// each counting.
// Returns -1 when the program is to run, otherwise its exit status: 0 after
// --help or --version, EXIT_USAGE after a message on standard error for an
// unknown option, a missing value, a second operand, a malformed start time or
// a dial entry that would break the script's DIAL line.
int parse_command_line(int argc, char** argv, CommandLine& command_line);

// The automatic start's values; they point into `command_line`.
AutoStartEntry auto_start_entry(const CommandLine& command_line);
