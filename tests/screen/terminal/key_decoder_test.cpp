// What terminals send for keys, turned into PC console characters.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "screen/key_codes.h"
#include "screen/terminal/key_decoder.h"
#include "tests/screen/terminal/key_sequences.h"
#include "tests/support/test_name.h"

namespace {

std::vector<int> decode(const std::string& bytes, bool pause_at_end = false) {
    KeyDecoder decoder;
    std::deque<int> out;
    for (char byte : bytes) decoder.feed(static_cast<uint8_t>(byte), out);
    if (pause_at_end) decoder.expire(out);
    return std::vector<int>(out.begin(), out.end());
}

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

INSTANTIATE_TEST_SUITE_P(Keys, KeySequences, ::testing::ValuesIn(known_key_sequences()),
                         [](const ::testing::TestParamInfo<KeyCase>& param_info) {
                             return test_name_of(param_info.param.name);
                         });

TEST_P(KeySequences, LeaveNothingPending) {
    KeyDecoder decoder;
    std::deque<int> out;
    for (char byte : std::string(GetParam().bytes)) decoder.feed(static_cast<uint8_t>(byte), out);
    EXPECT_FALSE(decoder.pending()) << GetParam().name;
}

class UnknownKeySequences : public ::testing::TestWithParam<SwallowCase> {};

TEST_P(UnknownKeySequences, AreSwallowedWhole) {
    // Followed by a plain key, which must come through alone.
    EXPECT_EQ(decode(std::string(GetParam().bytes) + "q"), std::vector<int>{'q'}) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Keys, UnknownKeySequences, ::testing::ValuesIn(swallowed_key_sequences()),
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
