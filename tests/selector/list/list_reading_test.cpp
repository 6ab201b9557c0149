// How a list is read: plain or capture, PC characters or UTF-8, and what a
// raw capture holds that never reached the caller's screen.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "load_helpers.h"
#include "make_capture.h"
#include "selector/list/capture_filter.h"
#include "selector/list/capture_utf8.h"
#include "selector/list/list_reading.h"

namespace {

TEST(LooksLikeUtf8, ValidWithCharactersThatMakeSenseAsText) {
    const struct {
        std::string start;
        bool utf8;
    } cases[] = {
        {"", false},
        {"plain ASCII\r\n", false},
        {"caf\xc3\xa9", true},
        {"\xe2\x95\x90\xf0\x9f\x98\x80", true},
        {"caf\xc3\xa9 \xe2\x95", true},  // cut off where the examined start ends
        {"cut \xc3", false},             // and nothing else
        {"caf\xc3\xa9 \xe9 ", false},
        {"\x82t\x82", false},
        {"\xc0\xaf overlong", false},
        {"\xed\xa0\x80 surrogate", false},
        {"\xf4\x90\x80\x80 too large", false},
        {"caf\xc3\xa9 \xc3(", false},
        // PC box drawings whose bytes happen to be valid UTF-8: the corner
        // of a box, a double corner, a block and a shade.
        {"FOO.ZIP  12 \xc4\xbf\r\n", false},
        {"\xcd\xbb \xc4\xb4 \xdb\xb2 \xdd\xb0", false},
        // German and Cyrillic: characters the PC set has, or made of bytes
        // that are no drawing pair.
        {"M\xc3\xbcller Gr\xc3\xb6\xc3\x9f"
         "e",
         true},
        {"\xd0\xa4\xd0\xb0\xd0\xb9\xd0\xbb", true},
        {"\xc4\xbf and a real \xc3\xa9", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(looks_like_utf8(c.start), c.utf8) << testing::PrintToString(c.start);
}

TEST(ChooseListReading, CaptureSignsAndEncoding) {
    const struct {
        const char* what;
        std::string start;
        bool capture, utf8;
    } cases[] = {
        {"plain", "FOO.ZIP  12  01-02-94  A file\r\n", false, false},
        {"tabs and form feeds are no sign", "\tFOO\r\n\f|\r\n", false, false},
        {"an escape sequence", "\x1b[1mFOO", true, false},
        {"a More? prompt", "FOO\r\nMore? (Y/n)", true, false},
        {"a colour code", "@X0EFOO", true, false},
        {"an at sign alone", "mail@X.org @XZ1", false, false},
        {"telnet negotiation",
         "\xff\xfb\x01\xff\xfd\x1f"
         "FOO",
         true, false},
        {"PC characters that are no negotiation", "\xff\xfe\x80\r\n", false, false},
        {"signs after a Ctrl-Z do not count", "FOO\r\n\x1a\x1b[1m", false, false},
        {"UTF-8 after telnet negotiation", "\xff\xfb\x01\xff\xfb\x03\xff\xfd\x1f\xe2\x95\x90 caf\xc3\xa9",
         true, true},
        {"UTF-8 without the SAUCE record", "\x1b[0m\xe2\x95\x90\x1aSAUCE00\xff\xfe\xc4\r\nA", true, true},
        {"UTF-8 in a plain list", "caf\xc3\xa9\r\n", false, true},
        {"a plain list's UTF-8 ends at its Ctrl-Z", "caf\xc3\xa9\x1a\xe9", false, true},
    };
    for (const auto& c : cases) {
        const ListReading reading = choose_list_reading(c.start);
        EXPECT_EQ(reading.capture, c.capture) << c.what;
        EXPECT_EQ(reading.encoding == CaptureEncoding::utf8, c.utf8) << c.what;
    }
}

// The corpus's lists with PC box drawings: drawn frames and rules, and a
// list whose only high bytes are a box corner that is valid UTF-8, load
// byte for byte.
TEST(ChooseListReading, BoxDrawingListsKeepTheirBytes) {
    char32_t corner;
    ASSERT_EQ(decode_utf8("\xc4\xbf", corner), 2u) << "the corner's bytes are valid UTF-8";
    for (const char* name : {"wc-cpm-DIR1", "wc-cpm-DIR14", "wc-cpm-DIR226"}) {
        SCOPED_TRACE(name);
        std::ifstream in(std::string(TEST_DATA_DIR) + "/" + name, std::ios::binary);
        const std::string plain((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(plain.empty());
        const std::string drawn = with_box_art(plain);
        EXPECT_EQ(load(drawn), lines_of(drawn));
        const std::string cornered = "\xc4\xc4\xbf\r\n" + plain;
        EXPECT_EQ(load(cornered), lines_of(cornered));
    }
}

// What the filter passes on, the bytes given in pieces of `piece`.
std::string filtered(const std::string& bytes, std::size_t piece) {
    CaptureFilter filter;
    std::string out;
    const auto keep = [&](std::string_view kept) { out.append(kept.data(), kept.size()); };
    for (std::size_t at = 0; at < bytes.size(); at += piece)
        filter.filter(std::string_view(bytes).substr(at, piece), keep);
    filter.finish(keep);
    return out;
}

TEST(CaptureFilter, DropsNegotiationCtrlZAndSauceInAnyPieces) {
    const std::string sauce = "SAUCE00" + std::string(60, '\xff') + "\n" + std::string(60, '\x01');
    const struct {
        const char* what;
        std::string bytes, passed;
    } cases[] = {
        {"nothing to drop", "FOO.ZIP 12\r\n", "FOO.ZIP 12\r\n"},
        {"negotiation",
         std::string("\xff\xfb\x01\xff\xfd\x1f"
                     "A\xff\xf9"
                     "B",
                     10),
         "AB"},
        {"subnegotiation",
         std::string("A\xff\xfa\x18\x01\xff\xff\xff\xf0"
                     "B",
                     10),
         "AB"},
        {"a data byte 0xFF sent twice",
         "A\xff\xff"
         "B",
         "A\xff"
         "B"},
        {"0xFF before any other byte",
         "A\xff"
         "B",
         "A\xff"
         "B"},
        {"Ctrl-Z shows nothing",
         "A\x1a"
         "B\x1a",
         "AB"},
        {"a SAUCE record up to the line end", "ART\x1a" + sauce + "\r\nLIST", "ART\nLIST"},
        {"a comment block",
         "ART\x1a"
         "COMNTnotes\r\nLIST",
         "ART\nLIST"},
        {"what only starts like a record", "A\x1aSAUCY\x1aSAU", "ASAUCYSAU"},
        {"negotiation right after a Ctrl-Z",
         "A\x1a\xff\xfb\x01"
         "B",
         "AB"},
    };
    for (const auto& c : cases) {
        for (std::size_t piece : {c.bytes.size() + 1, std::size_t(1), std::size_t(3)})
            EXPECT_EQ(filtered(c.bytes, piece), c.passed) << c.what << ", pieces of " << piece;
    }
}

}  // namespace
