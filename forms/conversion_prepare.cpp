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
