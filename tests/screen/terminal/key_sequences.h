// The key sequences the decoder knows, with the console characters each
// gives: for the decoder's own tests and for those of the terminal's reads.
#pragma once
#include <vector>

struct KeyCase {
    const char* name;
    const char* bytes;
    std::vector<int> chars;
};

// A sequence the decoder takes whole and gives nothing for.
struct SwallowCase {
    const char* name;
    const char* bytes;
};

inline std::vector<int> ext(int scan) { return {0, scan}; }

inline const std::vector<KeyCase>& known_key_sequences() {
    static const std::vector<KeyCase> cases = {

        KeyCase{"F1 ss3", "\033OP", ext(0x3B)},
        KeyCase{"F4 ss3", "\033OS", ext(0x3E)},
        KeyCase{"F1 vt220", "\033[11~", ext(0x3B)},
        KeyCase{"F2 vt220", "\033[12~", ext(0x3C)},
        KeyCase{"F3 vt220", "\033[13~", ext(0x3D)},
        KeyCase{"F4 vt220", "\033[14~", ext(0x3E)},
        KeyCase{"F1 linux", "\033[[A", ext(0x3B)},
        KeyCase{"F5 linux", "\033[[E", ext(0x3F)},
        KeyCase{"F1 kitty", "\033[P", ext(0x3B)},
        KeyCase{"F10", "\033[21~", ext(0x44)},
        KeyCase{"F12", "\033[24~", ext(0x86)},
        KeyCase{"Shift-F1", "\033[1;2P", ext(0x54)},
        KeyCase{"Ctrl-F1 ss3 modifier", "\033O5P", ext(0x5E)},
        KeyCase{"Up", "\033[A", ext(0x48)},
        KeyCase{"Down", "\033[B", ext(0x50)},
        KeyCase{"Right", "\033[C", ext(0x4D)},
        KeyCase{"Left", "\033[D", ext(0x4B)},
        KeyCase{"Up application", "\033OA", ext(0x48)},
        KeyCase{"Home xterm", "\033[H", ext(0x47)},
        KeyCase{"Home ss3", "\033OH", ext(0x47)},
        KeyCase{"Home vt220", "\033[1~", ext(0x47)},
        KeyCase{"Home rxvt", "\033[7~", ext(0x47)},
        KeyCase{"End xterm", "\033[F", ext(0x4F)},
        KeyCase{"End ss3", "\033OF", ext(0x4F)},
        KeyCase{"End vt220", "\033[4~", ext(0x4F)},
        KeyCase{"End rxvt", "\033[8~", ext(0x4F)},
        KeyCase{"Insert", "\033[2~", ext(0x52)},
        KeyCase{"Delete", "\033[3~", ext(0x53)},
        KeyCase{"PgUp", "\033[5~", ext(0x49)},
        KeyCase{"PgDn", "\033[6~", ext(0x51)},
        KeyCase{"Ctrl-Home xterm", "\033[1;5H", ext(0x77)},
        KeyCase{"Ctrl-End xterm", "\033[1;5F", ext(0x75)},
        KeyCase{"Ctrl-Home rxvt", "\033[7^", ext(0x77)},
        KeyCase{"Ctrl-End rxvt", "\033[8^", ext(0x75)},
        KeyCase{"Ctrl-Home vt220 modified", "\033[1;5~", ext(0x77)},
        KeyCase{"Ctrl-PgDn", "\033[6;5~", ext(0x76)},
        KeyCase{"Ctrl-Up", "\033[1;5A", ext(0x8D)},
        KeyCase{"Shift-Up is Up", "\033[1;2A", ext(0x48)},
        KeyCase{"Shift-Tab", "\033[Z", ext(0x0F)},
        KeyCase{"Backspace DEL", "\x7f", {8}},
        KeyCase{"Backspace BS", "\x08", {8}},
        KeyCase{"Enter", "\r", {13}},
        KeyCase{"Ctrl-J", "\n", {10}},
        KeyCase{"Tab", "\t", {9}},
        KeyCase{"Ctrl-Enter modifyOtherKeys", "\033[27;5;13~", {10}},
        KeyCase{"Shift-Enter modifyOtherKeys", "\033[27;2;13~", {13}},
        KeyCase{"Ctrl-Enter kitty", "\033[13;5u", {10}},
        KeyCase{"Esc kitty", "\033[27u", {27}},
        KeyCase{"Ctrl-A kitty", "\033[97;5u", {1}},
        KeyCase{"kitty sub-parameters", "\033[97:65;5u", {1}},
        KeyCase{"Alt-X", "\033x", ext(0x2D)},
        KeyCase{"Alt-1", "\0331", ext(0x78)},
        KeyCase{"keypad Enter", "\033OM", {13}},
        KeyCase{"keypad 7", "\033Ow", {'7'}},
        KeyCase{"letters", "aZ ~", {'a', 'Z', ' ', '~'}},
        KeyCase{"UTF-8 e acute", "\xc3\xa9", {0x82}},
        KeyCase{"UTF-8 check mark", "\xe2\x88\x9a", {0xFB}},
        KeyCase{"UTF-8 without a PC code", "\xe2\x82\xac", {}},
        KeyCase{"Esc twice then Up", "\033\033[A", {27, 0, 0x48}},
        KeyCase{"keys run together", "\033[A\033[B\r", {0, 0x48, 0, 0x50, 13}}};
    return cases;
}

inline const std::vector<SwallowCase>& swallowed_key_sequences() {
    static const std::vector<SwallowCase> cases = {

        SwallowCase{"unknown tilde", "\033[99~"},
        SwallowCase{"unknown final", "\033[5;3y"},
        SwallowCase{"device report", "\033[?1;2c"},
        SwallowCase{"mouse release", "\033[<0;10;5m"},
        SwallowCase{"mouse right button", "\033[<2;10;5M"},
        SwallowCase{"mouse motion", "\033[<32;10;5M"},
        SwallowCase{"mouse x10 release", "\033[M#*%"},
        SwallowCase{"mouse without a cell", "\033[<0;0;5M"},
        SwallowCase{"with intermediate", "\033[1 q"},
        SwallowCase{"ss3 unknown", "\033O~"},
        SwallowCase{"alt punctuation", "\033!"},
        SwallowCase{"overlong", "\033[11111111111111111111111111111111111111~"},
        SwallowCase{"stray continuation", "\x80"},
        SwallowCase{"broken UTF-8", "\xc3"},
        SwallowCase{"overlong Esc", "\xe0\x80\x9b"},
        SwallowCase{"overlong Enter", "\xe0\x80\x8d"},
        SwallowCase{"overlong Ctrl-At", "\xe0\x80\x80"},
        SwallowCase{"overlong two-byte Esc", "\xc0\x9b"},
        SwallowCase{"overlong three-byte e acute", "\xe0\x83\xa9"},
        SwallowCase{"overlong four-byte Esc", "\xf0\x80\x80\x9b"},
        SwallowCase{"overlong four-byte check mark", "\xf0\x82\x88\x9a"}};
    return cases;
}
