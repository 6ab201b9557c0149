// UTF-8 sequences read into the PC character set, the check that chooses
// UTF-8 for a file, and how many columns a character takes on a terminal.
#include "selector/list/capture_utf8.h"

#include <algorithm>
#include <cstdint>

#include "screen/charset/cp437.h"

namespace {

bool is_continuation_byte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::size_t decode_utf8(std::string_view bytes, char32_t& character) {
    const unsigned char lead = static_cast<unsigned char>(bytes[0]);
    const std::size_t length = utf8_sequence_length(lead);
    if (length == 0 || bytes.size() < length) return 0;
    char32_t value = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char byte = static_cast<unsigned char>(bytes[i]);
        if (!is_continuation_byte(byte)) return 0;
        value = value << 6 | (byte & 0x3F);
    }
    static const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    character = value;
    return length;
}

bool looks_like_utf8(std::string_view start) {
    const auto drawing = [](unsigned char byte) { return byte >= 0xB0 && byte <= 0xDF; };
    bool sensible = false;
    for (std::size_t i = 0; i < start.size();) {
        const unsigned char byte = static_cast<unsigned char>(start[i]);
        if (byte < 0x80) {
            ++i;
            continue;
        }
        char32_t character;
        const std::size_t length = decode_utf8(start.substr(i), character);
        if (length == 0) {
            const std::size_t wanted = utf8_sequence_length(byte);
            const std::size_t left = start.size() - i;
            bool cut_off = wanted > left;
            for (std::size_t k = 1; cut_off && k < left; ++k)
                cut_off = is_continuation_byte(static_cast<unsigned char>(start[i + k]));
            return cut_off && sensible;
        }
        const bool box_pair = length == 2 && drawing(byte) &&
                              drawing(static_cast<unsigned char>(start[i + 1])) &&
                              cp437_code_for(character) < 0;
        sensible = sensible || !box_pair;
        i += length;
    }
    return sensible;
}

int pc_cells_of(char32_t character, char cells[2]) {
    const int columns = terminal_columns_of(character);
    const int code = columns == 1 ? cp437_code_for(character) : -1;
    cells[0] = cells[1] = '?';
    if (code >= 32) cells[0] = static_cast<char>(code);
    return columns;
}

bool append_utf8_as_pc(std::string_view line, ByteBuffer& out) {
    for (std::size_t i = 0; i < line.size();) {
        std::size_t run = i;
        while (run < line.size() && static_cast<unsigned char>(line[run]) < 0x80) ++run;
        if (!out.append(line.data() + i, run - i)) return false;
        if (run == line.size()) break;
        char32_t character;
        const std::size_t length = decode_utf8(line.substr(run), character);
        char cells[2];
        const bool stored = length == 0
                                ? out.append(line.data() + run, 1)
                                : out.append(cells, static_cast<std::size_t>(pc_cells_of(character, cells)));
        if (!stored) return false;
        i = run + std::max<std::size_t>(length, 1);
    }
    return true;
}
