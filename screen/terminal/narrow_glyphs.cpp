#include "screen/terminal/narrow_glyphs.h"

namespace {

// Codes 0x00-0x1F, then 0x7F-0xFF; 0x20-0x7E are ASCII already.
const char CONTROL_GLYPHS[] = " oo******oooodd*><|!PS_|^v><L-^v";
const char HIGH_GLYPHS[] =
    "^"                  // 7F house
    "CueaaaaceeeiiiAA"   // 80
    "EaAooouuyOUcLYPf"   // 90
    "aiounNao?--//!<>"   // A0
    "###|++++++|+++++"   // B0: shades, single and double lines
    "++++-++++++++=++"   // C0
    "+++++++++++#_||-"   // D0: lines, blocks
    "aBGpSsutFOOd8oen"   // E0: Greek and mathematics
    "=+><()/~o..vn2# ";  // F0
static_assert(sizeof CONTROL_GLYPHS == 0x20 + 1 && sizeof HIGH_GLYPHS == 0x81 + 1,
              "a character for every code");

// The line-drawing name of codes 0xB0-0xDB (shades, lines, full block).
const char LINE_NAMES[] =
    "aaaxuuukkuxkjjjk"
    "mvwtqnttmlvwtqnv"
    "vwwmmllnnjl0";
static_assert(sizeof LINE_NAMES == 0xDB - 0xB0 + 2, "a name for every code up to the full block");

}  // namespace

std::string line_drawing_table(const std::string& acsc) {
    std::string table(128, '\0');
    for (size_t i = 0; i + 1 < acsc.size(); i += 2) {
        const unsigned char name = static_cast<unsigned char>(acsc[i]);
        if (name < 128) table[name] = acsc[i + 1];
    }
    return table;
}

char line_drawing_name(uint8_t code) {
    return code >= 0xB0 && code < 0xB0 + sizeof LINE_NAMES - 1 ? LINE_NAMES[code - 0xB0] : 0;
}

char nearest_ascii(uint8_t code) {
    if (code < 0x20) return CONTROL_GLYPHS[code];
    if (code < 0x7F) return static_cast<char>(code);
    return HIGH_GLYPHS[code - 0x7F];
}
