// Edit texts are read with std::from_chars, which ignores the locale, after
// the library's decimal_point has been turned into the '.' it expects.
#include <cctype>
#include <charconv>
#include <cstring>
#include <string>

#include "forms/conversion.h"
#include "screen/screen.h"

namespace {

// The number at the front of the text, after leading white space and one
// optional sign, as scanf would find it. Returns the start of the digits.
const char* after_sign(const char* text, bool* negative) {
    while (*text != '\0' && std::strchr(" \t\n\v\f\r", *text) != nullptr) ++text;
    *negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    return text;
}

enum class IntText { NoNumber, Fits, OutOfRange };

// A number that does not fit 16 bits is refused rather than stored wrapped.
IntText read_int(const char* text, int16_t* value) {
    bool negative;
    const char* digits = after_sign(text, &negative);
    int32_t magnitude = 0;
    const char* end = digits + std::strlen(digits);
    const std::from_chars_result r = std::from_chars(digits, end, magnitude);
    if (r.ec == std::errc::result_out_of_range) return IntText::OutOfRange;
    if (r.ec != std::errc() || *digits == '-') return IntText::NoNumber;
    const int32_t signed_value = negative ? -magnitude : magnitude;
    if (signed_value < INT16_MIN || signed_value > INT16_MAX) return IntText::OutOfRange;
    *value = static_cast<int16_t>(signed_value);
    return IntText::Fits;
}

bool scan_int(const char* text, int16_t* value) { return read_int(text, value) == IntText::Fits; }

bool scan_double(const char* text, double* value) {
    std::string copy(text);
    for (char& c : copy) {
        if (c == static_cast<char>(decimal_point))
            c = '.';
        else if (c == '.')
            c = '\x01';  // not the point here: ends the number
    }
    bool negative;
    const char* digits = after_sign(copy.c_str(), &negative);
    // from_chars would also read "nan" and "inf", which no field can show.
    if (!std::isdigit(static_cast<unsigned char>(*digits)) && *digits != '.') return false;
    double magnitude = 0;
    const std::from_chars_result r = std::from_chars(digits, copy.c_str() + copy.size(), magnitude);
    if (r.ec != std::errc()) return false;
    *value = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace

int16_t scan_number(const char* text, void* variable, uint16_t flags) {
    if (flags & FF_INT) {
        int16_t value;
        if (scan_int(text, &value)) *static_cast<int16_t*>(variable) = value;
        return 0;
    }
    if (flags & FF_DOUBLE) {
        double value;
        if (scan_double(text, &value)) *static_cast<double*>(variable) = value;
        return 0;
    }
    return -1;
}

void store_form_values(Form* form) {
    if (form == nullptr || form->magic != FORM_MAGIC) {
        last_error = FORM_ERR_NOT_RECORD;
        return;
    }
    for (Field* field = form->first_field; field != nullptr; field = field->next) {
        if (field->keeps_variable) continue;
        if (field->flags & FF_TEXT)
            std::strcpy(static_cast<char*>(field->variable), field->text);
        else
            scan_number(field->text, field->variable, field->flags);
    }
}

int16_t text_holds_value(const char* text, const void* variable, uint16_t flags) {
    if (flags & FF_INT) {
        int16_t value;
        return scan_int(text, &value) && value == *static_cast<const int16_t*>(variable);
    }
    if (flags & FF_DOUBLE) {
        double value;
        return scan_double(text, &value) && value == *static_cast<const double*>(variable);
    }
    return 0;
}

int16_t number_fits_variable(const char* text, uint16_t flags) {
    int16_t value;
    // Every number a picture of 49 positions can hold fits a double.
    return !(flags & FF_INT) || read_int(text, &value) != IntText::OutOfRange;
}
