// The settings file MULESET writes from its defaults, laid out by hand from
// the file's fields: one-letter answers and 40-byte names, each NUL-ended.
#pragma once
#include <string>

inline std::string name_field(const std::string& text) {
    std::string field = text;
    field.resize(39, ' ');
    return field + '\0';
}

inline std::string answer(const char* letter) { return std::string(letter) + '\0'; }

inline const std::string DEFAULT_FILE =
    answer("D") + name_field("LISTMULE.SCR") + answer("Y") + name_field("LISTMULE.LST") + answer("N") +
    answer("O") + name_field("\\UPLOAD") + name_field("\\DOWNLOAD") + answer("M") + answer("W") + answer("N");
