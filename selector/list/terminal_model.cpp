// The caller's terminal played from a capture: the byte parser of a VT100,
// the screen with its scroll region, and the rows it hands to the history.
#include "selector/list/terminal_model.h"

#include <algorithm>
#include <cstring>

#include "selector/list/capture_scan.h"
#include "selector/list/capture_utf8.h"

namespace {

constexpr int LAST_COLUMN = TERMINAL_COLUMNS - 1;
constexpr int LAST_ROW = TERMINAL_ROWS - 1;
constexpr int TAB_WIDTH = 8;
constexpr unsigned LARGEST_PARAMETER = 65535;

bool is_hex_digit(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// OSC, DCS, SOS, PM and APC: strings that show nothing.
bool starts_a_string(unsigned char c) { return c == ']' || c == 'P' || c == 'X' || c == '^' || c == '_'; }

// The second byte of a sequence is narrower after some leads: no overlong
// forms, surrogates or characters past U+10FFFF.
bool second_byte_fits(unsigned char lead, unsigned char byte) {
    unsigned char low = 0x80, high = 0xBF;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
    return byte >= low && byte <= high;
}

// The runs of text between a capture's sequences are short: copied in moves
// of a fixed size, overlapping at the end, they cost no library call. No
// byte outside [0, count) is read or written.
void copy_cells(char* to, const char* from, std::size_t count) {
    if (count >= 8) {
        for (std::size_t at = 0; at + 8 < count; at += 8) std::memcpy(to + at, from + at, 8);
        std::memcpy(to + count - 8, from + count - 8, 8);
    } else if (count >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + count - 4, from + count - 4, 4);
    } else if (count > 0) {
        to[0] = from[0];
        to[count / 2] = from[count / 2];
        to[count - 1] = from[count - 1];
    }
}

// How many bytes from `from` on repeat the `period` bytes before them, a
// block at a time: the run of a sequence sent again and again.
std::size_t repeated_bytes(std::string_view bytes, std::size_t from, std::size_t period) {
    using capture_scan::BLOCK;
    std::size_t at = from;
    for (; at + BLOCK <= bytes.size(); at += BLOCK) {
        const capture_scan::Block here = capture_scan::block_at(bytes.data() + at);
        const capture_scan::Block before = capture_scan::block_at(bytes.data() + at - period);
        const unsigned same = capture_scan::bits_of(reinterpret_cast<capture_scan::Block>(here == before));
        if (same != 0xFFFF) return at + static_cast<std::size_t>(__builtin_ctz(~same)) - from;
    }
    while (at < bytes.size() && bytes[at] == bytes[at - period]) ++at;
    return at - from;
}

std::size_t trimmed(const char* cells, std::size_t length) {
    while (length > 0 && cells[length - 1] == ' ') --length;
    return length;
}

}  // namespace

// Colour changes come first: they are most of every capture's sequences.
const TerminalModel::Sequence TerminalModel::control_sequences[] = {
    {'m', nullptr, true},
    {'K', &TerminalModel::erase_line, true},
    {'H', &TerminalModel::cursor_position, true},
    {'f', &TerminalModel::cursor_position, true},
    {'C', &TerminalModel::cursor_forward, false},
    {'a', &TerminalModel::cursor_forward, false},
    {'D', &TerminalModel::cursor_back, false},
    {'A', &TerminalModel::cursor_up, false},
    {'B', &TerminalModel::cursor_down, false},
    {'e', &TerminalModel::cursor_down, false},
    {'E', &TerminalModel::next_line, false},
    {'F', &TerminalModel::previous_line, false},
    {'G', &TerminalModel::cursor_column, true},
    {'`', &TerminalModel::cursor_column, true},
    {'d', &TerminalModel::cursor_row, true},
    {'J', &TerminalModel::erase_display, true},
    {'@', &TerminalModel::insert_characters, false},
    {'P', &TerminalModel::delete_characters, false},
    {'X', &TerminalModel::erase_characters, true},
    {'b', &TerminalModel::repeat, false},
    {'L', &TerminalModel::insert_lines, false},
    {'M', &TerminalModel::delete_lines, false},
    {'S', &TerminalModel::scroll_up_sequence, false},
    {'T', &TerminalModel::scroll_down_sequence, false},
    {'I', &TerminalModel::tab_forward, false},
    {'Z', &TerminalModel::tab_back, false},
    {'h', &TerminalModel::set_mode, true},
    {'l', &TerminalModel::reset_mode, true},
    {'r', &TerminalModel::set_margins, true},
    {'s', &TerminalModel::save_cursor, true},
    {'u', &TerminalModel::restore_cursor, true},
    {'\0', nullptr, false},
};

const TerminalModel::Sequence TerminalModel::escape_sequences[] = {
    {'7', &TerminalModel::save_cursor, true},
    {'8', &TerminalModel::restore_cursor, true},
    {'D', &TerminalModel::index, false},
    {'E', &TerminalModel::next_line_escape, false},
    {'M', &TerminalModel::reverse_index, false},
    {'c', &TerminalModel::reset, true},
    {'\0', nullptr, false},
};

// The control sequences by final byte, for the parser's one look-up.
TerminalModel::ActionsByFinal::ActionsByFinal() {
    for (const Sequence* sequence = control_sequences; sequence->final != '\0'; ++sequence) {
        actions[sequence->final - 0x40] = sequence->action;
        once_is_enough[sequence->final - 0x40] = sequence->once_is_enough;
    }
}

const TerminalModel::ActionsByFinal TerminalModel::control_sequence_actions;

int TerminalModel::Parameters::at_least(int index, int fallback) const {
    return index < count && index < MOST && values[index] != 0 ? values[index] : fallback;
}

TerminalModel::TerminalModel(bool utf8, TerminalRows& rows) : rows_(rows), utf8_(utf8) {
    std::memset(cells_, ' ', sizeof cells_);
    for (int row = 0; row < TERMINAL_ROWS; ++row) {
        order_[row] = static_cast<uint8_t>(row);
        length_[row] = 0;
        wrapped_[row] = false;
    }
}

void TerminalModel::play(std::string_view bytes) {
    const capture_scan::LookMarks needs_a_look(utf8_);
    for (std::size_t i = 0; i < bytes.size() && !failed_;) {
        if (state_ == State::ground) {
            const std::size_t look = capture_scan::first_marked(bytes, i, needs_a_look);
            if (look > i) put_run(bytes.data() + i, look - i);
            i = look;
            if (i == bytes.size()) break;
            std::size_t after = play_whole_sequence(bytes, i);
            if (after > 0) {
                do i = after;
                while (i < bytes.size() && (after = play_whole_sequence(bytes, i)) > 0);
                continue;
            }
        }
        play_byte(static_cast<unsigned char>(bytes[i++]));
    }
}

// Most sequences of a capture are ESC [, digits and ';' and a final byte,
// all in the bytes at hand: read at once, they cost a few steps. Returns
// where the bytes go on, 0 for anything else, which the parser reads a byte
// at a time.
std::size_t TerminalModel::play_whole_sequence(std::string_view bytes, std::size_t at) {
    if (bytes[at] != '\x1b' || at + 2 >= bytes.size() || bytes[at + 1] != '[') return 0;
    const auto is_parameter = [](char c) { return (c >= '0' && c <= '9') || c == ';'; };
    std::size_t end = at + 2;
    while (end < bytes.size() && is_parameter(bytes[end])) ++end;
    if (end == bytes.size() || bytes[end] < 0x40 || bytes[end] > 0x7E) return 0;
    if (control_sequence_actions.actions[bytes[end] - 0x40] == nullptr)
        return end + 1;  // colours, most of all
    return play_whole_action(bytes, at, end);
}

// The sequence from `at` to its final byte at `end`, for its action; a run of
// it that is enough once is played once, the rest of the run passed over.
std::size_t TerminalModel::play_whole_action(std::string_view bytes, std::size_t at, std::size_t end) {
    const int final = bytes[end] - 0x40;
    // Erasing in the row, next most, with no parameter or one digit.
    if (bytes[end] == 'K' && (end == at + 2 || (end == at + 3 && bytes[at + 2] != ';'))) {
        erase_in_row(end == at + 3 ? bytes[at + 2] - '0' : 0);
    } else {
        Parameters& p = parameters_;
        p.clear();
        unsigned value = 0;
        for (std::size_t i = at + 2; i < end; ++i) {
            if (bytes[i] != ';') {
                value = std::min<unsigned>(value * 10u + static_cast<unsigned>(bytes[i] - '0'),
                                           LARGEST_PARAMETER);
                continue;
            }
            if (p.count < Parameters::MOST) p.values[p.count] = static_cast<uint16_t>(value);
            ++p.count;
            value = 0;
        }
        if (end > at + 2) {
            if (p.count < Parameters::MOST) p.values[p.count] = static_cast<uint16_t>(value);
            ++p.count;
        }
        p.count = std::min(p.count, Parameters::MOST + 1);
        (this->*control_sequence_actions.actions[final])();
    }
    const std::size_t length = end + 1 - at;
    if (!control_sequence_actions.once_is_enough[final]) return end + 1;
    return end + 1 + repeated_bytes(bytes, end + 1, length) / length * length;
}

void TerminalModel::finish() {
    if (state_ == State::utf8) end_utf8_as_bytes();
    if (state_ == State::at || state_ == State::at_x || state_ == State::at_x_digit) put_held_at();
    int last = LAST_ROW;
    while (last >= 0 && trimmed(row_cells(last), row_length(last)) == 0) --last;
    for (int row = 0; row <= last && !failed_; ++row) emit(row);
}

void TerminalModel::play_byte(unsigned char byte) {
    // Inside an escape or control sequence a control byte acts and the
    // sequence goes on, DEL is passed over, and a byte from 128 up ends the
    // sequence and is text.
    const bool in_sequence = state_ == State::escape || state_ == State::escape_intermediate ||
                             state_ == State::csi || state_ == State::csi_ignore;
    if (in_sequence && (byte < 0x20 || byte >= 0x7F)) {
        if (byte < 0x20) control(byte);
        if (byte >= 0x80) {
            state_ = State::ground;
            ground_byte(byte);
        }
        return;
    }
    switch (state_) {
    case State::ground: ground_byte(byte); break;
    case State::escape:
        if (byte == '[') {
            state_ = State::csi;
        } else if (starts_a_string(byte)) {
            state_ = State::string;
        } else if (byte <= 0x2F) {
            state_ = State::escape_intermediate;
        } else {
            state_ = State::ground;
            escape_sequence(static_cast<char>(byte));
        }
        break;
    case State::escape_intermediate:
        if (byte >= 0x30) state_ = State::ground;  // character sets and the like
        break;
    case State::csi:
        if (byte <= 0x2F) {
            parameters_.intermediate = true;
        } else if (byte <= 0x3F) {
            if (parameters_.intermediate)
                state_ = State::csi_ignore;
            else
                collect_parameter(byte);
        } else {
            state_ = State::ground;
            const Action action = control_sequence_actions.actions[byte - 0x40];
            if (!parameters_.intermediate && action != nullptr) (this->*action)();
        }
        break;
    case State::csi_ignore:
        if (byte >= 0x40) state_ = State::ground;
        break;
    case State::string:
        // A line end ends a string too, so that one left open loses no list.
        if (byte == '\a' || byte == 0x18 || byte == 0x1A) state_ = State::ground;
        if (byte == 0x1B) state_ = State::string_escape;
        if (byte == '\n') {
            state_ = State::ground;
            control(byte);
        }
        break;
    case State::string_escape:
        state_ = State::ground;
        if (byte != '\\') {
            start_escape();
            play_byte(byte);
        }
        break;
    case State::utf8: utf8_byte(byte); break;
    case State::at:
    case State::at_x:
    case State::at_x_digit: at_byte(byte); break;
    }
}

void TerminalModel::ground_byte(unsigned char byte) {
    if (byte < 0x20) {
        control(byte);
    } else if (byte == '@') {
        state_ = State::at;
    } else if (byte >= 0x80 && utf8_ && utf8_sequence_length(byte) > 0) {
        utf8_bytes_[0] = byte;
        utf8_count_ = 1;
        utf8_needed_ = static_cast<int>(utf8_sequence_length(byte)) - 1;
        utf8_value_ = byte & (0x7F >> (utf8_needed_ + 1));
        state_ = State::utf8;
    } else if (byte != 0x7F) {
        put(static_cast<char>(byte));
    }
}

// A control byte acts wherever it comes, inside a sequence too; CAN and SUB
// end the sequence and ESC starts a new one.
void TerminalModel::control(unsigned char byte) {
    switch (byte) {
    case '\b':
        if (cursor_.column > 0) --cursor_.column;
        cursor_.pending_wrap = false;
        break;
    case '\t':  // at the last column it changes nothing, a wrap to come included
        if (cursor_.column == LAST_COLUMN) break;
        cursor_.column = std::min((cursor_.column / TAB_WIDTH + 1) * TAB_WIDTH, LAST_COLUMN);
        cursor_.pending_wrap = false;
        break;
    case '\n':
    case '\v':
        cursor_.column = 0;
        cursor_.pending_wrap = false;
        line_feed();
        break;
    case '\f': page_break(); break;
    case '\r':
        cursor_.column = 0;
        cursor_.pending_wrap = false;
        break;
    case 0x18:
    case 0x1A: state_ = State::ground; break;
    case 0x1B: start_escape(); break;
    default: break;
    }
}

void TerminalModel::start_escape() {
    parameters_.clear();
    state_ = State::escape;
}

void TerminalModel::collect_parameter(unsigned char byte) {
    Parameters& p = parameters_;
    if (byte >= '<') {  // a private marker, only before the parameters
        if (p.count > 0 || p.private_marker)
            state_ = State::csi_ignore;
        else
            p.private_marker = true;
        return;
    }
    if (p.count == 0) {
        p.count = 1;
        p.values[0] = 0;
    }
    if (byte == ';' || byte == ':') {
        if (p.count < Parameters::MOST) p.values[p.count] = 0;
        if (p.count <= Parameters::MOST) ++p.count;
        return;
    }
    if (p.count > Parameters::MOST) return;
    uint16_t& value = p.values[p.count - 1];
    value = static_cast<uint16_t>(std::min<unsigned>(value * 10u + (byte - '0'), LARGEST_PARAMETER));
}

void TerminalModel::escape_sequence(char final) {
    for (const Sequence* table = escape_sequences; table->final != '\0'; ++table) {
        if (table->final != final) continue;
        if (table->action != nullptr) (this->*table->action)();
        return;
    }
}

void TerminalModel::utf8_byte(unsigned char byte) {
    const bool fits = utf8_count_ == 1 ? second_byte_fits(utf8_bytes_[0], byte) : (byte & 0xC0) == 0x80;
    if (!fits) {
        end_utf8_as_bytes();
        ground_byte(byte);
        return;
    }
    utf8_bytes_[utf8_count_++] = byte;
    utf8_value_ = utf8_value_ << 6 | (byte & 0x3F);
    if (--utf8_needed_ > 0) return;
    state_ = State::ground;
    put_character(utf8_value_);
}

// A sequence that broke off: each of its bytes is a PC character.
void TerminalModel::end_utf8_as_bytes() {
    state_ = State::ground;
    for (int i = 0; i < utf8_count_; ++i) put(static_cast<char>(utf8_bytes_[i]));
}

// PCBoard's colour code: "@X" and two hex digits show nothing; anything
// else after an '@' shows as it came.
void TerminalModel::at_byte(unsigned char byte) {
    if (state_ == State::at && byte == 'X') {
        state_ = State::at_x;
        return;
    }
    if (state_ == State::at_x && is_hex_digit(byte)) {
        at_held_[0] = static_cast<char>(byte);
        state_ = State::at_x_digit;
        return;
    }
    if (state_ == State::at_x_digit && is_hex_digit(byte)) {
        state_ = State::ground;
        return;
    }
    put_held_at();
    ground_byte(byte);
}

void TerminalModel::put_held_at() {
    put('@');
    if (state_ != State::at) put('X');
    if (state_ == State::at_x_digit) put(at_held_[0]);
    state_ = State::ground;
}

void TerminalModel::put_character(uint32_t character) {
    char cells[2];
    const int columns = pc_cells_of(character, cells);
    if (columns == 2)
        put_wide();
    else if (columns == 1)
        put(cells[0]);
}

void TerminalModel::put(char cell) { put_run(&cell, 1); }

void TerminalModel::put_run(const char* cells, std::size_t count) {
    while (count > 0) {
        if (cursor_.pending_wrap) wrap();
        char* row = row_cells(cursor_.row);
        uint8_t& length = row_length(cursor_.row);
        const std::size_t room = static_cast<std::size_t>(TERMINAL_COLUMNS - cursor_.column);
        last_cell_ = cells[count - 1];
        if (!auto_wrap_ && count > room) {  // the rest lands on the last column
            std::memcpy(row + cursor_.column, cells, room - 1);
            row[LAST_COLUMN] = cells[count - 1];
            length = TERMINAL_COLUMNS;
            cursor_.column = LAST_COLUMN;
            return;
        }
        const std::size_t part = std::min(count, room);
        copy_cells(row + cursor_.column, cells, part);
        cursor_.column += static_cast<int>(part);
        length = static_cast<uint8_t>(std::max<int>(length, cursor_.column));
        if (cursor_.column == TERMINAL_COLUMNS) {
            cursor_.column = LAST_COLUMN;
            cursor_.pending_wrap = auto_wrap_;
        }
        cells += part;
        count -= part;
    }
}

// A wide character takes two columns; one that does not fit in the row goes
// on in the next, as a terminal puts it.
void TerminalModel::put_wide() {
    if (cursor_.column == LAST_COLUMN && !cursor_.pending_wrap && auto_wrap_) cursor_.pending_wrap = true;
    put_run("??", 2);
    last_cell_ = '?';
}

void TerminalModel::wrap() {
    cursor_.pending_wrap = false;
    cursor_.column = 0;
    line_feed();
    wrapped_[order_[cursor_.row]] = true;
}

void TerminalModel::line_feed() {
    if (cursor_.row == bottom_)
        scroll_up(top_, bottom_, 1);
    else if (cursor_.row < LAST_ROW)
        ++cursor_.row;
}

void TerminalModel::reverse_line_feed() {
    if (cursor_.row == top_)
        scroll_down(top_, bottom_, 1);
    else if (cursor_.row > 0)
        --cursor_.row;
}

// Row top+count becomes row top, and rows top..top+count-1 go to the bottom.
void TerminalModel::turn_rows_up(int top, int bottom, int count) {
    if (top == 0 && bottom == LAST_ROW && count == 1) {  // a line feed on the bottom row: of every line
        const uint8_t first = order_[0];
        std::memmove(order_, order_ + 1, LAST_ROW);
        order_[LAST_ROW] = first;
        return;
    }
    uint8_t turned[TERMINAL_ROWS];
    std::memcpy(turned, order_ + top, static_cast<std::size_t>(count));
    std::memmove(order_ + top, order_ + top + count, static_cast<std::size_t>(bottom + 1 - top - count));
    std::memcpy(order_ + bottom + 1 - count, turned, static_cast<std::size_t>(count));
}

// Rows top..top+count-1 go to the history; blank rows come in at the bottom.
void TerminalModel::scroll_up(int top, int bottom, int count) {
    count = std::min(count, bottom - top + 1);
    for (int row = top; row < top + count; ++row) emit(row);
    turn_rows_up(top, bottom, count);
    for (int row = bottom - count + 1; row <= bottom; ++row) blank_row(row);
}

// Rows pushed off the bottom are gone; blank rows come in at the top.
void TerminalModel::scroll_down(int top, int bottom, int count) {
    count = std::min(count, bottom - top + 1);
    std::rotate(order_ + top, order_ + bottom + 1 - count, order_ + bottom + 1);
    for (int row = top; row < top + count; ++row) blank_row(row);
}

void TerminalModel::blank_row(int row) {
    const int physical = order_[row];
    std::memset(cells_[physical], ' ', length_[physical]);
    length_[physical] = 0;
    wrapped_[physical] = false;
}

void TerminalModel::erase_cells(int row, int from, int to) {
    const int physical = order_[row];
    to = std::min(to, LAST_COLUMN);
    if (from == 0) wrapped_[physical] = false;  // no longer the rest of the row above
    if (from >= length_[physical] || from > to) return;
    const int end = std::min<int>(to + 1, length_[physical]);
    std::memset(cells_[physical] + from, ' ', static_cast<std::size_t>(end - from));
    if (end == length_[physical]) length_[physical] = static_cast<uint8_t>(from);
}

void TerminalModel::emit(int row) {
    const int physical = order_[row];
    if (failed_) return;
    const std::size_t length = trimmed(cells_[physical], length_[physical]);
    if (!rows_.add_row(cells_[physical], length, wrapped_[physical])) failed_ = true;
}

// Rows from..to go to the history as they are and are blanked; blank rows
// at the end of the range are left out of the history.
void TerminalModel::push_rows(int from, int to) {
    int last = to;
    while (last >= from && trimmed(row_cells(last), row_length(last)) == 0) --last;
    for (int row = from; row <= last; ++row) emit(row);
    for (int row = from; row <= to; ++row) blank_row(row);
}

void TerminalModel::page_break() {
    push_rows(0, LAST_ROW);
    cursor_.column = 0;
    cursor_.pending_wrap = false;
    cursor_.row = 0;
}

void TerminalModel::insert_characters() {
    if (parameters_.private_marker) return;
    char* row = row_cells(cursor_.row);
    uint8_t& length = row_length(cursor_.row);
    const int column = cursor_.column;
    const int count = std::min(parameters_.at_least(0, 1), TERMINAL_COLUMNS - column);
    std::memmove(row + column + count, row + column,
                 static_cast<std::size_t>(TERMINAL_COLUMNS - column - count));
    std::memset(row + column, ' ', static_cast<std::size_t>(count));
    if (length > column) length = static_cast<uint8_t>(std::min(TERMINAL_COLUMNS, length + count));
    cursor_.pending_wrap = false;
}

void TerminalModel::delete_characters() {
    if (parameters_.private_marker) return;
    char* row = row_cells(cursor_.row);
    uint8_t& length = row_length(cursor_.row);
    const int column = cursor_.column;
    const int count = std::min(parameters_.at_least(0, 1), TERMINAL_COLUMNS - column);
    std::memmove(row + column, row + column + count,
                 static_cast<std::size_t>(TERMINAL_COLUMNS - column - count));
    std::memset(row + TERMINAL_COLUMNS - count, ' ', static_cast<std::size_t>(count));
    if (length > column) length = static_cast<uint8_t>(std::max(column, length - count));
    cursor_.pending_wrap = false;
}

void TerminalModel::erase_characters() {
    if (parameters_.private_marker) return;
    erase_cells(cursor_.row, cursor_.column, cursor_.column + parameters_.at_least(0, 1) - 1);
    cursor_.pending_wrap = false;
}

void TerminalModel::repeat() {
    if (parameters_.private_marker) return;
    const int room = cursor_.pending_wrap ? TERMINAL_COLUMNS : TERMINAL_COLUMNS - cursor_.column;
    const int count = last_cell_ == '\0' ? 0 : std::min(parameters_.at_least(0, 1), room);
    for (int i = 0; i < count; ++i) put(last_cell_);
}

void TerminalModel::cursor_up() {
    if (parameters_.private_marker) return;
    const int highest = cursor_.row >= top_ ? top_ : 0;
    cursor_.row = std::max(cursor_.row - parameters_.at_least(0, 1), highest);
    cursor_.pending_wrap = false;
}

void TerminalModel::cursor_down() {
    if (parameters_.private_marker) return;
    const int lowest = cursor_.row <= bottom_ ? bottom_ : LAST_ROW;
    cursor_.row = std::min(cursor_.row + parameters_.at_least(0, 1), lowest);
    cursor_.pending_wrap = false;
}

void TerminalModel::cursor_forward() {
    if (parameters_.private_marker) return;
    cursor_.column = std::min(cursor_.column + parameters_.at_least(0, 1), LAST_COLUMN);
    cursor_.pending_wrap = false;
}

void TerminalModel::cursor_back() {
    if (parameters_.private_marker) return;
    cursor_.column = std::max(cursor_.column - parameters_.at_least(0, 1), 0);
    cursor_.pending_wrap = false;
}

void TerminalModel::next_line() {
    if (parameters_.private_marker) return;
    cursor_down();
    cursor_.column = 0;
}

void TerminalModel::previous_line() {
    if (parameters_.private_marker) return;
    cursor_up();
    cursor_.column = 0;
}

void TerminalModel::cursor_column() {
    if (parameters_.private_marker) return;
    cursor_.column = std::min(parameters_.at_least(0, 1) - 1, LAST_COLUMN);
    cursor_.pending_wrap = false;
}

void TerminalModel::cursor_row() {
    if (parameters_.private_marker) return;
    cursor_.row = std::min(parameters_.at_least(0, 1) - 1, LAST_ROW);
    cursor_.pending_wrap = false;
}

void TerminalModel::cursor_position() {
    if (parameters_.private_marker) return;
    cursor_.row = std::min(parameters_.at_least(0, 1) - 1, LAST_ROW);
    cursor_.column = std::min(parameters_.at_least(1, 1) - 1, LAST_COLUMN);
    cursor_.pending_wrap = false;
}

void TerminalModel::tab_forward() {
    if (parameters_.private_marker) return;
    const int count = std::min(parameters_.at_least(0, 1), TERMINAL_COLUMNS / TAB_WIDTH);
    cursor_.column = std::min((cursor_.column / TAB_WIDTH + count) * TAB_WIDTH, LAST_COLUMN);
    cursor_.pending_wrap = false;
}

void TerminalModel::tab_back() {
    if (parameters_.private_marker) return;
    const int count = std::min(parameters_.at_least(0, 1), TERMINAL_COLUMNS / TAB_WIDTH);
    const int stop = (cursor_.column + TAB_WIDTH - 1) / TAB_WIDTH - count;
    cursor_.column = std::max(stop, 0) * TAB_WIDTH;
    cursor_.pending_wrap = false;
}

// 0 erases from the cursor to the end of the screen, 1 from its start to
// the cursor (the rows above go to the history first), 2 is a page break.
void TerminalModel::erase_display() {
    if (parameters_.private_marker) return;
    switch (parameters_.or_zero(0)) {
    case 0:
        erase_cells(cursor_.row, cursor_.column, LAST_COLUMN);
        for (int row = cursor_.row + 1; row <= LAST_ROW; ++row) blank_row(row);
        break;
    case 1:
        push_rows(0, cursor_.row - 1);
        erase_cells(cursor_.row, 0, cursor_.column);
        break;
    case 2: page_break(); return;
    default: return;
    }
    cursor_.pending_wrap = false;
}

void TerminalModel::erase_line() {
    if (!parameters_.private_marker) erase_in_row(parameters_.or_zero(0));
}

void TerminalModel::erase_in_row(int mode) {
    switch (mode) {
    case 0: erase_cells(cursor_.row, cursor_.column, LAST_COLUMN); break;
    case 1: erase_cells(cursor_.row, 0, cursor_.column); break;
    case 2: erase_cells(cursor_.row, 0, LAST_COLUMN); break;
    default: return;
    }
    cursor_.pending_wrap = false;
}

// The region's rows below the cursor move down; those pushed off its bottom
// are gone.
void TerminalModel::insert_lines() {
    if (parameters_.private_marker || !in_region()) return;
    scroll_down(cursor_.row, bottom_, parameters_.at_least(0, 1));
    cursor_.pending_wrap = false;
}

void TerminalModel::delete_lines() {
    if (parameters_.private_marker || !in_region()) return;
    const int count = std::min(parameters_.at_least(0, 1), bottom_ - cursor_.row + 1);
    turn_rows_up(cursor_.row, bottom_, count);
    for (int row = bottom_ - count + 1; row <= bottom_; ++row) blank_row(row);
    cursor_.pending_wrap = false;
}

void TerminalModel::scroll_up_sequence() {
    if (parameters_.private_marker) return;
    scroll_up(top_, bottom_, parameters_.at_least(0, 1));
}

// With more than one parameter it is xterm's mouse tracking, no scroll.
void TerminalModel::scroll_down_sequence() {
    if (parameters_.private_marker || parameters_.count > 1) return;
    scroll_down(top_, bottom_, parameters_.at_least(0, 1));
}

void TerminalModel::set_mode() {
    if (!parameters_.private_marker) return;
    for (int i = 0; i < std::min(parameters_.count, static_cast<int>(Parameters::MOST)); ++i)
        if (parameters_.values[i] == 7) auto_wrap_ = true;
}

void TerminalModel::reset_mode() {
    if (!parameters_.private_marker) return;
    for (int i = 0; i < std::min(parameters_.count, static_cast<int>(Parameters::MOST)); ++i) {
        if (parameters_.values[i] == 7) {
            auto_wrap_ = false;
            cursor_.pending_wrap = false;
        }
    }
}

void TerminalModel::set_margins() {
    if (parameters_.private_marker) return;
    const int top = parameters_.at_least(0, 1) - 1;
    const int bottom = std::min(parameters_.at_least(1, TERMINAL_ROWS), TERMINAL_ROWS) - 1;
    if (top >= bottom) return;
    top_ = top;
    bottom_ = bottom;
    cursor_.column = 0;
    cursor_.pending_wrap = false;
    cursor_.row = 0;
}

// ESC 7 and CSI s; CSI s with parameters sets left and right margins, which
// this terminal has not.
void TerminalModel::save_cursor() {
    if (parameters_.private_marker || parameters_.count > 0) return;
    saved_ = cursor_;
}

// The position comes back; a wrap that was to come does not.
void TerminalModel::restore_cursor() {
    if (parameters_.private_marker) return;
    cursor_ = saved_;
    cursor_.pending_wrap = false;
}

void TerminalModel::index() {
    cursor_.pending_wrap = false;
    line_feed();
}

void TerminalModel::next_line_escape() {
    cursor_.column = 0;
    cursor_.pending_wrap = false;
    line_feed();
}

// A wrap to come stays, as on a VT100: the next character wraps.
void TerminalModel::reverse_index() { reverse_line_feed(); }

void TerminalModel::reset() {
    page_break();
    top_ = 0;
    bottom_ = LAST_ROW;
    auto_wrap_ = true;
    saved_ = {0, 0, false};
}
