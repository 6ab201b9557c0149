// Escaping what the terminal would take for control: outside text reaches
// standard output and standard error only through here.
#include "screen/charset/printable_text.h"

#include <locale.h>
#include <cstdio>
#include <cwchar>
#include <cwctype>

namespace {

// The environment's character set, whatever locale the program itself runs
// in; null when it is not installed, and then only ASCII counts as printable.
locale_t environment_locale() {
    static const locale_t own = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    return own;
}

// The length of the printable character of the locale at the start of
// `text` (whose first byte is above 127), or 0.
std::size_t printable_character(std::string_view text) {
    const locale_t own = environment_locale();
    if (own == static_cast<locale_t>(0)) return 0;
    const locale_t previous = uselocale(own);
    std::mbstate_t state{};
    wchar_t wide = 0;
    const std::size_t length = std::mbrtowc(&wide, text.data(), text.size(), &state);
    const bool printable = length != static_cast<std::size_t>(-1) && length != static_cast<std::size_t>(-2) &&
                           length > 0 && std::iswprint(static_cast<wint_t>(wide));
    uselocale(previous);
    return printable ? length : 0;
}

}  // namespace

std::string printable_text(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char byte = static_cast<unsigned char>(text[at]);
        const std::size_t length = byte >= 32 && byte < 127 ? 1
                                   : byte >= 128            ? printable_character(text.substr(at))
                                                            : 0;
        if (length > 0) {
            out.append(text, at, length);
            at += length;
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
            ++at;
        }
    }
    return out;
}
