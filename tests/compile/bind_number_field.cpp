// Compiled by tests, never built: a variable of VARIABLE_TYPE bound to an
// FF_INT field. An int16_t compiles; a plain int must be refused.
#include <cstdint>

#include "forms/forms.h"

int16_t define_count_field() {
    static VARIABLE_TYPE count = 0;
    return define_field_ex(1, 1, &count, "####", nullptr, nullptr, nullptr, USE_DEFAULT, USE_DEFAULT,
                           USE_DEFAULT, FF_INT, nullptr);
}
