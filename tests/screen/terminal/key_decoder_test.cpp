// What terminals send for keys, turned into PC console characters.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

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
