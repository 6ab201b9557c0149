// The widths the loader gives characters are the C.UTF-8 locale's, under
// any locale of the program.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cwchar>
#include <string>

#include "selector/list/capture_utf8.h"

namespace {

int locale_columns(char32_t character) {
    const int width = wcwidth(static_cast<wchar_t>(character));
    return width == 0 || width == 2 ? width : 1;
}

// The ranges of one width as the table in character_widths.cpp writes them.
std::string ranges_of_width(int columns) {
    std::string ranges;
    char32_t first = 0;
    bool open = false;
    for (char32_t c = 0x80; c <= 0x110000; ++c) {
        const bool in = c < 0x110000 && (c < 0xD800 || c > 0xDFFF) && locale_columns(c) == columns;
        if (in && !open) first = c;
        if (!in && open) {
            char range[40];
            std::snprintf(range, sizeof range, "{0x%04X, 0x%04X}, ", static_cast<unsigned>(first),
                          static_cast<unsigned>(c - 1));
            ranges += range;
        }
        open = in;
    }
    return ranges;
}

TEST(CharacterWidths, MatchTheLocale) {
    const locale_t c_utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
    if (c_utf8 == locale_t(0)) GTEST_SKIP() << "no C.UTF-8 locale here";
    const locale_t before = uselocale(c_utf8);
    int differ = 0;
    for (char32_t c = 0x80; c < 0x110000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        if (terminal_columns_of(c) != locale_columns(c) && ++differ <= 10)
            ADD_FAILURE() << std::hex << "U+" << static_cast<unsigned>(c) << ": " << terminal_columns_of(c)
                          << " columns, the locale's " << locale_columns(c);
    }
    if (differ > 0)
        ADD_FAILURE() << differ << " differ; the locale's ranges:\nzero_width: " << ranges_of_width(0)
                      << "\ndouble_width: " << ranges_of_width(2);
    uselocale(before);
    freelocale(c_utf8);
}

}  // namespace
