#include "selector/command_line.h"

#include "selector/settings/script_values.h"

namespace {

const ProgramText listmule_program = {
    "listmule",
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

bool two_digits_up_to(const std::string& text, size_t at, int highest) {
    const char tens = text[at], units = text[at + 1];
    if (tens < '0' || tens > '9' || units < '0' || units > '9') return false;
    return (tens - '0') * 10 + (units - '0') <= highest;
}

}  // namespace

bool is_start_time(const std::string& text) {
    return text.size() == 8 && text[2] == ':' && text[5] == ':' && two_digits_up_to(text, 0, 23) &&
           two_digits_up_to(text, 3, 59) && two_digits_up_to(text, 6, 59);
}

int parse_command_line(int argc, char** argv, CommandLine& command_line) {
    command_line = CommandLine();
    enum { DIAL, AT, VERBOSE };
    ScannedArguments scanned;
    const int status = scan_arguments(argc, argv, listmule_program,
                                      {{"dial", "ENTRY"}, {"at", "HH:MM:SS"}, {"verbose", nullptr}}, scanned);
    if (status >= 0) return status;
    // Only the first operand names the list; later ones are ignored, as they always were.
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
