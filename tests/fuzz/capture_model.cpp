// The reading rules of plain lists and captures, one byte at a time, for the
// loader's fuzz target to hold the loader against.
#include "capture_model.h"

#include <algorithm>
#include <cstdint>

#include "fuzz_support.h"
#include "selector/list/capture_utf8.h"

namespace {

constexpr int COLUMNS = 80, ROWS = 25;
constexpr size_t START_OF_FILE = 1 << 16;

bool is_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// The length of the well-formed UTF-8 sequence at `at` and its character.
size_t utf8_at(const std::string& text, size_t at, char32_t& character) {
    const uint8_t lead = static_cast<uint8_t>(text[at]);
    const size_t length = utf8_lead_length(lead);
    if (length == 0 || at + length > text.size()) return 0;
    character = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        const uint8_t byte = static_cast<uint8_t>(text[at + k]);
        if (k == 1 ? !utf8_first_continuation_fits(lead, byte) : (byte & 0xC0) != 0x80) return 0;
        character = character << 6 | (byte & 0x3F);
    }
    return length;
}

// Valid, a cut-off sequence at the end allowed, with one character that is
// not two PC drawing bytes reading as a character the PC set has not.
bool is_utf8_start(const std::string& start) {
    bool sensible = false;
    for (size_t i = 0; i < start.size();) {
        char32_t character;
        const uint8_t byte = static_cast<uint8_t>(start[i]);
        if (byte < 0x80) {
            ++i;
        } else if (const size_t length = utf8_at(start, i, character)) {
            const auto drawing = [](char c) { return uint8_t(c) >= 0xB0 && uint8_t(c) <= 0xDF; };
            if (!(length == 2 && drawing(start[i]) && drawing(start[i + 1]) && pc_code_of(character) < 0))
                sensible = true;
            i += length;
        } else {
            bool cut_off = utf8_lead_length(byte) > start.size() - i;
            for (size_t k = i + 1; cut_off && k < start.size(); ++k)
                cut_off = (uint8_t(start[k]) & 0xC0) == 0x80;
            return cut_off && sensible;
        }
    }
    return sensible;
}

bool shows_a_capture(const std::string& start) {
    for (size_t i = 0; i < start.size(); ++i) {
        const uint8_t byte = static_cast<uint8_t>(start[i]);
        if (byte == 0x1B || start.compare(i, 5, "More?") == 0) return true;
        if (start.compare(i, 2, "@X") == 0 && i + 3 < start.size() && is_hex(start[i + 2]) &&
            is_hex(start[i + 3]))
            return true;
        if (byte == 0xFF && i + 2 < start.size() && uint8_t(start[i + 1]) >= 0xFA &&
            uint8_t(start[i + 1]) < 0xFF && uint8_t(start[i + 2]) < 0x40)
            return true;
    }
    return false;
}

// The capture without telnet negotiation, Ctrl-Z and SAUCE records.
std::string without_negotiation(const std::string& bytes) {
    std::string out;
    const size_t n = bytes.size();
    for (size_t i = 0; i < n;) {
        const uint8_t byte = static_cast<uint8_t>(bytes[i]);
        if (byte == 0xFF) {
            const uint8_t command = i + 1 < n ? static_cast<uint8_t>(bytes[i + 1]) : 0xF1;
            if (command == 0xFF) {
                out += '\xff';
                i += 2;
            } else if (command == 0xFA) {
                size_t k = i + 2;
                while (k < n && !(uint8_t(bytes[k]) == 0xFF && k + 1 < n && uint8_t(bytes[k + 1]) == 0xF0))
                    k += uint8_t(bytes[k]) == 0xFF ? 2 : 1;
                i = k + 2;
            } else if (command >= 0xF0) {
                i += command >= 0xFB ? 3 : 2;
            } else {
                out += '\xff';
                ++i;
            }
        } else if (byte == 0x1A) {
            const std::string tag = bytes.substr(i + 1, 5);
            if (tag == "SAUCE" || tag == "COMNT") {
                size_t k = i + 1 + (tag == "SAUCE" ? 128 : 5);
                while (k < n && bytes[k] != '\n') ++k;
                i = k;
            } else {
                ++i;
            }
        } else {
            out += bytes[i++];
        }
    }
    return out;
}

std::string trimmed(const std::string& row) { return row.substr(0, row.find_last_not_of(' ') + 1); }

// The terminal, its rows as strings of 80 cells.
struct Terminal {
    std::vector<ModelRow>& history;
    std::vector<std::string> screen = std::vector<std::string>(ROWS, std::string(COLUMNS, ' '));
    std::vector<bool> wrapped = std::vector<bool>(ROWS, false);
    int row = 0, column = 0, saved_row = 0, saved_column = 0, top = 0, bottom = ROWS - 1;
    bool pending = false, auto_wrap = true;
    char last = 0;

    void to_history(int r) { history.push_back({trimmed(screen[r]), wrapped[r]}); }
    void blank(int r) {
        screen[r] = std::string(COLUMNS, ' ');
        wrapped[r] = false;
    }
    void scroll_up(int from, int to, int count) {
        for (int k = 0; k < std::min(count, to - from + 1); ++k) {
            to_history(from);
            screen.erase(screen.begin() + from);
            screen.insert(screen.begin() + to, std::string(COLUMNS, ' '));
            wrapped.erase(wrapped.begin() + from);
            wrapped.insert(wrapped.begin() + to, false);
        }
    }
    void scroll_down(int from, int to, int count) {
        for (int k = 0; k < std::min(count, to - from + 1); ++k) {
            screen.erase(screen.begin() + to);
            screen.insert(screen.begin() + from, std::string(COLUMNS, ' '));
            wrapped.erase(wrapped.begin() + to);
            wrapped.insert(wrapped.begin() + from, false);
        }
    }
    void line_feed() {
        if (row == bottom)
            scroll_up(top, bottom, 1);
        else if (row < ROWS - 1)
            ++row;
    }
    void put(char cell) {
        if (pending) {
            pending = false;
            column = 0;
            line_feed();
            wrapped[row] = true;
        }
        screen[row][column] = cell;
        last = cell;
        if (column < COLUMNS - 1)
            ++column;
        else
            pending = auto_wrap;
    }
    void erase(int r, int from, int to) {
        for (int c = from; c <= std::min(to, COLUMNS - 1); ++c) screen[r][c] = ' ';
        if (from == 0) wrapped[r] = false;
    }
    // Rows from..to up to the last that holds anything, to the history; then blank.
    void push(int from, int to) {
        while (to >= from && trimmed(screen[to]).empty()) --to;
        for (int r = from; r <= to; ++r) to_history(r);
        for (int r = from; r <= to; ++r) blank(r);
    }
    void page() {
        push(0, ROWS - 1);
        for (int r = 0; r < ROWS; ++r) blank(r);
        row = column = 0;
        pending = false;
    }
    void finish() {
        int end = ROWS - 1;
        while (end >= 0 && trimmed(screen[end]).empty()) --end;
        for (int r = 0; r <= end; ++r) to_history(r);
    }
};

// Parameters of a control sequence, 0 for an empty one, clamped at 65535;
// only the first 16 count.
struct Parameters {
    std::vector<int> values;
    bool marker = false, intermediate = false, ignore = false;
    int get(size_t i, int fallback) const {
        return i < values.size() && i < 16 && values[i] != 0 ? values[i] : fallback;
    }
};

void control_sequence(Terminal& t, char final, const Parameters& p) {
    const int n = p.get(0, 1);
    const int in_row = COLUMNS - 1;
    auto stop_wrap = [&] { t.pending = false; };
    if (final == 'h' || final == 'l') {
        for (size_t i = 0; p.marker && i < std::min<size_t>(p.values.size(), 16); ++i)
            if (p.values[i] == 7) {
                t.auto_wrap = final == 'h';
                if (!t.auto_wrap) stop_wrap();
            }
        return;
    }
    if (p.marker) return;
    const int lowest = t.row >= t.top ? t.top : 0, highest = t.row <= t.bottom ? t.bottom : ROWS - 1;
    const bool in_region = t.row >= t.top && t.row <= t.bottom;
    switch (final) {
    case 'A': t.row = std::max(t.row - n, lowest), stop_wrap(); break;
    case 'B':
    case 'e': t.row = std::min(t.row + n, highest), stop_wrap(); break;
    case 'C':
    case 'a': t.column = std::min(t.column + n, in_row), stop_wrap(); break;
    case 'D': t.column = std::max(t.column - n, 0), stop_wrap(); break;
    case 'E': t.row = std::min(t.row + n, highest), t.column = 0, stop_wrap(); break;
    case 'F': t.row = std::max(t.row - n, lowest), t.column = 0, stop_wrap(); break;
    case 'G':
    case '`': t.column = std::min(n - 1, in_row), stop_wrap(); break;
    case 'd': t.row = std::min(n - 1, ROWS - 1), stop_wrap(); break;
    case 'H':
    case 'f':
        t.row = std::min(n - 1, ROWS - 1), t.column = std::min(p.get(1, 1) - 1, in_row), stop_wrap();
        break;
    case 'I': t.column = std::min((t.column / 8 + std::min(n, 10)) * 8, in_row), stop_wrap(); break;
    case 'Z': t.column = std::max((t.column + 7) / 8 - std::min(n, 10), 0) * 8, stop_wrap(); break;
    case 'K': {
        const int mode = p.get(0, 0);
        if (mode > 2) return;
        t.erase(t.row, mode == 0 ? t.column : 0, mode == 1 ? t.column : in_row);
        stop_wrap();
        break;
    }
    case 'J': {
        const int mode = p.get(0, 0);
        if (mode == 2) return t.page();
        if (mode == 0) {
            t.erase(t.row, t.column, in_row);
            for (int r = t.row + 1; r < ROWS; ++r) t.blank(r);
        } else if (mode == 1) {
            t.push(0, t.row - 1);
            for (int r = 0; r < t.row; ++r) t.blank(r);
            t.erase(t.row, 0, t.column);
        } else {
            return;
        }
        stop_wrap();
        break;
    }
    case '@': {
        std::string& cells = t.screen[t.row];
        const int count = std::min(n, COLUMNS - t.column);
        cells.insert(t.column, std::string(count, ' '));
        cells.resize(COLUMNS);
        stop_wrap();
        break;
    }
    case 'P': {
        std::string& cells = t.screen[t.row];
        cells.erase(t.column, std::min(n, COLUMNS - t.column));
        cells.resize(COLUMNS, ' ');
        stop_wrap();
        break;
    }
    case 'X': t.erase(t.row, t.column, t.column + n - 1), stop_wrap(); break;
    case 'b': {
        const int room = t.pending ? COLUMNS : COLUMNS - t.column;
        for (int k = 0; t.last != 0 && k < std::min(n, room); ++k) t.put(t.last);
        break;
    }
    case 'L':
        if (in_region) t.scroll_down(t.row, t.bottom, n), stop_wrap();
        break;
    case 'M':
        if (in_region) {
            for (int k = 0; k < std::min(n, t.bottom - t.row + 1); ++k) {
                t.screen.erase(t.screen.begin() + t.row);
                t.screen.insert(t.screen.begin() + t.bottom, std::string(COLUMNS, ' '));
                t.wrapped.erase(t.wrapped.begin() + t.row);
                t.wrapped.insert(t.wrapped.begin() + t.bottom, false);
            }
            stop_wrap();
        }
        break;
    case 'S': t.scroll_up(t.top, t.bottom, n); break;
    case 'T':
        if (p.values.size() <= 1) t.scroll_down(t.top, t.bottom, n);
        break;
    case 'r': {
        const int top = n - 1, bottom = std::min(p.get(1, ROWS), ROWS) - 1;
        if (top < bottom) t.top = top, t.bottom = bottom, t.row = t.column = 0, stop_wrap();
        break;
    }
    case 's':
        if (p.values.empty()) t.saved_row = t.row, t.saved_column = t.column;
        break;
    case 'u': t.row = t.saved_row, t.column = t.saved_column, t.pending = false; break;
    default: break;
    }
}

void escape_sequence(Terminal& t, char final) {
    switch (final) {
    case '7': t.saved_row = t.row, t.saved_column = t.column; break;
    case '8': t.row = t.saved_row, t.column = t.saved_column, t.pending = false; break;
    case 'D': t.pending = false, t.line_feed(); break;
    case 'E': t.column = 0, t.pending = false, t.line_feed(); break;
    case 'M':
        if (t.row == t.top)
            t.scroll_down(t.top, t.bottom, 1);
        else if (t.row > 0)
            --t.row;
        break;
    case 'c':
        t.page();
        t.top = 0, t.bottom = ROWS - 1, t.auto_wrap = true;
        t.saved_row = t.saved_column = 0;
        break;
    default: break;
    }
}

enum class Mode { text, escape, escape_intermediate, csi, string, string_escape };

// A control byte; it acts inside sequences too. Returns the mode after it.
Mode control(Terminal& t, uint8_t byte, Mode mode) {
    if (byte == '\b') t.column = std::max(t.column - 1, 0), t.pending = false;
    if (byte == '\t' && t.column < COLUMNS - 1)
        t.column = std::min((t.column / 8 + 1) * 8, COLUMNS - 1), t.pending = false;
    if (byte == '\n' || byte == '\v') t.column = 0, t.pending = false, t.line_feed();
    if (byte == '\f') t.page();
    if (byte == '\r') t.column = 0, t.pending = false;
    if (byte == 0x18 || byte == 0x1A) return Mode::text;
    if (byte == 0x1B) return Mode::escape;
    return mode;
}

void put_character(Terminal& t, char32_t character) {
    const int columns = terminal_columns_of(character);
    if (columns == 2) {
        if (t.column == COLUMNS - 1 && !t.pending && t.auto_wrap) t.pending = true;
        t.put('?');
        t.put('?');
    } else if (columns == 1) {
        const int code = pc_code_of(character);
        t.put(code >= 32 ? static_cast<char>(code) : '?');
    }
}

void play(Terminal& t, const std::string& bytes, bool utf8) {
    Mode mode = Mode::text;
    Parameters p;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const uint8_t byte = static_cast<uint8_t>(bytes[i]);
        if (mode == Mode::string) {
            if (byte == '\a' || byte == 0x18 || byte == 0x1A) mode = Mode::text;
            if (byte == 0x1B) mode = Mode::string_escape;
            if (byte == '\n') mode = control(t, byte, Mode::text);
            continue;
        }
        if (mode == Mode::string_escape) {
            mode = Mode::text;
            if (byte == '\\') continue;
            mode = Mode::escape;
            p = Parameters();
        }
        if (mode != Mode::text && byte >= 0x80) mode = Mode::text;  // text again
        if (mode != Mode::text && byte == 0x7F) continue;
        if (byte < 0x20) {
            const Mode next = control(t, byte, mode);
            if (next == Mode::escape) p = Parameters();
            mode = next;
            continue;
        }
        switch (mode) {
        case Mode::escape:
            if (byte == '[')
                mode = Mode::csi;
            else if (std::string("]PX^_").find(char(byte)) != std::string::npos)
                mode = Mode::string;
            else if (byte <= 0x2F)
                mode = Mode::escape_intermediate;
            else
                escape_sequence(t, char(byte)), mode = Mode::text;
            continue;
        case Mode::escape_intermediate:
            if (byte >= 0x30) mode = Mode::text;
            continue;
        case Mode::csi:
            if (byte <= 0x2F) {
                p.intermediate = true;
            } else if (byte <= 0x3F) {
                if (p.intermediate || (byte >= '<' && (p.marker || !p.values.empty()))) p.ignore = true;
                if (byte >= '<') {
                    p.marker = true;
                    continue;
                }
                if (p.values.empty()) p.values.push_back(0);
                if (byte == ';' || byte == ':')
                    p.values.push_back(0);
                else
                    p.values.back() = std::min(p.values.back() * 10 + (byte - '0'), 65535);
            } else {
                if (!p.intermediate && !p.ignore) control_sequence(t, char(byte), p);
                mode = Mode::text;
            }
            continue;
        default: break;
        }
        if (byte == '@' && bytes.compare(i, 2, "@X") == 0 && i + 3 < bytes.size() && is_hex(bytes[i + 2]) &&
            is_hex(bytes[i + 3])) {
            i += 3;
            continue;
        }
        char32_t character;
        const size_t length = utf8 && byte >= 0x80 ? utf8_at(bytes, i, character) : 0;
        if (length > 0) {
            put_character(t, character);
            i += length - 1;
        } else if (byte != 0x7F) {
            t.put(char(byte));
        }
    }
}

std::vector<ModelRow> plain_lines(const std::string& file, bool utf8) {
    std::vector<ModelRow> lines;
    const std::string text = file.substr(0, file.find('\x1a'));
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end != std::string::npos && !line.empty() && line.back() == '\r') line.pop_back();
        std::string shown;
        for (size_t i = 0; i < line.size(); ++i) {
            char32_t character;
            const size_t length = utf8 ? utf8_at(line, i, character) : 0;
            if (length == 0) {
                if (line[i] != '\0') shown += line[i];
                continue;
            }
            const int columns = terminal_columns_of(character);
            const int code = pc_code_of(character);
            shown += columns == 1 && code >= 32 ? std::string(1, char(code)) : std::string(columns, '?');
            i += length - 1;
        }
        lines.push_back({shown, false});
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace

bool model_whole_file_line(const std::string& text) {
    if (text.size() < 31 || text[0] == ' ') return false;
    const size_t blank = text.find(' ');
    if (blank > 12) return false;
    const size_t digits = text.find_first_not_of(' ', blank);
    if (digits >= 21 || text.find_first_not_of("0123456789", digits) != 21 || text.compare(21, 2, "  ") != 0)
        return false;
    for (size_t i = 23; i < 31; ++i)
        if ((i - 23) % 3 == 2 ? text[i] != '-' : !(text[i] >= '0' && text[i] <= '9')) return false;
    return text.size() == 31 || text[31] == ' ';
}

std::vector<ModelRow> model_list_rows(const std::string& file, bool& capture) {
    const std::string start = file.substr(0, START_OF_FILE);
    capture = shows_a_capture(start.substr(0, start.find('\x1a')));
    if (!capture) return plain_lines(file, is_utf8_start(start.substr(0, start.find('\x1a'))));
    const std::string bytes = without_negotiation(file);
    std::vector<ModelRow> rows;
    Terminal terminal{rows};
    play(terminal, bytes, is_utf8_start(without_negotiation(start)));
    terminal.finish();
    return rows;
}
