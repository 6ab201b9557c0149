/// @file
/// The PC character set (code page 437) and its Unicode glyphs, the control
/// range included, as the PC showed every code on the screen. The terminal
/// device draws cells with it; programs may read text from elsewhere into it.
#pragma once
#include <cstdint>

/// The glyph the PC showed for each code.
extern const char32_t cp437_glyphs[256];

/// The PC code that shows `glyph`, or -1 when the set has none. Code 0 and
/// 0xFF look blank and are not given for a space.
int cp437_code_for(char32_t glyph);
