// Whether a name from the board's list can go into a script line and onto
// the caller's disk as it is.
#include "selector/script/board_file_names.h"

#include <cstring>

#include "selector/settings/ascii_case.h"

bool is_plain_file_name(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        bool letter_or_digit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letter_or_digit && (c == '\0' || std::strchr("!#$%&'()-@_`{}~.", c) == nullptr)) return false;
    }
    return true;
}

bool is_dos_device_name(const std::string& name) {
    std::string base = name.substr(0, name.find('.'));
    for (char& c : base) c = upper_case(c);
    if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL" || base == "CLOCK$") return true;
    bool numbered_port =
        base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0);
    return numbered_port && base[3] >= '1' && base[3] <= '9';
}
