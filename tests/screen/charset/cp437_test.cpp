// The PC character set as Unicode: the glyph of every code, and the way back
// from a glyph to its code.
#include <gtest/gtest.h>

#include <set>

#include "screen/charset/cp437.h"

namespace {

TEST(Cp437, GlyphsOfTheBoxSetsControlRangeAndMarks) {
    struct Glyph {
        int code;
        char32_t glyph;
    } cases[] = {{0x01, U'\u263A'}, {0x07, U'\u2022'}, {0x0D, U'\u266A'}, {0x1A, U'\u2192'},
                 {0x1F, U'\u25BC'}, {'A', U'A'},       {0x7F, U'\u2302'}, {0x80, U'\u00C7'},
                 {0xB3, U'\u2502'}, {0xBA, U'\u2551'}, {0xC9, U'\u2554'}, {0xD5, U'\u2552'},
                 {0xD6, U'\u2553'}, {0xDA, U'\u250C'}, {0xDB, U'\u2588'}, {0xE1, U'\u00DF'},
                 {0xF9, U'\u2219'}, {0xFA, U'\u00B7'}, {0xFB, U'\u221A'}, {0xFE, U'\u25A0'},
                 {0xFF, U'\u00A0'}, {0x00, U' '}};
    for (const Glyph& g : cases) EXPECT_EQ(cp437_glyphs[g.code], g.glyph) << std::hex << g.code;
}

TEST(Cp437, EveryCodeButNulHasItsOwnGlyphAndComesBack) {
    std::set<char32_t> seen;
    for (int code = 1; code < 256; ++code) {
        EXPECT_TRUE(seen.insert(cp437_glyphs[code]).second) << std::hex << code;
        EXPECT_EQ(cp437_code_for(cp437_glyphs[code]), code) << std::hex << code;
    }
    EXPECT_EQ(cp437_code_for(U'\u20AC'), -1);
}

}  // namespace
