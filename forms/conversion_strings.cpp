#include <cstring>
#include "forms/conversion.h"
#include "screen/screen.h"

char* make_picture(const char* text, char c) {
    const size_t length = std::strlen(text);
    char* picture = static_cast<char*>(lib_alloc(length + 1, 1));
    if (picture == nullptr) {
        last_error = FORM_ERR_NO_MEMORY;
        return nullptr;
    }
    std::memset(picture, c != '\0' ? c : 'x', length);
    picture[length] = '\0';
    return picture;
}

int16_t has_digit_slots(const char* picture) { return std::strchr(picture, '#') != nullptr; }

void fill_blanks(char* buffer, int16_t n) {
    std::memset(buffer, ' ', n - 1);
    buffer[n - 1] = '\0';
}

char* trim_trailing_blanks(char* string) {
    size_t length = std::strlen(string);
    while (length > 0 && string[length - 1] == ' ') --length;
    string[length] = '\0';
    return string;
}
