#include <cstddef>
#include <cstring>
#include "forms/field_display.h"
#include "screen/screen.h"

namespace {

// Writes through the given window, or at the output cursor for window 0.
void place_cursor_in(int16_t window, int16_t row, int16_t col) {
    if (window != 0)
        set_window_cursor(window, row, col);
    else
        set_cursor(row, col);
}

void put_in(int16_t window, char c, int16_t attr) {
    const int16_t code = static_cast<unsigned char>(c);
    if (window != 0)
        window_put_char(window, code, attr);
    else
        put_char_attr(code, attr);
}

// Copies the picture's literals into the text and writes its first
// display-width characters.
void show_text_field(Field* field, int16_t window, int16_t attr, int16_t start) {
    cursor_tracking = 0;
    place_cursor_in(window, field->row, field->col);
    const char* picture = field->work_picture;
    char* text = field->text;
    for (std::ptrdiff_t i = 0; picture[i] != '\0' && text[i] != '\0'; ++i) {
        if (!is_input_char(static_cast<unsigned char>(picture[i]))) text[i] = picture[i];
        if (i < field->display_width) put_in(window, text[i], attr);
    }
    cursor_tracking = 1;
    if (window != 0) update_cursor(current_window);
    show_field_text(field->window, field->row, field->col, text, start, field->display_width, attr);
    set_cursor(field->row, field->col);
}

// Puts a numeric edit text into display form: a point where the picture has
// one, zeros for blank fraction and units positions.
void complete_numeric_text(char* text, const char* picture) {
    const std::ptrdiff_t length = static_cast<std::ptrdiff_t>(std::strlen(text));
    const char point = static_cast<char>(decimal_point);
    const bool picture_has_point = std::strchr(picture, point) != nullptr;
    if (picture_has_point && std::strchr(text, point) == nullptr && is_blank(text))
        blank_numeric_text(text, picture);

    int16_t text_point, picture_index, sign_allowed;
    split_numeric(text, picture, &text_point, &picture_index, &sign_allowed);

    if (picture_has_point) {
        std::ptrdiff_t i = length - 1;
        for (; i >= 0 && text[i] != point; --i) {
            if (text[i] == ' ') text[i] = '0';
            if (text[i] != '0') break;
        }
        if (i > 0 && text[i] == point && text[i - 1] == ' ') text[i - 1] = '0';
    } else if (length > 0 && text[length - 1] == ' ') {
        text[length - 1] = '0';
    }
}

}  // namespace

void blank_numeric_text(char* text, const char* picture) {
    const size_t length = std::strlen(text);
    std::memset(text, ' ', length);
    if (const char* point = std::strchr(picture, static_cast<char>(decimal_point))) {
        const size_t from_end = std::strlen(point);
        if (from_end <= length) text[length - from_end] = *point;
    }
}

int16_t show_field(Field* field, int16_t window, int16_t attr, int16_t start) {
    const int16_t level = static_cast<int16_t>(field->flags & FF_ACCESS);
    if (!access_allows(level, ACCESS_EDIT) && !access_allows(level, ACCESS_SHOW)) {
        last_error = FORM_ERR_NO_ACCESS;
        return 0;
    }
    if (field->numeric) {
        complete_numeric_text(field->text, field->work_picture);
        show_numeric_in_window(window, field->row, field->col, field->text, field->work_picture, attr);
    } else {
        show_text_field(field, window, attr, start);
    }
    return 0;
}

void show_field_text(int16_t window, int16_t row, int16_t col, const char* text, int16_t start, int16_t count,
                     int16_t attr) {
    const bool in_window = window > 0 && window < WINDOW_TABLE_SIZE && open_count > 0;
    int16_t saved_row = screen_row;
    int16_t saved_col = screen_col;
    if (in_window) {
        saved_row = window_table[window].cursor_row;
        saved_col = window_table[window].cursor_col;
        set_window_cursor(window, row, col);
    } else {
        set_cursor(row, col);
    }
    const int16_t saved_tracking = cursor_tracking;
    cursor_tracking = 0;

    // A start offset past the end of the text shows nothing.
    const size_t length = std::strlen(text);
    if (start >= 0 && static_cast<size_t>(start) < length) {
        for (int16_t written = 0; written < count && text[start + written] != '\0'; ++written)
            put_in(in_window ? window : 0, text[start + written], attr);
    }

    if (in_window)
        set_window_cursor(window, saved_row, saved_col);
    else
        set_cursor(saved_row, saved_col);
    cursor_tracking = saved_tracking;
}
