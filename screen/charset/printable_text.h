/// @file
/// Text from outside (file names, settings, the environment) as it may be
/// printed on the user's terminal.
#pragma once
#include <string>
#include <string_view>

/// `text` with every byte that is a control character, or that does not
/// start a printable character of the locale's character set (LC_ALL,
/// LC_CTYPE, LANG), written as \xNN with two capital hex digits. Such a
/// byte could start an escape sequence or end the line on the terminal.
std::string printable_text(std::string_view text);
