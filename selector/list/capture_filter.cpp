// Telnet negotiation and SAUCE records taken out of a capture before the
// terminal model reads it.
#include "selector/list/capture_filter.h"

#include <cstring>

namespace {

constexpr unsigned char IAC = 0xFF, SB = 0xFA, SE = 0xF0, WILL = 0xFB, FIRST_COMMAND = 0xF0;
constexpr std::size_t RECORD_TAG = 5;
constexpr uint32_t SAUCE_RECORD = 128;
const char* const SAUCE = "SAUCE";
const char* const COMMENT = "COMNT";

}  // namespace

std::size_t CaptureFilter::next_special(std::string_view bytes, std::size_t from) {
    const char* start = bytes.data() + from;
    const std::size_t count = bytes.size() - from;
    const void* iac = std::memchr(start, '\xff', count);
    const std::size_t until = iac ? static_cast<const char*>(iac) - start : count;
    const void* ctrl_z = std::memchr(start, '\x1a', until);
    return from + (ctrl_z ? static_cast<const char*>(ctrl_z) - start : until);
}

std::string_view CaptureFilter::step(unsigned char byte, bool& consumed) {
    static const char data_ff = '\xff';
    switch (state_) {
    case State::data:
        if (byte == IAC) state_ = State::command;
        if (byte == 0x1A) {
            state_ = State::after_ctrl_z;
            held_count_ = 0;
        }
        return {};
    case State::command:
        state_ = State::data;
        if (byte == IAC) return std::string_view(&data_ff, 1);
        if (byte == SB) state_ = State::subnegotiation;
        if (byte >= WILL) state_ = State::option;
        if (byte < FIRST_COMMAND) {  // no telnet command: the 0xFF was data
            consumed = false;
            return std::string_view(&data_ff, 1);
        }
        return {};
    case State::option: state_ = State::data; return {};
    case State::subnegotiation:
        if (byte == IAC) state_ = State::subnegotiation_command;
        return {};
    case State::subnegotiation_command: state_ = byte == SE ? State::data : State::subnegotiation; return {};
    case State::after_ctrl_z: {
        held_[held_count_++] = static_cast<char>(byte);
        const bool sauce = std::memcmp(held_, SAUCE, held_count_) == 0;
        const bool comment = std::memcmp(held_, COMMENT, held_count_) == 0;
        if (!sauce && !comment) {  // the byte that broke the match is read as data
            state_ = State::data;
            consumed = false;
            return std::string_view(held_, held_count_ - 1);
        }
        if (held_count_ == RECORD_TAG) {
            state_ = State::record;
            record_left_ = sauce ? SAUCE_RECORD - RECORD_TAG : 0;
        }
        return {};
    }
    case State::record:
        if (record_left_ > 0) {
            --record_left_;
        } else if (byte == '\n') {
            state_ = State::data;
            held_[0] = '\n';
            return std::string_view(held_, 1);
        }
        return {};
    }
    return {};
}
