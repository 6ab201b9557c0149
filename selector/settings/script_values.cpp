// Whether a protocol, directory or dial entry can stand in its script line,
// and the doubling of "$" the terminal program would read as a variable.
#include "selector/settings/script_values.h"

#include <cstring>

const char* const PROTOCOL_RULE = "one letter or digit";
const char* const DIRECTORY_RULE = "no blanks, controls, \" ; , ^ or bytes over 127; no ' or $ first";

std::string dial_entry_rule() {
    return "at most " + std::to_string(DIAL_ENTRY_LIMIT) +
           " characters, no \", ^, control characters or byte 255";
}

namespace {

bool is_control(unsigned char byte) { return byte < 32 || byte == 127; }

}  // namespace

bool is_script_protocol(const std::string& protocol) {
    if (protocol.size() != 1) return false;
    char c = protocol[0];
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The terminal program turns "^" and the character after it into a control
// character before it splits a line into words; a blank or a comma ends a
// word, '"' starts a string and ';' a comment anywhere. At the start of a
// word '\'' starts a string too and '$' a variable.
bool is_script_directory(const std::string& directory) {
    if (!directory.empty() && (directory[0] == '\'' || directory[0] == '$')) return false;
    for (unsigned char byte : directory)
        if (is_control(byte) || byte > 127 || std::strchr(" \";,^", byte) != nullptr) return false;
    return true;
}

bool is_script_dial_entry(const std::string& entry) {
    for (unsigned char byte : entry)
        if (is_control(byte) || byte == 0xFF || byte == '"' || byte == '^') return false;
    return entry.size() <= DIAL_ENTRY_LIMIT;
}

std::string literal_dollars(const std::string& text) {
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '$') out += '$';
    }
    return out;
}
