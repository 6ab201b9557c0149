// Values from the settings and the command line that the terminal program
// reads inside script lines, and whether each can stand there as it is.
#pragma once
#include <cstddef>
#include <string>

// The terminal program reads no script line longer than this.
constexpr std::size_t SCRIPT_LINE_LIMIT = 254;

// One letter or digit: the protocol goes into a quoted SEND string, where
// anything else could end the string, send a control character or vanish.
bool is_script_protocol(const std::string& protocol);

// A directory (without its trailing blanks) that is one word of a transfer
// line, read as the characters it holds: no control byte, blank, '"', ';',
// ',', '^' or byte above 127, and no '\'' or '$' as its first character.
bool is_script_directory(const std::string& directory);

// Long enough for any dialing directory entry, short enough for its DIAL
// line with every character a doubled "$".
constexpr std::size_t DIAL_ENTRY_LIMIT = (SCRIPT_LINE_LIMIT - sizeof "DIAL \"\"" + 1) / 2;

// A dial entry that fits its quoted DIAL string: no '"', control byte, '^'
// (a control-character substitution there) or 0xFF, and at most
// DIAL_ENTRY_LIMIT characters. An empty entry means no DIAL line at all.
bool is_script_dial_entry(const std::string& entry);

// What each check asks for, in the words of the messages that refuse a value.
extern const char* const PROTOCOL_RULE;
extern const char* const DIRECTORY_RULE;
std::string dial_entry_rule();

// "$$" is the terminal program's literal "$"; a lone one starts a variable.
std::string literal_dollars(const std::string& text);
