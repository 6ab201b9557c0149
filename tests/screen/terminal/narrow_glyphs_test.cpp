// The PC glyphs on a terminal whose locale is not UTF-8: lines, shades and
// blocks in the terminal's own line-drawing set, switched on and off around
// them only, every other glyph as its nearest ASCII character; and how the
// locale's character set is told.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "screen/terminal/locale_charset.h"
#include "screen/terminal/terminal_capabilities.h"
#include "screen/terminal/terminal_writer.h"

namespace {

TerminalCapabilities described(const char* term, bool utf8) {
    EXPECT_TRUE(read_terminal_description(term, 2)) << term;
    TerminalCapabilities caps = current_terminal_capabilities();
    caps.utf8 = utf8;
    return caps;
}

std::string printed(const TerminalCapabilities& caps, const std::u32string& glyphs) {
    TerminalWriter writer(caps, 25, 80);
    for (char32_t glyph : glyphs) writer.put(glyph);
    return writer.take_output();
}

// Corners and lines, a letter, a double line, an accented letter, the check
// mark, the full block, a blank and a shade.
const std::u32string SAMPLE = U"\u250C\u2500\u2510A\u2550\u00E9\u221A\u2588 \u2591";

TEST(NarrowGlyphs, EachTerminalDrawsWithItsOwnSetOrInAscii) {
    TerminalCapabilities no_set = described("vt100", false);
    no_set.smacs.clear();
    const struct {
        const char* name;
        TerminalCapabilities caps;
        std::string bytes;
    } cases[] = {
        // Shift out and in; vt100 has no full block, so it is '#'.
        {"vt100", described("vt100", false),
         "\x0elqk\x0f"
         "A\x0eq\x0f"
         "ev# \x0e"
         "a"},
        {"xterm", described("xterm-256color", false), "\033(0lqk\033(BA\033(0q\033(Bev# \033(0a"},
        // The PC console's description names the PC codes themselves.
        {"ansi", described("ansi", false),
         "\033[11m\332\304\277\033[10mA\033[11m\304\033[10mev\033[11m\333 \261"},
        {"no line-drawing set", no_set, "+-+A=ev# #"},
        {"UTF-8 locale", described("vt100", true), "\u250C\u2500\u2510A\u2550\u00E9\u221A\u2588 \u2591"},
    };
    for (const auto& c : cases) EXPECT_EQ(printed(c.caps, SAMPLE), c.bytes) << c.name;
}

// vt100's sgr0 shifts in as well, so after a pen change the set is not
// known and a line is switched on again.
TEST(NarrowGlyphs, APenChangeSwitchesTheSetAgain) {
    const TerminalCapabilities caps = described("vt100", false);
    TerminalWriter writer(caps, 25, 80);
    writer.put(U'\u2500');
    writer.set_pen(CellStyle());
    writer.put(U'\u2500');
    const std::string out = writer.take_output();
    EXPECT_EQ(out.substr(out.size() - 2), "\x0eq") << ::testing::PrintToString(out);
}

class LocaleCharset : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : VARIABLES) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) set(name, value ? value->c_str() : nullptr);
    }
    static void set(const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    static constexpr const char* VARIABLES[] = {"LC_ALL", "LC_CTYPE", "LANG"};
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(LocaleCharset, TheFirstVariableSetDecides) {
    const struct {
        const char *all, *ctype, *lang;
        bool utf8;
    } cases[] = {
        {nullptr, nullptr, "C.UTF-8", true},
        {nullptr, nullptr, "C", false},
        {nullptr, nullptr, nullptr, false},
        {"C", nullptr, "C.UTF-8", false},
        {nullptr, "C.utf8", "C", true},
        {"", "", "C.UTF-8", true},                // empty counts as not set
        {nullptr, nullptr, "xx_YY.UTF-8", true},  // not installed: its name tells
        {nullptr, nullptr, "xx_YY.ISO-8859-1", false},
    };
    for (const auto& c : cases) {
        set("LC_ALL", c.all);
        set("LC_CTYPE", c.ctype);
        set("LANG", c.lang);
        EXPECT_EQ(locale_is_utf8(), c.utf8)
            << (c.all ? c.all : "-") << " " << (c.ctype ? c.ctype : "-") << " " << (c.lang ? c.lang : "-");
    }
}

}  // namespace
