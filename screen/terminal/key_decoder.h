// Turns the bytes a terminal sends for keys into PC console characters: an
// ordinary key as its character code, an extended key as 0 followed by its
// PC BIOS scan code. Knows the xterm, VT220, rxvt, Linux console,
// modifyOtherKeys and kitty forms, and mouse reports (see mouse_reports.h),
// queued as screen/mouse_queue.h says; any other sequence is swallowed whole.
#pragma once
#include <cstdint>
#include <deque>
#include <string>

#include "screen/terminal/mouse_reports.h"

class KeyDecoder {
public:
    // Takes the next byte; finished keys are appended to `out`.
    void feed(uint8_t byte, std::deque<int>& out);
    // True while the start of a sequence is held, waiting for the rest.
    bool pending() const { return state_ != State::Ground; }
    // The terminal paused mid-sequence: a lone Esc is the Esc key, any other
    // unfinished sequence is dropped.
    void expire(std::deque<int>& out);
    // The time of the bytes fed next, for telling double clicks.
    void set_clock(long long milliseconds) { mouse_.set_clock(milliseconds); }

private:
    enum class State { Ground, Escape, Csi, Ss3, LinuxFunction, Utf8, X10Mouse };

    void feed_ground(uint8_t byte, std::deque<int>& out);
    void feed_escape(uint8_t byte, std::deque<int>& out);
    void feed_csi(uint8_t byte, std::deque<int>& out);
    void feed_ss3(uint8_t byte, std::deque<int>& out);
    void feed_utf8(uint8_t byte, std::deque<int>& out);
    void feed_x10_mouse(uint8_t byte, std::deque<int>& out);
    void sgr_mouse(char final, std::deque<int>& out);

    State state_ = State::Ground;
    std::string params_;       // parameter bytes of the sequence so far
    char32_t code_point_ = 0;  // UTF-8 character being assembled
    int continuation_left_ = 0;
    char32_t shortest_form_ = 0;  // least code point its length may encode
    MouseReports mouse_;
};
