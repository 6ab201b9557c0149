// The key decoder: terminal bytes to PC console characters, the scan codes
// those of the key names in screen/key_codes.h.
#include "screen/terminal/key_decoder.h"

#include <cstdlib>
#include <vector>

#include "screen/charset/cp437.h"
#include "screen/key_codes.h"

namespace {

constexpr int ESC = 27;
constexpr size_t LONGEST_SEQUENCE = 32;  // longer is never a key; drop it

// Modifier bits of the xterm form: parameter value minus one.
constexpr int MOD_SHIFT = 1;
constexpr int MOD_ALT = 2;
constexpr int MOD_CTRL = 4;

// Scan codes of a key plain and with Shift, Ctrl or Alt held.
struct Scans {
    uint8_t plain, shift, ctrl, alt;
};

constexpr uint8_t scan(int16_t key) { return static_cast<uint8_t>(key - 256); }
constexpr Scans scans(int16_t plain, int16_t shift, int16_t ctrl, int16_t alt) {
    return {scan(plain), scan(shift), scan(ctrl), scan(alt)};
}

constexpr Scans F_KEYS[12] = {
    scans(KC_F1, KC_SHIFT_F1, KC_CTRL_F1, KC_ALT_F1),
    scans(KC_F2, KC_SHIFT_F2, KC_CTRL_F2, KC_ALT_F2),
    scans(KC_F3, KC_SHIFT_F3, KC_CTRL_F3, KC_ALT_F3),
    scans(KC_F4, KC_SHIFT_F4, KC_CTRL_F4, KC_ALT_F4),
    scans(KC_F5, KC_SHIFT_F5, KC_CTRL_F5, KC_ALT_F5),
    scans(KC_F6, KC_SHIFT_F6, KC_CTRL_F6, KC_ALT_F6),
    scans(KC_F7, KC_SHIFT_F7, KC_CTRL_F7, KC_ALT_F7),
    scans(KC_F8, KC_SHIFT_F8, KC_CTRL_F8, KC_ALT_F8),
    scans(KC_F9, KC_SHIFT_F9, KC_CTRL_F9, KC_ALT_F9),
    scans(KC_F10, KC_SHIFT_F10, KC_CTRL_F10, KC_ALT_F10),
    scans(KC_F11, KC_SHIFT_F11, KC_CTRL_F11, KC_ALT_F11),
    scans(KC_F12, KC_SHIFT_F12, KC_CTRL_F12, KC_ALT_F12),
};
// Shift with a cursor or editing key gives its plain code.
constexpr Scans HOME = scans(KC_HOME, KC_HOME, KC_CTRL_HOME, KC_ALT_HOME);
constexpr Scans UP = scans(KC_UP, KC_UP, KC_CTRL_UP, KC_ALT_UP);
constexpr Scans PGUP = scans(KC_PGUP, KC_PGUP, KC_CTRL_PGUP, KC_ALT_PGUP);
constexpr Scans LEFT = scans(KC_LEFT, KC_LEFT, KC_CTRL_LEFT, KC_ALT_LEFT);
constexpr Scans RIGHT = scans(KC_RIGHT, KC_RIGHT, KC_CTRL_RIGHT, KC_ALT_RIGHT);
constexpr Scans END = scans(KC_END, KC_END, KC_CTRL_END, KC_ALT_END);
constexpr Scans DOWN = scans(KC_DOWN, KC_DOWN, KC_CTRL_DOWN, KC_ALT_DOWN);
constexpr Scans PGDN = scans(KC_PGDN, KC_PGDN, KC_CTRL_PGDN, KC_ALT_PGDN);
constexpr Scans INS = scans(KC_INS, KC_INS, KC_CTRL_INS, KC_ALT_INS);
constexpr Scans DEL = scans(KC_DEL, KC_DEL, KC_CTRL_DEL, KC_ALT_DEL);
constexpr uint8_t SHIFT_TAB = scan(KC_SHIFT_TAB);

// Alt with a letter or digit gives the scan code of that key.
constexpr uint8_t ALT_LETTERS[26] = {
    scan(KC_ALT_A), scan(KC_ALT_B), scan(KC_ALT_C), scan(KC_ALT_D), scan(KC_ALT_E), scan(KC_ALT_F),
    scan(KC_ALT_G), scan(KC_ALT_H), scan(KC_ALT_I), scan(KC_ALT_J), scan(KC_ALT_K), scan(KC_ALT_L),
    scan(KC_ALT_M), scan(KC_ALT_N), scan(KC_ALT_O), scan(KC_ALT_P), scan(KC_ALT_Q), scan(KC_ALT_R),
    scan(KC_ALT_S), scan(KC_ALT_T), scan(KC_ALT_U), scan(KC_ALT_V), scan(KC_ALT_W), scan(KC_ALT_X),
    scan(KC_ALT_Y), scan(KC_ALT_Z),
};
constexpr uint8_t ALT_DIGITS[10] = {
    scan(KC_ALT_0), scan(KC_ALT_1), scan(KC_ALT_2), scan(KC_ALT_3), scan(KC_ALT_4),
    scan(KC_ALT_5), scan(KC_ALT_6), scan(KC_ALT_7), scan(KC_ALT_8), scan(KC_ALT_9),
};

void extended(uint8_t scan, std::deque<int>& out) {
    out.push_back(0);
    out.push_back(scan);
}

void special(const Scans& key, int mods, std::deque<int>& out) {
    if (mods & MOD_CTRL)
        extended(key.ctrl, out);
    else if (mods & MOD_ALT)
        extended(key.alt, out);
    else if (mods & MOD_SHIFT)
        extended(key.shift, out);
    else
        extended(key.plain, out);
}

bool alt_key(int code, std::deque<int>& out) {
    if (code >= 'a' && code <= 'z') code -= 'a' - 'A';
    if (code >= 'A' && code <= 'Z') {
        extended(ALT_LETTERS[code - 'A'], out);
        return true;
    }
    if (code >= '0' && code <= '9') {
        extended(ALT_DIGITS[code - '0'], out);
        return true;
    }
    return false;
}

// A character key as the PC keyboard gives it: Backspace is 8, Ctrl-Enter
// 10, Ctrl with a letter its control code.
void text_key(long code, int mods, std::deque<int>& out) {
    if (code == 127 || code == 8) code = 8;
    if (mods & MOD_CTRL) {
        if (code == 13)
            code = 10;
        else if ((code >= 'a' && code <= 'z') || (code >= '@' && code <= '_'))
            code &= 0x1F;
    } else if (mods & MOD_ALT) {
        if (alt_key(static_cast<int>(code), out)) return;
    } else if (mods & MOD_SHIFT) {
        if (code == 9) return extended(SHIFT_TAB, out);
        if (code >= 'a' && code <= 'z') code -= 'a' - 'A';
    }
    if (code < 0 || code > 0x10FFFF) return;
    if (code == 0) return extended(0x03, out);  // Ctrl-@, as the PC keyboard gives it
    int pc = code < 128 ? static_cast<int>(code) : cp437_code_for(static_cast<char32_t>(code));
    if (pc > 0) out.push_back(pc);
}

// Numbers of a parameter string "a;b;c"; a missing number is `missing`.
// Kitty's sub-parameters after ':' are not needed and are ignored.
std::vector<long> numbers(const std::string& params, long missing) {
    std::vector<long> result;
    size_t start = 0;
    for (;;) {
        size_t end = params.find(';', start);
        std::string part = params.substr(start, end == std::string::npos ? std::string::npos : end - start);
        part = part.substr(0, part.find(':'));
        result.push_back(part.empty() ? missing : std::strtol(part.c_str(), nullptr, 10));
        if (end == std::string::npos) return result;
        start = end + 1;
    }
}

int modifiers(long param) { return param > 1 ? static_cast<int>(param - 1) : 0; }

// The VT220 numbered keys: ESC [ n ~, with rxvt's ^ $ @ endings.
const Scans* numbered_key(long number) {
    switch (number) {
    case 1:
    case 7: return &HOME;
    case 2: return &INS;
    case 3: return &DEL;
    case 4:
    case 8: return &END;
    case 5: return &PGUP;
    case 6: return &PGDN;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: return &F_KEYS[number - 11];
    case 17:
    case 18:
    case 19:
    case 20:
    case 21: return &F_KEYS[number - 12];
    case 23:
    case 24: return &F_KEYS[number - 13];
    default: return nullptr;
    }
}

// Keys named by the final letter: cursor keys, Home, End and F1-F4.
const Scans* lettered_key(char final) {
    switch (final) {
    case 'A': return &UP;
    case 'B': return &DOWN;
    case 'C': return &RIGHT;
    case 'D': return &LEFT;
    case 'H': return &HOME;
    case 'F': return &END;
    case 'P':
    case 'Q':
    case 'R':
    case 'S': return &F_KEYS[final - 'P'];
    default: return nullptr;
    }
}

void csi_key(const std::string& params, char final, std::deque<int>& out) {
    if (!params.empty() && (params[0] < '0' || params[0] > ';')) return;  // reports, not keys
    std::vector<long> n = numbers(params, 1);
    long first = n[0];
    int mods = n.size() > 1 ? modifiers(n[1]) : 0;
    switch (final) {
    case '~':
        if (first == 27 && n.size() > 2) return text_key(n[2], mods, out);  // modifyOtherKeys
        if (const Scans* key = numbered_key(first)) special(*key, mods, out);
        return;
    case '^':
    case '$':
    case '@': {
        int rxvt = final == '^' ? MOD_CTRL : final == '$' ? MOD_SHIFT : MOD_CTRL | MOD_SHIFT;
        if (const Scans* key = numbered_key(first)) special(*key, rxvt, out);
        return;
    }
    case 'u': return text_key(first, mods, out);  // kitty and fixterms
    case 'Z': return extended(SHIFT_TAB, out);
    default:
        if (const Scans* key = lettered_key(final)) special(*key, mods, out);
    }
}

// Application keypad keys (ESC O p .. ESC O y and friends) give what the
// key shows.
int keypad_char(char final) {
    static const char* const finals = "jklmnopqrstuvwxyXM";
    static const char* const chars = "*+,-./0123456789=\r";
    for (int i = 0; finals[i]; ++i)
        if (finals[i] == final) return chars[i];
    return 0;
}

}  // namespace

void KeyDecoder::feed(uint8_t byte, std::deque<int>& out) {
    switch (state_) {
    case State::Ground: return feed_ground(byte, out);
    case State::Escape: return feed_escape(byte, out);
    case State::Csi: return feed_csi(byte, out);
    case State::Ss3: return feed_ss3(byte, out);
    case State::Utf8: return feed_utf8(byte, out);
    case State::X10Mouse: return feed_x10_mouse(byte, out);
    case State::LinuxFunction:
        state_ = State::Ground;
        if (byte >= 'A' && byte <= 'E')
            extended(F_KEYS[byte - 'A'].plain, out);
        else if (byte == ESC)
            state_ = State::Escape;
        return;
    }
}

void KeyDecoder::expire(std::deque<int>& out) {
    if (state_ == State::Escape) out.push_back(ESC);
    state_ = State::Ground;
}

void KeyDecoder::feed_ground(uint8_t byte, std::deque<int>& out) {
    if (byte == ESC) {
        state_ = State::Escape;
    } else if (byte < 0x80) {
        text_key(byte, 0, out);
    } else if (byte >= 0xC2 && byte <= 0xF4) {
        continuation_left_ = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : 1;
        code_point_ = byte & (0x3F >> continuation_left_);
        shortest_form_ = continuation_left_ == 1 ? 0x80 : continuation_left_ == 2 ? 0x800 : 0x10000;
        state_ = State::Utf8;
    }
    // Stray continuation bytes and invalid leads are dropped.
}

void KeyDecoder::feed_utf8(uint8_t byte, std::deque<int>& out) {
    if ((byte & 0xC0) != 0x80) {
        state_ = State::Ground;
        return feed_ground(byte, out);
    }
    code_point_ = (code_point_ << 6) | (byte & 0x3F);
    if (--continuation_left_ == 0) {
        state_ = State::Ground;
        // An overlong form (E0 80 9B for Esc) would smuggle control keys in.
        if (code_point_ >= shortest_form_) text_key(static_cast<long>(code_point_), 0, out);
    }
}

void KeyDecoder::feed_escape(uint8_t byte, std::deque<int>& out) {
    params_.clear();
    if (byte == '[') {
        state_ = State::Csi;
        return;
    }
    if (byte == 'O') {
        state_ = State::Ss3;
        return;
    }
    if (byte == ESC) {  // Esc pressed twice: the first is a key of its own
        out.push_back(ESC);
        return;
    }
    state_ = State::Ground;
    alt_key(byte, out);  // Alt with a letter or digit; anything else is dropped
}

void KeyDecoder::feed_csi(uint8_t byte, std::deque<int>& out) {
    if (byte == ESC) {
        state_ = State::Escape;  // the sequence was cut off; a new one begins
        return;
    }
    if (byte == '[' && params_.empty()) {
        state_ = State::LinuxFunction;
        return;
    }
    bool parameter = byte >= 0x30 && byte <= 0x3F;
    bool intermediate = byte >= 0x20 && byte <= 0x2F && byte != '$';
    if (parameter || intermediate) {
        if (params_.size() < LONGEST_SEQUENCE) params_ += static_cast<char>(byte);
        return;
    }
    state_ = State::Ground;
    if (byte == 'M' && params_.empty()) {  // X10 mouse: three bytes follow
        state_ = State::X10Mouse;
        return;
    }
    bool final = (byte >= 0x40 && byte <= 0x7E) || byte == '$';
    if (!final || params_.size() >= LONGEST_SEQUENCE) return;
    if (params_[0] == '<' && (byte == 'M' || byte == 'm')) return sgr_mouse(static_cast<char>(byte), out);
    csi_key(params_, static_cast<char>(byte), out);
}

// ESC [ < button ; column ; row M (pressed) or m (released), from 1.
void KeyDecoder::sgr_mouse(char final, std::deque<int>& out) {
    std::vector<long> n = numbers(params_.substr(1), 0);
    if (n.size() != 3 || n[1] < 1 || n[2] < 1) return;
    mouse_.report(static_cast<int>(n[0]), final == 'M', static_cast<int>(n[2] - 1),
                  static_cast<int>(n[1] - 1), out);
}

// ESC [ M and three bytes: button, column and row, each plus 32 (from 1).
// A release is button 3, which says nothing of which button it was.
void KeyDecoder::feed_x10_mouse(uint8_t byte, std::deque<int>& out) {
    params_ += static_cast<char>(byte);
    if (params_.size() < 3) return;
    state_ = State::Ground;
    const int button = static_cast<uint8_t>(params_[0]) - 32;
    const int col = static_cast<uint8_t>(params_[1]) - 33, row = static_cast<uint8_t>(params_[2]) - 33;
    if (button < 0 || col < 0 || row < 0) return;
    mouse_.report(button, (button & 3) != 3, row, col, out);
}

void KeyDecoder::feed_ss3(uint8_t byte, std::deque<int>& out) {
    if (byte >= '0' && byte <= '9') {  // a modifier, as in ESC O 5 P
        if (params_.size() < LONGEST_SEQUENCE) params_ += static_cast<char>(byte);
        return;
    }
    state_ = State::Ground;
    if (byte == ESC) {
        state_ = State::Escape;
        return;
    }
    int mods = params_.empty() ? 0 : modifiers(std::strtol(params_.c_str(), nullptr, 10));
    if (const Scans* key = lettered_key(static_cast<char>(byte))) return special(*key, mods, out);
    if (int ch = keypad_char(static_cast<char>(byte))) out.push_back(ch);
}
