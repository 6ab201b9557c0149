// The key decoder on any bytes a terminal may send. Every output must be a
// whole PC console key, a pause must leave the decoder ready for the next
// key, and text without Esc must decode as UTF-8 requires: only the
// shortest form of a character gives it, anything malformed gives nothing.
//
// Input: a pause period p (after every p-th byte the terminal pauses; 0
// never), then the bytes.
#include <deque>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "screen/terminal/key_decoder.h"

namespace {

constexpr uint8_t ESC = 27;

// Console characters for bytes without Esc: ASCII as itself (DEL and BS as
// Backspace 8, NUL as the extended Ctrl-@), well-formed UTF-8 as its PC
// character when the PC set has one.
std::vector<int> model_keys(const std::string& bytes, size_t pause_period) {
    std::vector<int> keys;
    uint8_t lead = 0;
    int needed = 0, got = 0;
    char32_t code_point = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const uint8_t byte = static_cast<uint8_t>(bytes[i]);
        bool fits = got == 0 ? utf8_first_continuation_fits(lead, byte) : byte >= 0x80 && byte <= 0xBF;
        if (needed > 0 && fits) {
            code_point = code_point << 6 | (byte & 0x3F);
            if (++got == needed) {
                if (const int code = pc_code_of(code_point); code > 0) keys.push_back(code);
                needed = 0;
            }
        } else {
            needed = 0;
            if (byte == 0) {
                keys.insert(keys.end(), {0, 3});
            } else if (byte < 0x80) {
                keys.push_back(byte == 127 ? 8 : byte);
            } else if (byte >= 0xC2 && byte <= 0xF4) {
                lead = byte;
                needed = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : 1;
                got = 0;
                code_point = byte & (0x3F >> needed);
            }
        }
        if (pause_period != 0 && (i + 1) % pause_period == 0) needed = 0;
    }
    return keys;
}

// Whole keys only: a character 1..255, or 0 and then a scan code 1..255,
// which for a mouse event comes after the marker of its cell.
void check_whole_keys(const std::deque<int>& out) {
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] < 0) {
            FUZZ_REQUIRE(i + 2 < out.size() && out[i + 1] == 0, "a mouse cell without its event");
            continue;
        }
        FUZZ_REQUIRE(out[i] <= 255, "a console character outside 0..255");
        if (out[i] == 0) {
            FUZZ_REQUIRE(i + 1 < out.size() && out[i + 1] > 0, "an extended key without its scan code");
            ++i;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const size_t pause_period = in.byte();
    const std::string bytes = in.rest();

    KeyDecoder decoder;
    std::deque<int> out;
    for (size_t i = 0; i < bytes.size(); ++i) {
        decoder.feed(static_cast<uint8_t>(bytes[i]), out);
        if (pause_period != 0 && (i + 1) % pause_period == 0) {
            decoder.expire(out);
            FUZZ_REQUIRE(!decoder.pending(), "still pending after a pause");
        }
    }
    decoder.expire(out);
    FUZZ_REQUIRE(!decoder.pending(), "still pending after a pause");
    check_whole_keys(out);
    if (bytes.find(static_cast<char>(ESC)) == std::string::npos)
        FUZZ_REQUIRE(std::vector<int>(out.begin(), out.end()) == model_keys(bytes, pause_period),
                     "text without Esc decoded otherwise than UTF-8 and ASCII give");

    // Whatever came before, after a pause the next key is read as itself.
    out.clear();
    decoder.feed('a', out);
    FUZZ_REQUIRE(out.size() == 1 && out[0] == 'a' && !decoder.pending(),
                 "a pause did not end what came before");
    return 0;
}
