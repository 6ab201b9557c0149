// How the terminal device shows attributes: in the PC's own colours where the
// terminal has more than sixteen, as the terminal's colours in the PC's
// order, or as the monochrome adapter showed them.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "screen/terminal/terminal_colours.h"

namespace {

TEST(TerminalColours, PcOrderSwapsRedAndBlue) {
    int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(terminal_colour(pc), expected[pc]) << pc;
}

struct StyleCase {
    uint8_t attr;
    TerminalPalette palette;
    int fg, bg;
    bool bold, underline, reverse, hidden;
};

class AttributeStyles : public ::testing::TestWithParam<StyleCase> {};

TEST_P(AttributeStyles, LookAsTheAdapterShowedThem) {
    const StyleCase& c = GetParam();
    CellStyle s = style_for_attribute(c.attr, c.palette);
    SCOPED_TRACE(::testing::Message() << std::hex << int(c.attr) << " palette " << int(c.palette));
    EXPECT_EQ(s.fg, c.fg);
    EXPECT_EQ(s.bg, c.bg);
    EXPECT_EQ(s.bold, c.bold);
    EXPECT_EQ(s.underline, c.underline);
    EXPECT_EQ(s.reverse, c.reverse);
    EXPECT_EQ(s.hidden, c.hidden);
}

constexpr auto M = TerminalPalette::Mono;
constexpr auto E = TerminalPalette::Eight;
constexpr auto S = TerminalPalette::Sixteen;

INSTANTIATE_TEST_SUITE_P(Cases, AttributeStyles,
                         ::testing::Values(
                             // Bright white on red (the status line), blue on light grey.
                             StyleCase{0x4F, S, 15, 1, false, false, false, false},
                             StyleCase{0x71, S, 4, 7, false, false, false, false},
                             StyleCase{0x1E, S, 11, 4, false, false, false, false},
                             StyleCase{0xCF, S, 15, 9, false, false, false, false},  // bright background
                             StyleCase{0x4F, E, 7, 1, true, false, false, false},
                             StyleCase{0xCE, E, 3, 1, true, false, false, false},
                             StyleCase{0x07, M, -1, -1, false, false, false, false},
                             StyleCase{0x0F, M, -1, -1, true, false, false, false},
                             StyleCase{0x01, M, -1, -1, false, true, false, false},
                             StyleCase{0x09, M, -1, -1, true, true, false, false},
                             StyleCase{0x70, M, -1, -1, false, false, true, false},
                             StyleCase{0x00, M, -1, -1, false, false, false, true},
                             // A status line in black on cyan, a clock in black on green.
                             StyleCase{0x30, M, -1, -1, false, false, false, false},
                             StyleCase{0x28, M, -1, -1, true, false, false, false}),
                         [](const ::testing::TestParamInfo<StyleCase>& param_info) {
                             const char* palette = param_info.param.palette == M   ? "mono"
                                                   : param_info.param.palette == E ? "eight"
                                                                                   : "sixteen";
                             char name[32];
                             std::snprintf(name, sizeof name, "%s_%02X", palette, param_info.param.attr);
                             return std::string(name);
                         });

// Sixteen colours tell every attribute apart; eight tell the bright
// foregrounds by bold, and lose only the bright backgrounds.
TEST(TerminalColours, EveryAttributeLooksItsOwnWay) {
    for (auto [palette, looks] : {std::pair{S, 256}, std::pair{E, 128}}) {
        std::set<std::tuple<int, int, bool>> seen;
        for (int attr = 0; attr < 256; ++attr) {
            CellStyle style = style_for_attribute(static_cast<uint8_t>(attr), palette);
            EXPECT_TRUE(style.fg >= 0 && style.fg < (palette == S ? 16 : 8)) << attr;
            EXPECT_TRUE(style.bg >= 0 && style.bg < (palette == S ? 16 : 8)) << attr;
            seen.insert({style.fg, style.bg, style.bold});
        }
        EXPECT_EQ(static_cast<int>(seen.size()), looks);
    }
}

// More than sixteen colours draw the VGA colours, whatever the theme makes of
// the terminal's own sixteen; the opt-out keeps those.
TEST(TerminalColours, PaletteForTheTerminal) {
    const struct {
        int colours;
        const char* colorterm;
        bool own;
        TerminalPalette palette;
    } cases[] = {
        {256, nullptr, false, TerminalPalette::Indexed256},
        {16777216, nullptr, false, TerminalPalette::Indexed256},
        {256, "truecolor", false, TerminalPalette::Direct},
        {8, "24bit", false, TerminalPalette::Direct},
        {256, "yes", false, TerminalPalette::Indexed256},
        {256, "truecolor", true, TerminalPalette::Sixteen},
        {16, nullptr, false, TerminalPalette::Sixteen},
        {8, nullptr, false, TerminalPalette::Eight},
        {8, "truecolor", true, TerminalPalette::Eight},
        {2, nullptr, false, TerminalPalette::Mono},
        {0, nullptr, true, TerminalPalette::Mono},
    };
    for (const auto& c : cases)
        EXPECT_EQ(palette_for(c.colours, c.colorterm, c.own), c.palette)
            << c.colours << " " << (c.colorterm ? c.colorterm : "-") << " " << c.own;
}

// Bright yellow on blue, the list's colours, in the VGA values.
TEST(TerminalColours, VgaColoursAsIndicesOrDirectColour) {
    const CellStyle indexed = style_for_attribute(0x1E, TerminalPalette::Indexed256);
    EXPECT_EQ(indexed.fg, 227);  // 255, 255, 95: the cube's nearest to FFFF55
    EXPECT_EQ(indexed.bg, 19);   // 0, 0, 175
    EXPECT_FALSE(indexed.bold);
    const CellStyle direct = style_for_attribute(0x1E, TerminalPalette::Direct);
    EXPECT_EQ(direct.fg, DIRECT_COLOUR | 0xFFFF55);
    EXPECT_EQ(direct.bg, DIRECT_COLOUR | 0x0000AA);
    const int expected[16] = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};
    for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(vga_index_256(pc), expected[pc]) << pc;
    EXPECT_EQ(vga_rgb(6), 0xAA5500u) << "brown, not dark yellow";
}

// Neither palette of the PC's colours uses one of the theme's sixteen, and
// both tell every attribute apart.
TEST(TerminalColours, PcColoursTellEveryAttributeApartOutsideTheTheme) {
    for (TerminalPalette palette : {TerminalPalette::Indexed256, TerminalPalette::Direct}) {
        std::set<std::pair<int, int>> seen;
        for (int attr = 0; attr < 256; ++attr) {
            const CellStyle style = style_for_attribute(static_cast<uint8_t>(attr), palette);
            if (palette == TerminalPalette::Indexed256) {
                EXPECT_TRUE(style.fg >= 16 && style.fg < 256) << attr;
                EXPECT_TRUE(style.bg >= 16 && style.bg < 256) << attr;
            } else {
                EXPECT_TRUE(style.fg & DIRECT_COLOUR) << attr;
                EXPECT_TRUE(style.bg & DIRECT_COLOUR) << attr;
            }
            EXPECT_FALSE(style.bold || style.underline || style.reverse || style.hidden) << attr;
            seen.insert({style.fg, style.bg});
        }
        EXPECT_EQ(seen.size(), 256u);
    }
}

// The monochrome adapter's own table: background 0 and foreground 0 shows
// nothing, foreground 1 on any background is underlined, background 7 and
// foreground 0 is reverse video, every other pair is normal text; bit 3 is
// intensity and bit 7 (blink) changes nothing of this.
TEST(TerminalColours, MonochromeFollowsTheAdapterForAllAttributes) {
    for (int attr = 0; attr < 256; ++attr) {
        SCOPED_TRACE(::testing::Message() << std::hex << attr);
        const int foreground = attr & 7, background = (attr >> 4) & 7;
        const bool intense = (attr & 8) != 0;
        const bool nothing = foreground == 0 && background == 0;
        CellStyle style = style_for_attribute(static_cast<uint8_t>(attr), M);
        EXPECT_EQ(style.hidden, nothing);
        EXPECT_EQ(style.underline, foreground == 1);
        EXPECT_EQ(style.reverse, foreground == 0 && background == 7);
        EXPECT_EQ(style.bold, intense && !nothing);
        EXPECT_EQ(style.fg, -1);
        EXPECT_EQ(style.bg, -1);
    }
}

}  // namespace
