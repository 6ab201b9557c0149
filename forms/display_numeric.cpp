#include <algorithm>
#include <cstring>
#include <string>
#include "forms/field_display.h"
#include "screen/screen.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_sign(char c) { return c == '-' || c == '+'; }
bool is_digit_or_sign(char c) { return is_digit(c) || is_sign(c); }

int16_t point_index(const char* s)
{
    const char* point = std::strchr(s, static_cast<char>(decimal_point));
    return static_cast<int16_t>(point != nullptr ? point - s : std::strlen(s));
}

bool is_digit_position(char c)
{
    return c == '#' || c == '-' || c == static_cast<char>(currency_sign) || c == '*';
}

} // namespace

int16_t split_numeric(char* text, const char* picture, int16_t* text_point,
                      int16_t* picture_point, int16_t* sign_allowed)
{
    *text_point = point_index(text);
    *picture_point = point_index(picture);
    *sign_allowed = std::strchr(picture, '-') != nullptr;
    if (!*sign_allowed)
        if (char* minus = std::strchr(text, '-'))
            *minus = ' ';
    return picture[*picture_point] != '\0';
}

int16_t format_numeric(char* out, const char* text, const char* picture)
{
    const int16_t text_length = static_cast<int16_t>(std::strlen(text));
    const int16_t picture_length = static_cast<int16_t>(std::strlen(picture));
    // Reads past the end of the text see its terminator.
    auto at = [&](int16_t index) { return index < text_length ? text[index] : '\0'; };

    const int16_t i = point_index(text);
    const int16_t j = point_index(picture);
    int16_t t = static_cast<int16_t>(i - 1);
    int16_t p = static_cast<int16_t>(j - 1);

    int16_t lowest = 0;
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
            if (more_on_left)
                break;
        } else {
            out[p] = picture[p];
            --p;
        }
    }

    if (t < 0 || !is_digit_or_sign(text[t]))
        ok = false;
    const int16_t full = p < lowest && at(lowest) != '0';

    if (p < lowest && ok) {
        out[0] = fill;
        for (int16_t k = lowest; k < j; ++k)
            out[k] = '*';
    } else {
        for (int16_t k = p; k >= 0; --k)
            out[k] = (k == p || repeat) ? fill : ' ';
    }

    int16_t o = j;
    if (picture[j] != '\0') {
        out[o++] = static_cast<char>(decimal_point);
        int16_t ti = text[i] != '\0' ? static_cast<int16_t>(i + 1) : i;
        while (text[ti] != '\0' && picture[o] != '\0')
            out[o++] = text[ti++];
        while (picture[o] != '\0')
            out[o++] = '0';
    }
    out[o] = '\0';
    return full;
}

int16_t show_numeric_in_window(int16_t window, int16_t row, int16_t col, const char* text,
                               const char* picture, int16_t attr)
{
    // Pictures too long for the display buffer get one of their own length.
    std::string shown(std::max<size_t>(NUMERIC_DISPLAY_SIZE, std::strlen(picture) + 1), '\0');
    const int16_t full = format_numeric(&shown[0], text, picture);
    if (window != 0)
        window_print_at_attr(window, row, col, shown.c_str(), attr);
    else
        print_at_attr(row, col, shown.c_str(), attr);
    return full;
}

int16_t show_numeric(int16_t row, int16_t col, const char* text, const char* picture,
                     int16_t attr)
{
    return show_numeric_in_window(0, row, col, text, picture, attr);
}
