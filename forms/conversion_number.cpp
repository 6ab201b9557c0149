// Numbers are written with std::to_chars, which ignores the locale: the
// point in an edit text is always the library's decimal_point.
#include <charconv>
#include <cstring>
#include "forms/conversion.h"
#include "screen/screen.h"

namespace {

char* fill_stars(char* text)
{
    std::memset(text, '*', std::strlen(text));
    return text;
}

} // namespace

char* format_int_text(char* text, int16_t value)
{
    char number[NUMBER_WORK_SIZE];
    const std::to_chars_result r = std::to_chars(number, number + NUMBER_WORK_SIZE - 1, value);
    *r.ptr = '\0';
    return justify_number(text, number, 0);
}

char* format_double_text(char* text, double value, int16_t decimals)
{
    char number[NUMBER_WORK_SIZE];
    const std::to_chars_result r = std::to_chars(number, number + NUMBER_WORK_SIZE - 1,
                                                 value, std::chars_format::fixed, 9);
    // Too long for the work buffer means too wide for any edit text.
    if (r.ec != std::errc())
        return fill_stars(text);
    *r.ptr = '\0';
    if (char* point = std::strchr(number, '.'))
        *point = static_cast<char>(decimal_point);
    return justify_number(text, number, decimals);
}

char* justify_number(char* text, char* number, int16_t decimals)
{
    char* point = std::strchr(number, static_cast<char>(decimal_point));
    if (point != nullptr && *point != '\0') {
        if (decimals <= 0)
            *point = '\0';
        else if (std::strlen(point + 1) > static_cast<size_t>(decimals))
            point[decimals + 1] = '\0';
    }
    const int16_t n = static_cast<int16_t>(std::strlen(text));
    const int16_t m = static_cast<int16_t>(std::strlen(trim_trailing_blanks(number)));
    if (m > n)
        return fill_stars(text);
    fill_blanks(text, static_cast<int16_t>(n + 1));
    std::memcpy(text + n - m, number, m);
    return text;
}
