#include <cstring>
#include "forms/field_display.h"
#include "forms/fields.h"

int16_t access_allows(int16_t level, int16_t mode) {
    if (mode == ACCESS_EDIT) return level / 10 <= access_level / 10;
    if (mode == ACCESS_SHOW) return level % 10 <= access_level % 10;
    return 0;
}

int16_t is_input_char(int16_t c) {
    const char low = static_cast<char>(c & 0xFF);
    return low != '\0' && std::strchr("#9AXax", low) != nullptr ? static_cast<int16_t>(c & 0xFF) : 0;
}

int16_t is_blank(const char* string) {
    while (*string == ' ') ++string;
    return *string == '\0';
}
