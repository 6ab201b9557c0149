// The terminal program's rules for a script, as far as a transfer script
// can break them, checked over the script's bytes. Free of the test
// framework, so any test or fuzz target can run it.
#pragma once
#include <string>
#include <vector>

// One text per broken rule, with its line number; empty when the script
// keeps every rule:
// - lines end in CR LF (the last one may end without), at most 254
//   characters each;
// - double quotes come in pairs, every "$" is doubled, and inside a quoted
//   string every "^" is followed by a letter or "^";
// - the path of a transfer line is one word without "^" and begins with
//   none of ' " ; $;
// - no label is defined twice, and every TIMEOUT and WHEN goes to a label
//   that is defined;
// - no WHEN trap is armed during a WAITFOR while its text (in any case)
//   occurs in what the same block sent so far: the board's echo would set
//   it off. A block starts at each comment line.
std::vector<std::string> script_rule_faults(const std::string& script);

// True for a file that begins as LISTMULE's transfer scripts do.
bool is_transfer_script(const std::string& text);
