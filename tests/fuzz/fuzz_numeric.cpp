// The numeric formatter and the conversions between numbers and edit texts,
// on any texts and pictures. Each mode checks its rules against a model:
//   0  format_numeric: output as long as the picture; for plain digit
//      pictures (#, commas, a point) the digits, separators and stars of the
//      rules. The text (byte 1) and the picture (byte 2) can be made long
//      by repeating them to that many times 256 characters.
//   1  an int into an edit text and back
//   2  a double into an edit text with a number of decimals, and back
//   3  scan_number of any text into an int
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "forms/conversion.h"
#include "forms/field_display.h"
#include "fuzz_support.h"

namespace {

std::string repeated(const std::string& piece, uint8_t times) {
    if (times == 0 || piece.empty()) return piece;
    std::string out;
    while (out.size() < times * 256u) out += piece;
    return out.substr(0, times * 256u);
}

bool only(const std::string& text, const char* allowed) {
    return text.find_first_not_of(allowed) == std::string::npos;
}

// A picture of digit positions and commas starting with a digit position,
// with an optional fraction of digit positions.
bool plain_picture(const std::string& picture) {
    const std::string integer = picture.substr(0, picture.find('.'));
    const std::string fraction = picture.size() > integer.size() ? picture.substr(integer.size() + 1) : "";
    return !integer.empty() && integer[0] == '#' && only(integer, "#,") && only(fraction, "#");
}

// Blanks, at least one digit, then an optional point and digits.
bool plain_number(const std::string& text) {
    const size_t digits = text.find_first_not_of(' ');
    if (digits == std::string::npos || text[digits] < '0' || text[digits] > '9') return false;
    const std::string number = text.substr(digits);
    const size_t point = number.find('.');
    return only(number.substr(0, point), "0123456789") &&
           (point == std::string::npos || only(number.substr(point + 1), "0123456789"));
}

size_t digit_slots(const std::string& picture) {
    size_t slots = 0;
    for (char c : picture.substr(0, picture.find('.'))) slots += c == '#';
    return slots;
}

std::string model_format(const std::string& text, const std::string& picture) {
    const std::string integer = picture.substr(0, picture.find('.'));
    const std::string number = text.substr(text.find_first_not_of(' '));
    const std::string digits = number.substr(0, number.find('.'));
    const std::string fraction = number.size() > digits.size() ? number.substr(digits.size() + 1) : "";
    std::string out(integer.size(), '*');
    const size_t slots = digit_slots(picture);
    if (digits.size() <= slots) {
        size_t left = digits.size();  // digits not placed yet
        for (size_t p = integer.size(); p-- > 0;) {
            if (integer[p] == '#')
                out[p] = left > 0 ? digits[--left] : ' ';
            else
                out[p] = left > 0 ? integer[p] : ' ';
        }
    }
    if (picture.size() > integer.size()) {
        const size_t places = picture.size() - integer.size() - 1;
        out +=
            '.' + fraction.substr(0, places) + std::string(places - std::min(places, fraction.size()), '0');
    }
    return out;
}

void check_format(FuzzInput& in) {
    const uint8_t text_times = in.byte(), picture_times = in.byte();
    const std::string picture = repeated(in.until('\0'), picture_times);
    const std::string text = repeated(in.until('\0'), text_times);
    // Exactly as long as the picture and its terminator, so a write past it is seen.
    std::vector<char> out(picture.size() + 1, '?');
    const int16_t full = format_numeric(out.data(), text.c_str(), picture.c_str());
    const std::string shown(out.data());
    FUZZ_REQUIRE(shown.size() == picture.size(), "output not as long as the picture: \"" + shown + "\"");
    if (!plain_picture(picture) || !plain_number(text)) return;
    FUZZ_REQUIRE(shown == model_format(text, picture),
                 "\"" + text + "\" through \"" + picture + "\" shown as \"" + shown + "\"");
    // Full: every digit position was used, and the text does not start with 0.
    const std::string number = text.substr(text.find_first_not_of(' '));
    const bool used_all = number.substr(0, number.find('.')).size() >= digit_slots(picture);
    FUZZ_REQUIRE(full == (used_all && text[0] != '0'), "full flag");
}

std::string right_justified(std::string number, size_t length) {
    // Too wide, a number loses the 0 before its point first.
    const size_t units = number[0] == '-' ? 1 : 0;
    if (number.size() > length && number.compare(units, 2, "0.") == 0) number.erase(units, 1);
    if (number.size() > length) return std::string(length, '*');
    return std::string(length - number.size(), ' ') + number;
}

void check_int(FuzzInput& in) {
    const int16_t value = in.int16();
    const size_t length = in.byte() % 12;
    std::string text(length, ' ');
    format_int_text(text.data(), value);
    FUZZ_REQUIRE(text == right_justified(std::to_string(value), length),
                 "int " + std::to_string(value) + " as \"" + text + "\"");
    int16_t back = value == 0 ? 1 : 0;
    scan_number(text.c_str(), &back, FF_INT);
    if (std::to_string(value).size() <= length)
        FUZZ_REQUIRE(back == value, "\"" + text + "\" did not read back as " + std::to_string(value));
}

void check_double(FuzzInput& in) {
    double value;
    const std::string bits = in.bytes(sizeof value);
    if (bits.size() < sizeof value) return;
    std::memcpy(&value, bits.data(), sizeof value);
    const int16_t decimals = in.in_range(-1, 12);
    const size_t length = in.byte() % 32;
    std::string text(length, ' ');
    format_double_text(text.data(), value, decimals);

    // The value with nine decimals, cut (not rounded) to the decimals asked for.
    char nine[512];
    std::snprintf(nine, sizeof nine, "%.9f", value);
    std::string number = nine;
    const size_t point = number.find('.');
    if (!std::isfinite(value) || number.size() >= NUMBER_WORK_SIZE)
        number = std::string(NUMBER_WORK_SIZE, '*');  // no edit text can show it
    else if (point != std::string::npos)
        number = number.substr(0, decimals <= 0 ? point : point + 1 + decimals);
    FUZZ_REQUIRE(text == right_justified(number, length), std::string(nine) + " as \"" + text + "\"");

    if (!std::isfinite(value) || text.find('*') != std::string::npos) return;
    double back = 0;
    scan_number(text.c_str(), &back, FF_DOUBLE);
    FUZZ_REQUIRE(back == std::strtod(text.c_str(), nullptr), "\"" + text + "\" read back otherwise");
}

// What reading an int takes: blanks, one sign, digits, a value within 16 bits.
bool model_scan_int(const std::string& text, int16_t& value) {
    size_t i = text.find_first_not_of(" \t\n\v\f\r");
    if (i == std::string::npos) return false;
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+') ++i;
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
    long magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        if ((magnitude = magnitude * 10 + (text[i] - '0')) > 32768) return false;
    const long signed_value = negative ? -magnitude : magnitude;
    if (signed_value > INT16_MAX) return false;
    value = static_cast<int16_t>(signed_value);
    return true;
}

void check_scan(FuzzInput& in) {
    const std::string text = in.until('\0');
    const int16_t before = 12345;
    int16_t value = before, expected = before;
    scan_number(text.c_str(), &value, FF_INT);
    model_scan_int(text, expected);
    FUZZ_REQUIRE(value == expected, "\"" + text + "\" read as " + std::to_string(value));
    double number = 0;
    FUZZ_REQUIRE(scan_number(text.c_str(), &number, FF_DOUBLE) == 0, "a double read refused");
    FUZZ_REQUIRE(scan_number(text.c_str(), &number, 0) == -1, "a read without a kind accepted");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    switch (in.byte() % 4) {
    case 0: check_format(in); break;
    case 1: check_int(in); break;
    case 2: check_double(in); break;
    default: check_scan(in); break;
    }
    return 0;
}
