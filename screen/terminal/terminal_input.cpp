// The terminal device's keyboard: bytes read from the controlling terminal
// with read(2), decoded into console characters. Waiting blocks in poll(2),
// woken by the terminal or by a signal that needs the picture redrawn.
#include "screen/terminal/terminal_input.h"

#include <poll.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <deque>

#include "screen/mouse_queue.h"
#include "screen/terminal/escape_delay.h"
#include "screen/terminal/key_decoder.h"
#include "screen/terminal/terminal_screen.h"
#include "screen/terminal/terminal_tty.h"

namespace {

using Clock = std::chrono::steady_clock;

// A sequence's bytes arrive together; a pause this long after an Esc means
// the Esc key itself. A slow link may need longer, as the user can set.
const std::chrono::milliseconds SEQUENCE_PAUSE(escape_delay_ms(std::getenv("ESCDELAY")));
constexpr int FOREVER = -1;

KeyDecoder decoder;
std::deque<int> ready;
bool input_gone = false;
Clock::time_point last_byte;
MouseCell last_mouse;

int milliseconds_until(Clock::time_point when) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(when - Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left) + 1;
}

constexpr int CTRL_L = 12;

// Ctrl-L on the screen redraws the whole terminal, as in curses programs,
// whatever another process wrote over it; the key goes no further. Returns
// whether one came among the console characters from `first` on.
bool take_repaint_keys(size_t first) {
    if (!terminal_screen_active()) return false;
    bool asked = false;
    for (size_t i = first; i < ready.size();) {
        if (ready[i] == 0) {
            i += 2;  // an extended key: its scan code is no character
        } else if (ready[i] == CTRL_L) {
            ready.erase(ready.begin() + static_cast<std::ptrdiff_t>(i));
            asked = true;
        } else {
            ++i;
        }
    }
    return asked;
}

void read_terminal() {
    unsigned char bytes[256];
    ssize_t count = read(tty_fd(), bytes, sizeof bytes);
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (count <= 0) {
        input_gone = true;
        return;
    }
    // While the screen cannot be shown, a key would act unseen: it is dropped.
    if (terminal_too_small()) return;
    last_byte = Clock::now();
    decoder.set_clock(
        std::chrono::duration_cast<std::chrono::milliseconds>(last_byte.time_since_epoch()).count());
    const size_t first_new = ready.size();
    for (ssize_t i = 0; i < count; ++i) decoder.feed(bytes[i], ready);
    if (take_repaint_keys(first_new)) terminal_repaint_whole();
}

bool bytes_waiting() {
    pollfd watched = {tty_fd(), POLLIN, 0};
    return poll(&watched, 1, 0) > 0 && (watched.revents & POLLIN);
}

// Collects keys until one is ready, input is gone or `timeout` milliseconds
// (FOREVER: no limit) have passed.
void collect(int timeout) {
    if (tty_fd() < 0) input_gone = true;
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout);
    for (;;) {
        if (tty_hung_up()) input_gone = true;
        if (input_gone) decoder.expire(ready);
        if (!ready.empty() || input_gone) return;
        bool sequence_due = decoder.pending() && Clock::now() >= last_byte + SEQUENCE_PAUSE;
        if (sequence_due) {
            // Bytes that came while the keys before them were answered are
            // the rest of the sequence, not a pause after it.
            if (bytes_waiting())
                read_terminal();
            else
                decoder.expire(ready);
            continue;
        }
        int wait = timeout == FOREVER ? FOREVER : milliseconds_until(deadline);
        if (timeout != FOREVER && Clock::now() >= deadline) wait = 0;
        if (decoder.pending()) {
            int pause = milliseconds_until(last_byte + SEQUENCE_PAUSE);
            if (wait == FOREVER || pause < wait) wait = pause;
        }
        pollfd watched[2] = {{tty_fd(), POLLIN, 0}, {tty_wake_fd(), POLLIN, 0}};
        int woken = poll(watched, tty_wake_fd() >= 0 ? 2 : 1, wait);
        if (woken < 0 && errno != EINTR) input_gone = true;
        if (woken > 0 && (watched[0].revents & (POLLIN | POLLHUP | POLLERR))) read_terminal();
        if (woken > 0 && (watched[1].revents & POLLIN)) {
            tty_drain_wake();
            if (terminal_screen_active()) terminal_repaint();  // redraws after a resize or resume
        }
        if (woken == 0 && timeout != FOREVER && Clock::now() >= deadline) return;
    }
}

}  // namespace

int terminal_read_char() {
    collect(FOREVER);
    return take_console_char(ready, last_mouse);
}

int terminal_char_waiting() {
    collect(0);
    return ready.empty() ? 0 : 1;
}

int terminal_wait_char(int milliseconds) {
    collect(milliseconds < 0 ? 0 : milliseconds);
    return !ready.empty() || input_gone ? 1 : 0;
}

void terminal_mouse_cell(int* row, int* col) {
    *row = last_mouse.row;
    *col = last_mouse.col;
}
