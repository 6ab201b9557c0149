// A parameterised case's name from its words: letters and digits, '_' between.
#pragma once
#include <cctype>
#include <string>

inline std::string test_name_of(const std::string& words) {
    std::string name = words;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}
