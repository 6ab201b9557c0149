#include "capture_model.h"

#include <algorithm>
#include <cstdint>

#include "fuzz_support.h"
#include "selector/list/capture_utf8.h"

namespace {

constexpr size_t RIGHT_MARGIN = 79;  // the last column of the row
constexpr size_t START_OF_FILE = 1 << 16;

bool is_continuation(uint8_t byte) { return byte >= 0x80 && byte <= 0xBF; }

size_t lead_length(uint8_t lead) {
    return lead >= 0xC2 && lead <= 0xDF   ? 2
           : lead >= 0xE0 && lead <= 0xEF ? 3
           : lead >= 0xF0 && lead <= 0xF4 ? 4
                                          : 0;
}

// The length of the well-formed UTF-8 sequence at `at` and its character;
// 0 when none starts there.
size_t utf8_at(const std::string& text, size_t at, char32_t& character) {
    const uint8_t lead = static_cast<uint8_t>(text[at]);
    const size_t length = lead_length(lead);
    if (length == 0 || at + length > text.size()) return 0;
    character = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        const uint8_t byte = static_cast<uint8_t>(text[at + k]);
        if (k == 1 ? !utf8_first_continuation_fits(lead, byte) : !is_continuation(byte)) return 0;
        character = character << 6 | (byte & 0x3F);
    }
    return length;
}

// Well-formed with at least one multi-byte sequence; a sequence cut off by
// the end counts as well-formed.
bool is_utf8_start(const std::string& start) {
    bool multi_byte = false;
    for (size_t i = 0; i < start.size();) {
        char32_t character;
        if (static_cast<uint8_t>(start[i]) < 0x80) {
            ++i;
        } else if (const size_t length = utf8_at(start, i, character)) {
            multi_byte = true;
            i += length;
        } else {
            const size_t wanted = lead_length(static_cast<uint8_t>(start[i]));
            bool cut_off = wanted > start.size() - i;
            for (size_t k = i + 1; cut_off && k < start.size(); ++k)
                cut_off = is_continuation(static_cast<uint8_t>(start[k]));
            return cut_off && multi_byte;
        }
    }
    return multi_byte;
}

bool is_colour_code(const std::string& line, size_t at) {
    auto hex = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    };
    return at + 3 < line.size() && line[at] == '@' && line[at + 1] == 'X' && hex(line[at + 2]) &&
           hex(line[at + 3]);
}

bool shows_as_is(const std::string& line, bool utf8) {
    for (size_t i = 0; i < line.size(); ++i) {
        const uint8_t byte = static_cast<uint8_t>(line[i]);
        if (byte < 32 || byte == 127 || (utf8 && byte >= 128) || is_colour_code(line, i)) return false;
    }
    return true;
}

// One terminal row; the rows it ends go to `rows`.
struct Row {
    explicit Row(std::vector<std::string>& ended) : rows(ended) {}

    std::vector<std::string>& rows;
    std::string cells;
    size_t column = 0;

    void write(char c) {
        if (cells.size() <= column) cells.resize(column + 1, ' ');
        cells[column++] = c;
    }
    void move_right(size_t count) { column = std::max(column, std::min(column + count, RIGHT_MARGIN)); }
    void trim() { cells.erase(cells.find_last_not_of(' ') + 1); }
    void end_row() {
        trim();
        rows.push_back(cells);
        cells.clear();
        column = 0;
    }
    void page_break() {
        trim();
        if (!cells.empty()) rows.push_back(cells);
        cells.clear();
        column = 0;
    }
};

// The numbers of a control sequence's parameter bytes; false when they hold
// anything but digits, ';' and ':'.
bool read_numbers(const std::string& text, std::vector<uint32_t>& numbers) {
    numbers.assign(1, 0);
    for (char c : text) {
        if (c >= '0' && c <= '9')
            numbers.back() = std::min<uint32_t>(numbers.back() * 10 + (c - '0'), 65535);
        else if (c == ';' || c == ':')
            numbers.push_back(0);
        else
            return false;
    }
    return true;
}

void control_sequence(char final, const std::string& parameters, Row& row) {
    std::vector<uint32_t> n;
    if (!read_numbers(parameters, n)) return;
    const auto count = [&](size_t index) -> size_t {
        return index < n.size() && n[index] != 0 ? n[index] : 1;
    };
    switch (final) {
    case 'C': row.move_right(count(0)); break;
    case 'D': row.column -= std::min(count(0), row.column); break;
    case 'G': row.column = std::min(count(0) - 1, RIGHT_MARGIN); break;
    case 'K':
        if (n[0] == 0) row.cells.resize(std::min(row.cells.size(), row.column));
        if (n[0] == 1) std::fill_n(row.cells.begin(), std::min(row.cells.size(), row.column + 1), ' ');
        if (n[0] == 2) row.cells.clear();
        break;
    case 'J':
        if (n[0] >= 2) row.page_break();
        break;
    case 'H':
    case 'f':
        row.page_break();
        row.column = std::min(count(1) - 1, RIGHT_MARGIN);
        break;
    default: break;
    }
}

// Plays the escape sequence at `at` and returns where the line goes on.
size_t escape(const std::string& line, size_t at, Row& row) {
    const size_t size = line.size();
    size_t i = at + 1;
    if (i < size && line[i] == '[') {
        size_t end = i + 1;
        while (end < size && line[end] >= 0x20 && line[end] <= 0x3F) ++end;
        if (end == size || line[end] < 0x40 || line[end] > 0x7E) return end;
        control_sequence(line[end], line.substr(i + 1, end - i - 1), row);
        return end + 1;
    }
    if (i < size && std::string("]PX^_").find(line[i]) != std::string::npos) {
        for (size_t k = i + 1; k < size; ++k) {
            if (line[k] == '\a') return k + 1;
            if (line[k] == '\x1b') return k + 1 < size && line[k + 1] == '\\' ? k + 2 : k;
        }
        return size;
    }
    while (i < size && line[i] >= 0x20 && line[i] <= 0x2F) ++i;
    return i < size && line[i] >= 0x30 && line[i] <= 0x7E ? i + 1 : i;
}

// A UTF-8 character at `at` written as its PC code, '?' for each column
// when it has none (codes below 32 would be line ends, tabs or Ctrl-Z), and
// nothing for a combining one; a byte of no character written as it is.
size_t utf8_character(const std::string& line, size_t at, Row& row) {
    char32_t character;
    const size_t length = utf8_at(line, at, character);
    if (length == 0) {
        row.write(line[at]);
        return at + 1;
    }
    const int columns = terminal_columns_of(character);
    const int code = pc_code_of(character);
    if (columns == 0) return at + length;
    if (code >= 32)
        row.write(static_cast<char>(code));
    else
        for (int k = 0; k < columns; ++k) row.write('?');
    return at + length;
}

void play(const std::string& line, bool utf8, Row& row) {
    for (size_t i = 0; i < line.size();) {
        const uint8_t byte = static_cast<uint8_t>(line[i]);
        if (byte == 0x1b) {
            i = escape(line, i, row);
            continue;
        }
        if (is_colour_code(line, i)) {
            i += 4;
            continue;
        }
        if (utf8 && byte >= 128) {
            i = utf8_character(line, i, row);
            continue;
        }
        if (byte == '\r') row.column = 0;
        if (byte == '\b' && row.column > 0) --row.column;
        if (byte == '\t') row.move_right(8 - row.column % 8);
        if (byte == '\f') row.page_break();
        if (byte >= 32 && byte != 127) row.write(line[i]);
        ++i;
    }
    row.end_row();
}

}  // namespace

std::vector<std::string> model_capture_rows(const std::string& file) {
    const std::string bytes = file.substr(0, file.find('\x1a'));
    const bool utf8 = is_utf8_start(bytes.substr(0, START_OF_FILE));
    std::vector<std::string> rows;
    Row row(rows);
    for (size_t start = 0;;) {
        const size_t end = bytes.find('\n', start);
        std::string line = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end != std::string::npos && !line.empty() && line.back() == '\r') line.pop_back();
        if (shows_as_is(line, utf8))
            rows.push_back(line);
        else
            play(line, utf8, row);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return rows;
}
