// LISTMULE's options and operands, read with the settings library's scanner;
// the start time's form is the script's (auto_start.h).
#include "selector/command_line.h"

#include "selector/settings/program_versions.h"
#include "selector/settings/script_values.h"

namespace {

const ProgramText listmule_program = {
    "listmule",
    LISTMULE_OWN_VERSION,
    "Usage: listmule [OPTION]... [LIST]\n"
    "Shows the bulletin-board file list LIST (asked for when not given) to mark\n"
    "files in, then writes a transfer script for the marked files.\n"
    "\n"
    "  --dial ENTRY     with automatic start, dial this dialing-directory entry\n"
    "  --at HH:MM:SS    with automatic start, wait for this time of day first\n"
    "  --verbose        list every marked line the script leaves out, not only\n"
    "                   how many for each reason\n"
    "  -h, --help       show this help and exit\n"
    "  -V, --version    show the version and exit\n"
    "\n"
    "The settings come from listmule.cnf in the current directory (see muleset).\n",
};

}  // namespace

int parse_command_line(int argc, char** argv, CommandLine& command_line) {
    command_line = CommandLine();
    enum { DIAL, AT, VERBOSE };
    ScannedArguments scanned;
    const int status = scan_arguments(argc, argv, listmule_program,
                                      {{"dial", "ENTRY"}, {"at", "HH:MM:SS"}, {"verbose", nullptr}}, scanned);
    if (status >= 0) return status;
    // A second operand is most likely a mistyped option or a path split by a
    // blank; guessing which one was meant would write the script elsewhere.
    if (scanned.operands.size() > 1)
        return usage_error(listmule_program, "extra operand: " + scanned.operands[1]);
    if (!scanned.operands.empty()) {
        command_line.has_path = true;
        command_line.path = scanned.operands[0];
    }
    for (const ScannedArguments::Option& option : scanned.options) {
        if (option.which == VERBOSE) {
            command_line.verbose = true;
            continue;
        }
        if (option.which == AT && !is_start_time(option.value))
            return usage_error(listmule_program, "invalid start time: " + option.value +
                                                     " (give HH:MM:SS, 00:00:00 to 23:59:59)");
        if (option.which == DIAL && !is_script_dial_entry(option.value))
            return usage_error(listmule_program, "invalid dial entry: " + dial_entry_rule());
        (option.which == AT ? command_line.start_time : command_line.dial_entry) = option.value;
    }
    return -1;
}

AutoStartEntry auto_start_entry(const CommandLine& command_line) {
    AutoStartEntry entry;
    if (!command_line.start_time.empty()) entry.start_time = command_line.start_time.c_str();
    entry.dial_entry = command_line.dial_entry.c_str();
    return entry;
}
