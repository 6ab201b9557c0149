/*
 * Accepts only a string made wholly of digits that fits an int: "50" gives 50, while "50ms", "-5"
 * and " 5" give 25.
 */
#include "screen/terminal/escape_delay.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

int escape_delay_ms(const char* setting) {
    if (setting == nullptr || *setting < '0' || *setting > '9') return DEFAULT_ESCAPE_DELAY_MS;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(setting, &end, 10);
    if (*end != '\0' || errno == ERANGE || value > INT_MAX) return DEFAULT_ESCAPE_DELAY_MS;
    return static_cast<int>(value);
}
