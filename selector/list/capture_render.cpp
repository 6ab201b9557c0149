// Plays a captured line on a model of one terminal row: text, colours and
// PCBoard's @X codes, cursor moves and erases, tabs and page breaks.
#include "selector/list/capture_render.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "screen/charset/cp437.h"
#include "selector/list/capture_scan.h"
#include "selector/list/capture_utf8.h"

namespace {

const char ESC = '\x1b';
constexpr std::size_t RIGHT_MARGIN = 79;  // the last column of an 80-column row
constexpr uint32_t LARGEST_PARAMETER = 65535;
constexpr std::size_t MOST_PARAMETERS = 16;

bool is_hex_digit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// PCBoard's colour code: "@X" and two hex digits.
bool is_colour_code(std::string_view text) {
    return text.size() >= 4 && text[0] == '@' && text[1] == 'X' && is_hex_digit(text[2]) &&
           is_hex_digit(text[3]);
}

// The terminal row being played. Its cells are the end of the output
// buffer; cells never written read as blanks. Once memory ran out, nothing
// more is written.
class Row {
public:
    explicit Row(ByteBuffer& out) : out_(out), start_(out.size()) {}

    bool failed() const { return failed_; }
    std::size_t column() const { return column_; }

    void write(const char* bytes, std::size_t count) {
        const std::size_t end = column_ + count;
        if (failed_ || !out_.reserve(start_ + std::max(end, length_))) {
            failed_ = true;
            return;
        }
        char* cells = out_.data() + start_;
        if (column_ > length_) std::memset(cells + length_, ' ', column_ - length_);
        std::memcpy(cells + column_, bytes, count);
        column_ = end;
        set_length(std::max(length_, end));
    }
    void move_to(std::size_t column) { column_ = std::min(column, RIGHT_MARGIN); }
    void move_right(std::size_t count) {
        column_ = std::max(column_, std::min(column_ + count, RIGHT_MARGIN));
    }
    void move_left(std::size_t count) { column_ -= std::min(count, column_); }
    // 0 erases from the cursor to the end, 1 from the start to the cursor,
    // 2 the whole row.
    void erase(uint32_t mode) {
        if (mode == 0)
            set_length(std::min(length_, column_));
        else if (mode == 1 && length_ > 0)
            std::memset(out_.data() + start_, ' ', std::min(length_, column_ + 1));
        else if (mode == 2)
            set_length(0);
    }
    // A new page: the row goes on the list only when it shows something.
    void page_break() {
        trim();
        if (length_ > 0) end_row();
        column_ = 0;
    }
    void end_row() {
        trim();
        if (failed_ || !out_.append("\n", 1)) {
            failed_ = true;
            return;
        }
        start_ = out_.size();
        length_ = column_ = 0;
    }

private:
    void set_length(std::size_t length) {
        length_ = length;
        out_.resize_within(start_ + length_);
    }
    void trim() {
        std::size_t length = length_;
        while (length > 0 && out_.data()[start_ + length - 1] == ' ') --length;
        set_length(length);
    }

    ByteBuffer& out_;
    std::size_t start_;
    std::size_t length_ = 0;
    std::size_t column_ = 0;
    bool failed_ = false;
};

struct Parameters {
    uint32_t values[MOST_PARAMETERS];
    std::size_t count = 0;

    // Reads the parameter bytes of a sequence; false when they hold a
    // private marker or an intermediate byte, which no sequence played here
    // has.
    bool read(std::string_view text) {
        uint32_t value = 0;
        for (const char c : text) {
            if (c >= '0' && c <= '9') {
                value = std::min<uint32_t>(value * 10 + static_cast<uint32_t>(c - '0'), LARGEST_PARAMETER);
            } else if (c == ';' || c == ':') {
                add(value);
                value = 0;
            } else {
                return false;
            }
        }
        add(value);
        return true;
    }
    // The value at `index`; `fallback` when it is missing or 0.
    uint32_t at_least_one(std::size_t index, uint32_t fallback) const {
        return index < count && values[index] != 0 ? values[index] : fallback;
    }
    uint32_t or_zero(std::size_t index) const { return index < count ? values[index] : 0; }

private:
    void add(uint32_t value) {
        if (count < MOST_PARAMETERS) values[count++] = value;
    }
};

void play_control_sequence(char final, std::string_view parameters, Row& row) {
    Parameters p;
    if (final == 'm' || !p.read(parameters))  // colours, the most common by far, show nothing
        return;
    switch (final) {
    case 'C': row.move_right(p.at_least_one(0, 1)); break;
    case 'D': row.move_left(p.at_least_one(0, 1)); break;
    case 'G': row.move_to(p.at_least_one(0, 1) - 1); break;
    case 'K': row.erase(p.or_zero(0)); break;
    case 'J':
        if (p.or_zero(0) >= 2) row.page_break();
        break;
    case 'H':
    case 'f':
        row.page_break();
        row.move_to(p.at_least_one(1, 1) - 1);
        break;
    default:  // everything else shows nothing too
        break;
    }
}

// A string sequence (OSC and its kin) runs to BEL or ST; another ESC ends
// it and starts a sequence of its own.
std::size_t skip_string(std::string_view line, std::size_t at) {
    for (std::size_t i = at; i < line.size(); ++i) {
        if (line[i] == '\a') return i + 1;
        if (line[i] == ESC) return i + 1 < line.size() && line[i + 1] == '\\' ? i + 2 : i;
    }
    return line.size();
}

// OSC, DCS, SOS, PM and APC.
bool starts_a_string(char c) { return c == ']' || c == 'P' || c == 'X' || c == '^' || c == '_'; }

// One captured line played on a row. Each play_ function takes the byte at
// `at` that needs a look and returns where the text goes on.
class LinePlayer {
public:
    LinePlayer(std::string_view line, bool utf8, Row& row)
        : line_(line), utf8_(utf8), row_(row), looks_(line, capture_scan::LookMarks(utf8)) {}

    void play() {
        for (std::size_t i = 0; i < line_.size() && !row_.failed();) {
            const std::size_t look = looks_.next(i);
            if (look > i) {
                row_.write(line_.data() + i, look - i);
                i = look;
            } else {
                i = play_byte(i);
            }
        }
    }

private:
    std::size_t play_byte(std::size_t at) {
        if (line_[at] == ESC)  // the byte to look at in most captures
            return play_escape(at);
        switch (line_[at]) {
        case '@':
            if (is_colour_code(line_.substr(at))) return at + 4;
            row_.write("@", 1);
            break;
        case '\r': row_.move_to(0); break;
        case '\b': row_.move_left(1); break;
        case '\t': row_.move_right(8 - row_.column() % 8); break;
        case '\f': row_.page_break(); break;
        default:
            if (utf8_ && static_cast<unsigned char>(line_[at]) >= 128) return play_utf8(at);
            break;  // other controls show nothing
        }
        return at + 1;
    }

    std::size_t play_escape(std::size_t at) {
        std::size_t i = at + 1;
        if (i < line_.size() && line_[i] == '[') return play_csi(i + 1);
        if (i < line_.size() && starts_a_string(line_[i])) return skip_string(line_, i + 1);
        while (i < line_.size() && line_[i] >= 0x20 && line_[i] <= 0x2F) ++i;
        return i < line_.size() && line_[i] >= 0x30 && line_[i] <= 0x7E ? i + 1 : i;
    }

    // ESC [, parameter and intermediate bytes, and a final byte; `at` is the
    // first byte after the '['. A byte that cannot be part of it drops the
    // sequence there; a sequence cut off by the line end shows nothing.
    std::size_t play_csi(std::size_t at) {
        const std::size_t end = capture_scan::first_marked(line_, at, capture_scan::NonParameterMarks());
        if (end == line_.size() || line_[end] < 0x40 || line_[end] > 0x7E) return end;
        play_control_sequence(line_[end], line_.substr(at, end - at), row_);
        return end + 1;
    }

    std::size_t play_utf8(std::size_t at) {
        char32_t character;
        const std::size_t length = decode_utf8(line_.substr(at), character);
        if (length == 0) {
            row_.write(line_.data() + at, 1);
            return at + 1;
        }
        const int columns = terminal_columns_of(character);
        if (columns == 0) return at + length;
        const int code = cp437_code_for(character);
        // Codes below 32 have glyphs too, but in a text line they would be
        // line ends, tabs or Ctrl-Z.
        if (code >= 32) {
            const char byte = static_cast<char>(code);
            row_.write(&byte, 1);
        } else {
            row_.write("??", static_cast<std::size_t>(columns));
        }
        return at + length;
    }

    std::string_view line_;
    bool utf8_;
    Row& row_;
    capture_scan::LookWindow looks_;
};

}  // namespace

bool shows_as_is(std::string_view line, CaptureEncoding encoding) {
    const capture_scan::LookMarks needs_a_look(encoding == CaptureEncoding::utf8);
    // Only an '@' that starts no colour code shows as it is.
    for (std::size_t i = capture_scan::first_marked(line, 0, needs_a_look); i < line.size();
         i = capture_scan::first_marked(line, i + 1, needs_a_look))
        if (line[i] != '@' || is_colour_code(line.substr(i))) return false;
    return true;
}

bool render_capture_line(std::string_view line, CaptureEncoding encoding, ByteBuffer& out) {
    Row row(out);
    LinePlayer(line, encoding == CaptureEncoding::utf8, row).play();
    row.end_row();
    return !row.failed();
}
