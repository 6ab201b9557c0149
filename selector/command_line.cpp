#include "selector/command_line.h"

#include <cstring>

#include "screen/console.h"
#include "selector/settings/script_values.h"

namespace {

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

bool parse_command_line(int argc, char** argv, CommandLine& command_line) {
    command_line = CommandLine();
    if (argc < 2) return true;
    command_line.has_path = true;
    command_line.path = argv[1];
    for (int i = 2; i < argc; ++i) {
        const bool dial = std::strcmp(argv[i], "--dial") == 0;
        const bool at = std::strcmp(argv[i], "--at") == 0;
        if (!dial && !at) continue;
        if (i + 1 == argc) {
            console_write(dial ? "ListMule: --dial needs a dial entry\n"
                               : "ListMule: --at needs a start time as HH:MM:SS\n");
            return false;
        }
        const std::string value = argv[++i];
        if (at && !is_start_time(value)) {
            console_printf("ListMule: Invalid start time: %s (give HH:MM:SS, 00:00:00 to 23:59:59)\n",
                           value.c_str());
            return false;
        }
        if (dial && !is_script_dial_entry(value)) {
            console_printf("ListMule: Invalid dial entry: %s\n", dial_entry_rule().c_str());
            return false;
        }
        (at ? command_line.start_time : command_line.dial_entry) = value;
    }
    return true;
}

AutoStartEntry auto_start_entry(const CommandLine& command_line) {
    AutoStartEntry entry;
    if (!command_line.start_time.empty()) entry.start_time = command_line.start_time.c_str();
    entry.dial_entry = command_line.dial_entry.c_str();
    return entry;
}
