// The character set the user's locale gives the terminal.
#pragma once

// True when LC_ALL, LC_CTYPE or LANG (the first set) names a UTF-8 locale.
// Asked without changing the program's own locale.
bool locale_is_utf8();
