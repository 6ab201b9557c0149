#include "selector/capture_render.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "screen/cp437.h"
#include "selector/capture_utf8.h"

namespace {

const char ESC = '\x1b';
constexpr std::size_t RIGHT_MARGIN = 79;  // the last column of an 80-column row
constexpr uint32_t LARGEST_PARAMETER = 65535;
constexpr std::size_t MOST_PARAMETERS = 16;

typedef unsigned char Block __attribute__((vector_size(16)));

bool needs_a_look(unsigned char byte, bool utf8)
{
    return byte < 32 || byte == 127 || byte == '@' || (utf8 && byte >= 128);
}

// 0xFF for each byte the row cannot show as it is: a control byte, DEL, '@'
// (which may start a colour code) and, in UTF-8, a byte above 127.
Block needs_a_look(Block bytes, bool utf8)
{
    const unsigned char high_bit = utf8 ? 0x80 : 0;
    return reinterpret_cast<Block>((bytes < 32) | (bytes == 127) | (bytes == '@') | ((bytes & high_bit) != 0));
}

// The index of the first marked byte of a block, or its size.
std::size_t first_marked(Block marks)
{
    uint64_t halves[2];
    std::memcpy(halves, &marks, sizeof halves);
    for (std::size_t half = 0; half < 2; ++half) {
        if (halves[half] != 0) {
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
            return half * 8 + __builtin_clzll(halves[half]) / 8;
#else
            return half * 8 + __builtin_ctzll(halves[half]) / 8;
#endif
        }
    }
    return sizeof(Block);
}

Block block_at(const char *bytes)
{
    Block block;
    std::memcpy(&block, bytes, sizeof block);
    return block;
}

// The bytes at the start of `bytes` that the row shows as they are. Every
// byte of a plain list passes here, so sixteen are looked at together, the
// last sixteen overlapping the block before.
std::size_t ordinary_run(const char *bytes, std::size_t length, bool utf8)
{
    const std::size_t size = sizeof(Block);
    if (length < size) {
        std::size_t i = 0;
        while (i < length && !needs_a_look(static_cast<unsigned char>(bytes[i]), utf8))
            ++i;
        return i;
    }
    for (std::size_t i = 0; i + size <= length; i += size) {
        const std::size_t marked = first_marked(needs_a_look(block_at(bytes + i), utf8));
        if (marked < size)
            return i + marked;
    }
    return length - size + first_marked(needs_a_look(block_at(bytes + length - size), utf8));
}

bool is_hex_digit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// PCBoard's colour code: "@X" and two hex digits.
bool is_colour_code(std::string_view text)
{
    return text.size() >= 4 && text[0] == '@' && text[1] == 'X' && is_hex_digit(text[2]) && is_hex_digit(text[3]);
}

// The terminal row being played. Its cells are the end of the output
// buffer; cells never written read as blanks. Once memory ran out, nothing
// more is written.
class Row {
public:
    explicit Row(ByteBuffer &out) : out_(out), start_(out.size()) {}

    bool failed() const { return failed_; }
    std::size_t column() const { return column_; }

    void write(const char *bytes, std::size_t count)
    {
        const std::size_t end = column_ + count;
        if (failed_ || !out_.reserve(start_ + std::max(end, length_))) {
            failed_ = true;
            return;
        }
        char *cells = out_.data() + start_;
        if (column_ > length_)
            std::memset(cells + length_, ' ', column_ - length_);
        std::memcpy(cells + column_, bytes, count);
        column_ = end;
        set_length(std::max(length_, end));
    }
    void move_to(std::size_t column) { column_ = std::min(column, RIGHT_MARGIN); }
    void move_right(std::size_t count) { column_ = std::max(column_, std::min(column_ + count, RIGHT_MARGIN)); }
    void move_left(std::size_t count) { column_ -= std::min(count, column_); }
    // 0 erases from the cursor to the end, 1 from the start to the cursor,
    // 2 the whole row.
    void erase(uint32_t mode)
    {
        if (mode == 0)
            set_length(std::min(length_, column_));
        else if (mode == 1 && length_ > 0)
            std::memset(out_.data() + start_, ' ', std::min(length_, column_ + 1));
        else if (mode == 2)
            set_length(0);
    }
    // A new page: the row goes on the list only when it shows something.
    void page_break()
    {
        trim();
        if (length_ > 0)
            end_row();
        column_ = 0;
    }
    void end_row()
    {
        trim();
        if (failed_ || !out_.append("\n", 1)) {
            failed_ = true;
            return;
        }
        start_ = out_.size();
        length_ = column_ = 0;
    }

private:
    void set_length(std::size_t length)
    {
        length_ = length;
        out_.resize_within(start_ + length_);
    }
    void trim()
    {
        std::size_t length = length_;
        while (length > 0 && out_.data()[start_ + length - 1] == ' ')
            --length;
        set_length(length);
    }

    ByteBuffer &out_;
    std::size_t start_;
    std::size_t length_ = 0;
    std::size_t column_ = 0;
    bool failed_ = false;
};

struct Parameters {
    uint32_t values[MOST_PARAMETERS];
    std::size_t count = 0;

    // The value at `index`; `fallback` when it is missing or 0.
    uint32_t at_least_one(std::size_t index, uint32_t fallback) const
    {
        return index < count && values[index] != 0 ? values[index] : fallback;
    }
    uint32_t or_zero(std::size_t index) const { return index < count ? values[index] : 0; }
};

void play_control_sequence(char final, const Parameters &p, Row &row)
{
    switch (final) {
    case 'C':
        row.move_right(p.at_least_one(0, 1));
        break;
    case 'D':
        row.move_left(p.at_least_one(0, 1));
        break;
    case 'G':
        row.move_to(p.at_least_one(0, 1) - 1);
        break;
    case 'K':
        row.erase(p.or_zero(0));
        break;
    case 'J':
        if (p.or_zero(0) >= 2)
            row.page_break();
        break;
    case 'H':
    case 'f':
        row.page_break();
        row.move_to(p.at_least_one(1, 1) - 1);
        break;
    default:  // colours and everything else show nothing
        break;
    }
}

// ESC [ parameters, intermediates and a final byte. A byte that cannot be
// part of it drops the sequence there; a sequence cut off by the line end
// shows nothing. Returns where the text goes on.
std::size_t play_csi(std::string_view line, std::size_t at, Row &row)
{
    Parameters p;
    uint32_t value = 0;
    bool private_or_intermediate = false;
    for (std::size_t i = at; i < line.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (c >= '0' && c <= '9') {
            value = std::min<uint32_t>(value * 10 + (c - '0'), LARGEST_PARAMETER);
        } else if (c == ';' || c == ':') {
            if (p.count < MOST_PARAMETERS)
                p.values[p.count++] = value;
            value = 0;
        } else if ((c >= '<' && c <= '?') || (c >= 0x20 && c <= 0x2F)) {
            private_or_intermediate = true;
        } else if (c >= 0x40 && c <= 0x7E) {
            if (p.count < MOST_PARAMETERS)
                p.values[p.count++] = value;
            if (!private_or_intermediate)
                play_control_sequence(static_cast<char>(c), p, row);
            return i + 1;
        } else {
            return i;
        }
    }
    return line.size();
}

// A string sequence (OSC and its kin) runs to BEL or ST; another ESC ends
// it and starts a sequence of its own.
std::size_t skip_string(std::string_view line, std::size_t at)
{
    for (std::size_t i = at; i < line.size(); ++i) {
        if (line[i] == '\a')
            return i + 1;
        if (line[i] == ESC)
            return i + 1 < line.size() && line[i + 1] == '\\' ? i + 2 : i;
    }
    return line.size();
}

// OSC, DCS, SOS, PM and APC.
bool starts_a_string(char c)
{
    return c == ']' || c == 'P' || c == 'X' || c == '^' || c == '_';
}

std::size_t play_escape(std::string_view line, std::size_t at, Row &row)
{
    std::size_t i = at + 1;
    if (i < line.size() && line[i] == '[')
        return play_csi(line, i + 1, row);
    if (i < line.size() && starts_a_string(line[i]))
        return skip_string(line, i + 1);
    while (i < line.size() && line[i] >= 0x20 && line[i] <= 0x2F)
        ++i;
    return i < line.size() && line[i] >= 0x30 && line[i] <= 0x7E ? i + 1 : i;
}

std::size_t play_utf8(std::string_view line, std::size_t at, Row &row)
{
    char32_t character;
    const std::size_t length = decode_utf8(line.substr(at), character);
    if (length == 0) {
        row.write(line.data() + at, 1);
        return at + 1;
    }
    const int columns = terminal_columns_of(character);
    if (columns == 0)
        return at + length;
    const int code = cp437_code_for(character);
    // Codes below 32 have glyphs too, but in a text line they would be
    // line ends, tabs or Ctrl-Z.
    if (code >= 32) {
        const char byte = static_cast<char>(code);
        row.write(&byte, 1);
    } else {
        row.write("??", static_cast<std::size_t>(columns));
    }
    return at + length;
}

std::size_t play_byte(std::string_view line, std::size_t at, bool utf8, Row &row)
{
    switch (line[at]) {
    case ESC:
        return play_escape(line, at, row);
    case '@':
        if (is_colour_code(line.substr(at)))
            return at + 4;
        row.write("@", 1);
        break;
    case '\r':
        row.move_to(0);
        break;
    case '\b':
        row.move_left(1);
        break;
    case '\t':
        row.move_right(8 - row.column() % 8);
        break;
    case '\f':
        row.page_break();
        break;
    default:
        if (utf8 && static_cast<unsigned char>(line[at]) >= 128)
            return play_utf8(line, at, row);
        break;  // other controls show nothing
    }
    return at + 1;
}

}  // namespace

bool shows_as_is(std::string_view line, CaptureEncoding encoding)
{
    const bool utf8 = encoding == CaptureEncoding::utf8;
    for (std::size_t i = 0;; ++i) {
        i += ordinary_run(line.data() + i, line.size() - i, utf8);
        if (i == line.size())
            return true;
        if (line[i] != '@' || is_colour_code(line.substr(i)))
            return false;
    }
}

bool render_capture_line(std::string_view line, CaptureEncoding encoding, ByteBuffer &out)
{
    const bool utf8 = encoding == CaptureEncoding::utf8;
    Row row(out);
    for (std::size_t i = 0; i < line.size() && !row.failed();) {
        const std::size_t run = ordinary_run(line.data() + i, line.size() - i, utf8);
        if (run > 0) {
            row.write(line.data() + i, run);
            i += run;
        } else {
            i = play_byte(line, i, utf8, row);
        }
    }
    row.end_row();
    return !row.failed();
}
