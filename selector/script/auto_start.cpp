// The start time's form, shared by the command line that reads it and the
// script writer that writes it into the WAITUNTIL line.
#include "selector/script/auto_start.h"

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
