#include <charconv>
#include <cstring>

#include "forms/conversion.h"
#include "screen/screen.h"

namespace {

bool picture_present(const char* picture)
{
    return picture != nullptr && *picture != '\0';
}

int16_t decimals_of(const char* picture)
{
    const char* point = std::strchr(picture, static_cast<char>(decimal_point));
    return point != nullptr && *point != '\0' ? static_cast<int16_t>(std::strlen(point + 1)) : 0;
}

char* blank_text(size_t length)
{
    char* text = static_cast<char*>(lib_alloc(length + 1, 1));
    if (text == nullptr) {
        last_error = FORM_ERR_NO_MEMORY;
        return nullptr;
    }
    fill_blanks(text, static_cast<int16_t>(length + 1));
    return text;
}

} // namespace

int16_t prepare_text_field(Field* field)
{
    const char* value = static_cast<const char*>(field->variable);
    const size_t length = std::strlen(value);
    field->text = static_cast<char*>(lib_alloc(length + 1, 1));
    if (field->text == nullptr) {
        last_error = FORM_ERR_NO_MEMORY;
        return -1;
    }
    std::memcpy(field->text, value, length + 1);

    field->work_picture = picture_present(field->picture) ? field->picture
                                                          : make_picture(field->text, 'x');
    if (field->work_picture == nullptr) {
        lib_free(field->text);
        field->text = nullptr;
        return -1;
    }
    field->numeric = has_digit_slots(field->work_picture);
    const size_t picture_length = std::strlen(field->work_picture);
    int16_t width = static_cast<int16_t>(length < picture_length ? length : picture_length);
    if (field->width_limit != USE_DEFAULT && field->width_limit < width)
        width = field->width_limit;
    field->display_width = width;
    return 0;
}

int16_t prepare_number_field(Field* field)
{
    if (make_number_text(field->variable, field->picture, &field->text,
                         &field->work_picture, field->flags) != 0)
        return -1;
    field->numeric = has_digit_slots(field->work_picture);
    field->display_width = 99;
    return 0;
}

int16_t make_number_text(void* variable, const char* picture, char** text,
                         const char** work_picture, uint16_t flags)
{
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
    if (*text == nullptr)
        return -1;
    *work_picture = picture_present(picture) ? picture : make_picture(*text, '#');
    if (*work_picture == nullptr) {
        lib_free(*text);
        *text = nullptr;
        return -1;
    }

    if (flags & FF_INT)
        format_int_text(*text, *static_cast<const int16_t*>(variable));
    else if (flags & FF_DOUBLE)
        format_double_text(*text, *static_cast<const double*>(variable),
                           decimals_of(*work_picture));
    return 0;
}

// Numbers are written with std::to_chars, which ignores the locale: the
// point in an edit text is always the library's decimal_point.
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
