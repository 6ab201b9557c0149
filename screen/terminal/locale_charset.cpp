/*
 * Asks the C library for the codeset of the environment's locale, and judges by the variables' own
 * text only when that locale cannot be created.
 */
#include "screen/terminal/locale_charset.h"

#include <langinfo.h>
#include <locale.h>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Folding case and dropping hyphens makes "en_GB.UTF-8" into "en_gb.utf8", which matches.
bool names_utf8(const char* text) {
    std::string folded;
    for (const char* c = text; *c; ++c)
        if (*c != '-') folded += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    return folded.find("utf8") != std::string::npos;
}

}  // namespace

bool locale_is_utf8() {
    if (locale_t own = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0))) {
        const bool utf8 = names_utf8(nl_langinfo_l(CODESET, own));
        freelocale(own);
        return utf8;
    }
    // A locale not installed here: its name says what the terminal expects.
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* name = std::getenv(variable);
        // An empty variable counts as unset; the first non-empty one decides alone.
        if (name && *name) return names_utf8(name);
    }
    return false;
}
