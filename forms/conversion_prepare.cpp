#include <charconv>
#include <cmath>
#include <cstring>

#include "forms/conversion.h"
#include "screen/screen.h"

namespace {

// Overwrites the text with '*', keeping its length; returns it.
char* fill_stars(char* text) {
    std::memset(text, '*', std::strlen(text));
    return text;
}

bool picture_present(const char* picture) { return picture != nullptr && *picture != '\0'; }

int16_t decimals_of(const char* picture) {
    const char* point = std::strchr(picture, static_cast<char>(decimal_point));
    return point != nullptr && *point != '\0' ? static_cast<int16_t>(std::strlen(point + 1)) : 0;
}

char* blank_text(size_t length) {
    char* text = static_cast<char*>(lib_alloc(length + 1, 1));
    if (text == nullptr) {
        last_error = FORM_ERR_NO_MEMORY;
        return nullptr;
    }
    fill_blanks(text, static_cast<int16_t>(length + 1));
    return text;
}

}  // namespace

int16_t prepare_text_field(Field* field) {
    const char* value = static_cast<const char*>(field->variable);
    const size_t length = std::strlen(value);
    field->text = static_cast<char*>(lib_alloc(length + 1, 1));
    if (field->text == nullptr) {
        last_error = FORM_ERR_NO_MEMORY;
        return -1;
    }
    std::memcpy(field->text, value, length + 1);

    field->work_picture = picture_present(field->picture) ? field->picture : make_picture(field->text, 'x');
    if (field->work_picture == nullptr) {
        lib_free(field->text);
        field->text = nullptr;
        return -1;
    }
    field->numeric = has_digit_slots(field->work_picture);
    const size_t picture_length = std::strlen(field->work_picture);
    int16_t width = static_cast<int16_t>(length < picture_length ? length : picture_length);
    if (field->width_limit != USE_DEFAULT && field->width_limit < width) width = field->width_limit;
    field->display_width = width;
    return 0;
}

int16_t prepare_number_field(Field* field) {
    if (make_number_text(field->variable, field->picture, &field->text, &field->work_picture, field->flags) !=
        0)
        return -1;
    field->numeric = has_digit_slots(field->work_picture);
    field->display_width = 99;
    field->keeps_variable = !text_holds_value(field->text, field->variable, field->flags);
    return 0;
}

int16_t make_number_text(void* variable, const char* picture, char** text, const char** work_picture,
                         uint16_t flags) {
    size_t length;
    if (picture_present(picture))
        length = std::strlen(picture);
    else if (flags & FF_INT)
        length = INT_TEXT_LENGTH;
    else if (flags & FF_DOUBLE)
        length = DOUBLE_TEXT_LENGTH;
    else
        return -1;

    *text = blank_text(length);
    if (*text == nullptr) return -1;
    *work_picture = picture_present(picture) ? picture : make_picture(*text, '#');
    if (*work_picture == nullptr) {
        lib_free(*text);
        *text = nullptr;
        return -1;
    }

    bool negative = false;
    if (flags & FF_INT) {
        const int16_t value = *static_cast<const int16_t*>(variable);
        format_int_text(*text, value);
        negative = value < 0;
    } else if (flags & FF_DOUBLE) {
        const double value = *static_cast<const double*>(variable);
        format_double_text(*text, value, decimals_of(*work_picture));
        negative = value < 0;
    }
    // The display would drop the sign and show the magnitude.
    if (negative && std::strchr(*work_picture, '-') == nullptr) fill_stars(*text);
    return 0;
}

// Numbers are written with std::to_chars, which ignores the locale: the
// point in an edit text is always the library's decimal_point.
namespace {

// A fraction-only picture has no room for the 0 before the point.
void drop_zero_units(char* number) {
    char* digits = number + (*number == '-' || *number == '+' ? 1 : 0);
    if (digits[0] == '0' && digits[1] == static_cast<char>(decimal_point))
        std::memmove(digits, digits + 1, std::strlen(digits));
}

}  // namespace

int16_t is_star_text(const char* text) { return *text != '\0' && text[std::strspn(text, "*")] == '\0'; }

char* format_int_text(char* text, int16_t value) {
    char number[NUMBER_WORK_SIZE];
    const std::to_chars_result r = std::to_chars(number, number + NUMBER_WORK_SIZE - 1, value);
    *r.ptr = '\0';
    return justify_number(text, number, 0);
}

char* format_double_text(char* text, double value, int16_t decimals) {
    if (!std::isfinite(value)) return fill_stars(text);
    char number[NUMBER_WORK_SIZE];
    const std::to_chars_result r =
        std::to_chars(number, number + NUMBER_WORK_SIZE - 1, value, std::chars_format::fixed, 9);
    // Too long for the work buffer means too wide for any edit text.
    if (r.ec != std::errc()) return fill_stars(text);
    *r.ptr = '\0';
    if (char* point = std::strchr(number, '.')) *point = static_cast<char>(decimal_point);
    return justify_number(text, number, decimals);
}

char* justify_number(char* text, char* number, int16_t decimals) {
    char* point = std::strchr(number, static_cast<char>(decimal_point));
    if (point != nullptr && *point != '\0') {
        if (decimals <= 0)
            *point = '\0';
        else if (std::strlen(point + 1) > static_cast<size_t>(decimals))
            point[decimals + 1] = '\0';
    }
    const size_t n = std::strlen(text);
    size_t m = std::strlen(trim_trailing_blanks(number));
    if (m > n) {
        drop_zero_units(number);
        m = std::strlen(number);
    }
    if (m > n) return fill_stars(text);
    std::memset(text, ' ', n - m);
    std::memcpy(text + n - m, number, m);
    return text;
}
