// LISTMULE's command line: the path of the file list, then the dial entry and
// start time of the automatic start, which no setting holds.
#pragma once
#include <string>

#include "selector/script_writer.h"

struct CommandLine {
    bool has_path = false;   // without a path the program asks for one
    std::string path;
    std::string dial_entry;  // --dial ENTRY; empty dials ""
    std::string start_time;  // --at HH:MM:SS; empty when not given
};

// Reads the arguments after the program name. The first one is always the
// path; after it come `--dial ENTRY` and `--at HH:MM:SS` in any order, the
// last of each counting, and any other argument is ignored. Returns false
// after writing why to standard output when a start time is malformed or a
// value is missing or would break the script's DIAL line.
bool parse_command_line(int argc, char** argv, CommandLine& command_line);

// True for a time of day HH:MM:SS, two digits each, 00:00:00 to 23:59:59.
bool is_start_time(const std::string& text);

// The automatic start's values; they point into `command_line`.
AutoStartEntry auto_start_entry(const CommandLine& command_line);
