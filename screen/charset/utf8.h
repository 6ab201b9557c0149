/// @file
/// UTF-8, the encoding of today's terminals and of captures made on them.
#pragma once
#include <string>

/// The UTF-8 bytes of one character.
std::string utf8_of(char32_t ch);
