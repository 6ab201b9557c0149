#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include "forms/conversion.h"
#include "forms/field_display.h"
#include "screen/screen.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_sign(char c) { return c == '-' || c == '+'; }
bool is_digit_or_sign(char c) { return is_digit(c) || is_sign(c); }

bool is_digit_position(char c) {
    return c == '#' || c == '-' || c == static_cast<char>(currency_sign) || c == '*';
}

}  // namespace

std::ptrdiff_t point_offset(const char* s) {
    const char* point = std::strchr(s, static_cast<char>(decimal_point));
    return point != nullptr ? point - s : static_cast<std::ptrdiff_t>(std::strlen(s));
}

int16_t split_numeric(char* text, const char* picture, int16_t* text_point, int16_t* picture_point,
                      int16_t* sign_allowed) {
    *text_point = static_cast<int16_t>(point_offset(text));
    *picture_point = static_cast<int16_t>(point_offset(picture));
    *sign_allowed = std::strchr(picture, '-') != nullptr;
    if (!*sign_allowed)
        if (char* minus = std::strchr(text, '-')) *minus = ' ';
    return picture[*picture_point] != '\0';
}

// Indexes are as wide as the strings, so no text length can wrap them.
int16_t format_numeric(char* out, const char* text, const char* picture) {
    using Index = std::ptrdiff_t;
    const Index picture_length = static_cast<Index>(std::strlen(picture));
    if (is_star_text(text)) {
        std::memset(out, '*', picture_length);
        out[picture_length] = '\0';
        return 1;
    }
    const Index text_length = static_cast<Index>(std::strlen(text));
    // Reads past the end of the text see its terminator.
    auto at = [&](Index index) { return index < text_length ? text[index] : '\0'; };

    const Index i = point_offset(text);
    const Index j = point_offset(picture);
    Index t = i - 1;
    Index p = j - 1;

    Index lowest = 0;
    char fill = ' ';
    bool repeat = true;
    if (picture[0] != '#' && picture[0] != '-') {
        lowest = 1;
        fill = picture[0];
        repeat = picture_length > 1 && picture[1] == picture[0];
    }

    bool ok = true;
    while (t >= 0 && p >= lowest && ok) {
        const char c = text[t];
        if (!is_digit_or_sign(c)) {
            ok = false;
            break;
        }
        if (is_digit_position(picture[p])) {
            out[p--] = c;
            --t;
            continue;
        }
        const bool more_on_left = t == 0 || is_digit_or_sign(text[t - 1]);
        if (is_sign(c)) {
            out[p--] = c;
            --t;
            if (more_on_left) break;
        } else {
            out[p] = picture[p];
            --p;
        }
    }

    if (t < 0 || !is_digit_or_sign(text[t])) ok = false;
    const int16_t full = p < lowest && at(lowest) != '0';

    if (p < lowest && ok) {
        out[0] = fill;
        for (Index k = lowest; k < j; ++k) out[k] = '*';
    } else {
        for (Index k = p; k >= 0; --k) out[k] = (k == p || repeat) ? fill : ' ';
    }

    Index o = j;
    if (picture[j] != '\0') {
        out[o++] = static_cast<char>(decimal_point);
        Index ti = text[i] != '\0' ? i + 1 : i;
        while (text[ti] != '\0' && picture[o] != '\0') out[o++] = text[ti++];
        while (picture[o] != '\0') out[o++] = '0';
    }
    out[o] = '\0';
    return full;
}

int16_t show_numeric_in_window(int16_t window, int16_t row, int16_t col, const char* text,
                               const char* picture, int16_t attr) {
    // Pictures too long for the display buffer get one of their own length.
    std::string shown(std::max<size_t>(NUMERIC_DISPLAY_SIZE, std::strlen(picture) + 1), '\0');
    const int16_t full = format_numeric(&shown[0], text, picture);
    if (window != 0)
        window_print_at_attr(window, row, col, shown.c_str(), attr);
    else
        print_at_attr(row, col, shown.c_str(), attr);
    return full;
}

int16_t show_numeric(int16_t row, int16_t col, const char* text, const char* picture, int16_t attr) {
    return show_numeric_in_window(0, row, col, text, picture, attr);
}
