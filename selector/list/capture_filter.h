// What a raw capture holds that never reached the caller's screen: the
// telnet negotiation of an nc or socat capture, and the Ctrl-Z and SAUCE
// record after the logon art a board sends as an .ANS file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

// Passes on the bytes the terminal got, in pieces, a capture at a time; a
// sequence cut by the end of one call goes on in the next.
// - Telnet: IAC (0xFF) and a command byte, IAC WILL/WONT/DO/DONT and the
//   option, and IAC SB ... IAC SE are dropped; IAC IAC is a data byte 0xFF;
//   0xFF before any other byte is kept as it is.
// - Ctrl-Z shows nothing; a SAUCE record ("SAUCE", 128 bytes) or a comment
//   block ("COMNT") right after it is dropped, and from there on up to the
//   next line end, which is kept.
class CaptureFilter {
public:
    template <typename Pass>
    void filter(std::string_view bytes, Pass pass) {
        std::size_t kept = 0;  // the start of the piece not yet passed on
        for (std::size_t i = 0; i < bytes.size();) {
            if (state_ == State::data && !is_special(bytes[i])) {
                i = next_special(bytes, i);
                continue;
            }
            if (state_ == State::data && i > kept) pass(bytes.substr(kept, i - kept));
            bool consumed = true;
            const std::string_view released = step(static_cast<unsigned char>(bytes[i]), consumed);
            if (!released.empty()) pass(released);
            if (consumed) ++i;
            kept = i;
        }
        if (state_ == State::data && kept < bytes.size()) pass(bytes.substr(kept));
    }
    // At the end of the capture: what followed a last Ctrl-Z and started no
    // record is text.
    template <typename Pass>
    void finish(Pass pass) {
        if (state_ == State::after_ctrl_z && held_count_ > 0) pass(std::string_view(held_, held_count_));
        state_ = State::data;
    }

private:
    enum class State : uint8_t {
        data,
        command,
        option,
        subnegotiation,
        subnegotiation_command,
        after_ctrl_z,
        record
    };

    static bool is_special(char c) { return c == '\xff' || c == '\x1a'; }
    static std::size_t next_special(std::string_view bytes, std::size_t from);
    // One byte in a state other than plain data, or the special byte that
    // leaves it; returns bytes to pass on that it released. `consumed` is
    // cleared when the byte is to be read again as data.
    std::string_view step(unsigned char byte, bool& consumed);

    State state_ = State::data;
    char held_[6] = {};  // what followed a Ctrl-Z, while it may start a record
    std::size_t held_count_ = 0;
    uint32_t record_left_ = 0;  // bytes of a SAUCE record still to drop
};
