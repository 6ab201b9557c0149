// What terminals send for keys, turned into PC console characters.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "screen/key_codes.h"
#include "screen/terminal/key_decoder.h"
#include "tests/support/test_name.h"

namespace {

std::vector<int> decode(const std::string& bytes, bool pause_at_end = false) {
    KeyDecoder decoder;
    std::deque<int> out;
    for (char byte : bytes) decoder.feed(static_cast<uint8_t>(byte), out);
    if (pause_at_end) decoder.expire(out);
    return std::vector<int>(out.begin(), out.end());
}

std::vector<int> ext(int scan) { return {0, scan}; }

struct KeyCase {
    const char* name;
    const char* bytes;
    std::vector<int> chars;
};

// The key names of the odd rows of key_codes.h, each against the PC's own
// scan code and against what the decoder makes of the key.
TEST(KeyNames, AreThePcCodesTheDecoderGives) {
    const struct {
        const char* name;
        int16_t code;
        int scan;
        const char* bytes;
    } cases[] = {
        {"F5", KC_F5, 0x3F, "\033[15~"},
        {"F11", KC_F11, 0x85, "\033[23~"},
        {"Shift-F12", KC_SHIFT_F12, 0x88, "\033[24;2~"},
        {"Ctrl-F10", KC_CTRL_F10, 0x67, "\033[21;5~"},
        {"Alt-F11", KC_ALT_F11, 0x8B, "\033[23;3~"},
        {"Ctrl-Left", KC_CTRL_LEFT, 0x73, "\033[1;5D"},
        {"Ctrl-PgUp", KC_CTRL_PGUP, 0x84, "\033[5;5~"},
        {"Ctrl-Del", KC_CTRL_DEL, 0x93, "\033[3;5~"},
        {"Alt-Home", KC_ALT_HOME, 0x97, "\033[1;3H"},
        {"Alt-Del", KC_ALT_DEL, 0xA3, "\033[3;3~"},
        {"Shift-Tab", KC_SHIFT_TAB, 0x0F, "\033[Z"},
        {"Alt-Q", KC_ALT_Q, 0x10, "\033q"},
        {"Alt-M", KC_ALT_M, 0x32, "\033m"},
        {"Alt-9", KC_ALT_9, 0x80, "\0339"},
        {"Alt-0", KC_ALT_0, 0x81, "\0330"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.code, 256 + c.scan);
        EXPECT_EQ(decode(c.bytes), ext(c.scan));
    }
}

class KeySequences : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeySequences, DecodeToConsoleCharacters) {
    EXPECT_EQ(decode(GetParam().bytes), GetParam().chars) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeySequences,
    ::testing::Values(
        KeyCase{"F1 ss3", "\033OP", ext(0x3B)}, KeyCase{"F4 ss3", "\033OS", ext(0x3E)},
        KeyCase{"F1 vt220", "\033[11~", ext(0x3B)}, KeyCase{"F2 vt220", "\033[12~", ext(0x3C)},
        KeyCase{"F3 vt220", "\033[13~", ext(0x3D)}, KeyCase{"F4 vt220", "\033[14~", ext(0x3E)},
        KeyCase{"F1 linux", "\033[[A", ext(0x3B)}, KeyCase{"F5 linux", "\033[[E", ext(0x3F)},
        KeyCase{"F1 kitty", "\033[P", ext(0x3B)}, KeyCase{"F10", "\033[21~", ext(0x44)},
        KeyCase{"F12", "\033[24~", ext(0x86)}, KeyCase{"Shift-F1", "\033[1;2P", ext(0x54)},
        KeyCase{"Ctrl-F1 ss3 modifier", "\033O5P", ext(0x5E)}, KeyCase{"Up", "\033[A", ext(0x48)},
        KeyCase{"Down", "\033[B", ext(0x50)}, KeyCase{"Right", "\033[C", ext(0x4D)},
        KeyCase{"Left", "\033[D", ext(0x4B)}, KeyCase{"Up application", "\033OA", ext(0x48)},
        KeyCase{"Home xterm", "\033[H", ext(0x47)}, KeyCase{"Home ss3", "\033OH", ext(0x47)},
        KeyCase{"Home vt220", "\033[1~", ext(0x47)}, KeyCase{"Home rxvt", "\033[7~", ext(0x47)},
        KeyCase{"End xterm", "\033[F", ext(0x4F)}, KeyCase{"End ss3", "\033OF", ext(0x4F)},
        KeyCase{"End vt220", "\033[4~", ext(0x4F)}, KeyCase{"End rxvt", "\033[8~", ext(0x4F)},
        KeyCase{"Insert", "\033[2~", ext(0x52)}, KeyCase{"Delete", "\033[3~", ext(0x53)},
        KeyCase{"PgUp", "\033[5~", ext(0x49)}, KeyCase{"PgDn", "\033[6~", ext(0x51)},
        KeyCase{"Ctrl-Home xterm", "\033[1;5H", ext(0x77)}, KeyCase{"Ctrl-End xterm", "\033[1;5F", ext(0x75)},
        KeyCase{"Ctrl-Home rxvt", "\033[7^", ext(0x77)}, KeyCase{"Ctrl-End rxvt", "\033[8^", ext(0x75)},
        KeyCase{"Ctrl-Home vt220 modified", "\033[1;5~", ext(0x77)},
        KeyCase{"Ctrl-PgDn", "\033[6;5~", ext(0x76)}, KeyCase{"Ctrl-Up", "\033[1;5A", ext(0x8D)},
        KeyCase{"Shift-Up is Up", "\033[1;2A", ext(0x48)}, KeyCase{"Shift-Tab", "\033[Z", ext(0x0F)},
        KeyCase{"Backspace DEL", "\x7f", {8}}, KeyCase{"Backspace BS", "\x08", {8}},
        KeyCase{"Enter", "\r", {13}}, KeyCase{"Ctrl-J", "\n", {10}}, KeyCase{"Tab", "\t", {9}},
        KeyCase{"Ctrl-Enter modifyOtherKeys", "\033[27;5;13~", {10}},
        KeyCase{"Shift-Enter modifyOtherKeys", "\033[27;2;13~", {13}},
        KeyCase{"Ctrl-Enter kitty", "\033[13;5u", {10}}, KeyCase{"Esc kitty", "\033[27u", {27}},
        KeyCase{"Ctrl-A kitty", "\033[97;5u", {1}}, KeyCase{"kitty sub-parameters", "\033[97:65;5u", {1}},
        KeyCase{"Alt-X", "\033x", ext(0x2D)}, KeyCase{"Alt-1", "\0331", ext(0x78)},
        KeyCase{"keypad Enter", "\033OM", {13}}, KeyCase{"keypad 7", "\033Ow", {'7'}},
        KeyCase{"letters", "aZ ~", {'a', 'Z', ' ', '~'}}, KeyCase{"UTF-8 e acute", "\xc3\xa9", {0x82}},
        KeyCase{"UTF-8 check mark", "\xe2\x88\x9a", {0xFB}},
        KeyCase{"UTF-8 without a PC code", "\xe2\x82\xac", {}},
        KeyCase{"Esc twice then Up", "\033\033[A", {27, 0, 0x48}},
        KeyCase{"keys run together", "\033[A\033[B\r", {0, 0x48, 0, 0x50, 13}}),
    [](const ::testing::TestParamInfo<KeyCase>& param_info) { return test_name_of(param_info.param.name); });

TEST_P(KeySequences, LeaveNothingPending) {
    KeyDecoder decoder;
    std::deque<int> out;
    for (char byte : std::string(GetParam().bytes)) decoder.feed(static_cast<uint8_t>(byte), out);
    EXPECT_FALSE(decoder.pending()) << GetParam().name;
}

struct SwallowCase {
    const char* name;
    const char* bytes;
};

class UnknownKeySequences : public ::testing::TestWithParam<SwallowCase> {};

TEST_P(UnknownKeySequences, AreSwallowedWhole) {
    // Followed by a plain key, which must come through alone.
    EXPECT_EQ(decode(std::string(GetParam().bytes) + "q"), std::vector<int>{'q'}) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, UnknownKeySequences,
    ::testing::Values(
        SwallowCase{"unknown tilde", "\033[99~"}, SwallowCase{"unknown final", "\033[5;3y"},
        SwallowCase{"device report", "\033[?1;2c"}, SwallowCase{"mouse release", "\033[<0;10;5m"},
        SwallowCase{"mouse right button", "\033[<2;10;5M"}, SwallowCase{"mouse motion", "\033[<32;10;5M"},
        SwallowCase{"mouse x10 release", "\033[M#*%"}, SwallowCase{"mouse without a cell", "\033[<0;0;5M"},
        SwallowCase{"with intermediate", "\033[1 q"}, SwallowCase{"ss3 unknown", "\033O~"},
        SwallowCase{"alt punctuation", "\033!"},
        SwallowCase{"overlong", "\033[11111111111111111111111111111111111111~"},
        SwallowCase{"stray continuation", "\x80"}, SwallowCase{"broken UTF-8", "\xc3"},
        SwallowCase{"overlong Esc", "\xe0\x80\x9b"}, SwallowCase{"overlong Enter", "\xe0\x80\x8d"},
        SwallowCase{"overlong Ctrl-At", "\xe0\x80\x80"}, SwallowCase{"overlong two-byte Esc", "\xc0\x9b"},
        SwallowCase{"overlong three-byte e acute", "\xe0\x83\xa9"},
        SwallowCase{"overlong four-byte Esc", "\xf0\x80\x80\x9b"},
        SwallowCase{"overlong four-byte check mark", "\xf0\x82\x88\x9a"}),
    [](const ::testing::TestParamInfo<SwallowCase>& param_info) {
        return test_name_of(param_info.param.name);
    });

TEST(KeyDecoderPause, ALoneEscIsTheEscKey) {
    EXPECT_EQ(decode("\033", true), std::vector<int>{27});
    EXPECT_EQ(decode("a\033", true), (std::vector<int>{'a', 27}));
}

TEST(KeyDecoderPause, AnUnfinishedSequenceIsDropped) {
    for (const char* bytes : {"\033[", "\033[1;5", "\033O", "\033[["}) {
        EXPECT_EQ(decode(bytes, true), std::vector<int>{}) << bytes + 1;
    }
}

TEST(KeyDecoderPause, OnlyAPartialSequenceIsPending) {
    KeyDecoder decoder;
    std::deque<int> out;
    decoder.feed(27, out);
    EXPECT_TRUE(decoder.pending());
    decoder.feed('[', out);
    EXPECT_TRUE(decoder.pending());
    decoder.feed('A', out);
    EXPECT_FALSE(decoder.pending());
    decoder.feed('x', out);
    EXPECT_FALSE(decoder.pending());
    EXPECT_EQ(out, (std::deque<int>{0, 0x48, 'x'}));
}

}  // namespace
