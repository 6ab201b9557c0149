/*
 * Opens the controlling terminal once and turns signals into state the rest of the program can act
 * on. Handlers for resize, continue, hangup and stop set flags and write a byte to a pipe, so a
 * poll on its read end wakes up; the flags are picked up later in ordinary code. Handlers for
 * fatal signals send the stored leave bytes and restore the terminal modes themselves, but only
 * between tty_arm and tty_release.
 */
#include "screen/terminal/terminal_tty.h"

#include <fcntl.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

constexpr size_t SEQUENCE_ROOM = 256;

// A plain array filled beforehand, so that a signal handler can send it without allocating.
char leave_sequence[SEQUENCE_ROOM];
size_t leave_length = 0;
termios shell_modes;
void (*suspend_action)() = nullptr;
volatile sig_atomic_t is_armed = 0;
volatile sig_atomic_t curses_busy = 0;
volatile sig_atomic_t suspend_waiting = 0;
std::atomic<int> events{0};
volatile sig_atomic_t hung_up = 0;
int wake_pipe[2] = {-1, -1};

const int DYING_SIGNALS[] = {SIGINT, SIGTERM, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
const int NOTED_SIGNALS[] = {SIGWINCH, SIGCONT, SIGHUP, SIGTSTP};
struct sigaction saved_actions[NSIG];
bool handlers_installed = false;

void write_all(int fd, const char* bytes, size_t length) {
    while (length > 0) {
        ssize_t done = write(fd, bytes, length);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return;
        bytes += done;
        length -= static_cast<size_t>(done);
    }
}

void wake() {
    int saved = errno;
    char byte = 1;
    if (write(wake_pipe[1], &byte, 1) < 0) {
        // The pipe is full: the loop is woken already.
    }
    errno = saved;
}

// Restore, then die of the same signal: it is blocked while this runs, so
// the default action comes as soon as the handler returns (a fault is
// raised again by the same instruction).
void on_dying_signal(int sig) {
    int saved = errno;
    if (is_armed) {
        write_all(tty_fd(), leave_sequence, leave_length);
        tcsetattr(tty_fd(), TCSADRAIN, &shell_modes);
    }
    is_armed = 0;
    signal(sig, SIG_DFL);
    raise(sig);
    errno = saved;
}

void suspend() {
    if (is_armed && suspend_action)
        suspend_action();
    else
        tty_stop_here();
}

void on_noted_signal(int sig) {
    int saved = errno;
    switch (sig) {
    case SIGWINCH: events |= TTY_RESIZED; break;
    case SIGCONT: events |= TTY_RESUMED; break;
    case SIGHUP:
        hung_up = 1;  // input now reads as gone, so the program leaves by Esc
        break;
    case SIGTSTP:
        // While an update is being sent the stop is only noted; tty_set_busy(false) carries it
        // out.
        if (curses_busy)
            suspend_waiting = 1;
        else
            suspend();
        break;
    }
    wake();
    errno = saved;
}

void handle(int sig, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = sig == SIGWINCH || sig == SIGCONT ? SA_RESTART : 0;
    sigaction(sig, &action, nullptr);
}

}  // namespace

int tty_fd() {
    static const int fd = [] {
        // Non-blocking at both ends: a full pipe cannot hang a handler, and tty_drain_wake ends
        // once the pipe is empty.
        if (pipe2(wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) wake_pipe[0] = wake_pipe[1] = -1;
        return open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    }();
    return fd;
}

int tty_wake_fd() {
    // Called for its side effect: the first call makes the pipe.
    tty_fd();
    return wake_pipe[0];
}

void tty_drain_wake() {
    char bytes[64];
    while (read(tty_wake_fd(), bytes, sizeof bytes) > 0) {
    }
}

void tty_take_signals() {
    // A second call would save our own handlers as the ones to restore.
    if (handlers_installed) return;
    for (int sig : DYING_SIGNALS) sigaction(sig, nullptr, &saved_actions[sig]);
    for (int sig : NOTED_SIGNALS) sigaction(sig, nullptr, &saved_actions[sig]);
    for (int sig : DYING_SIGNALS) handle(sig, on_dying_signal);
    for (int sig : NOTED_SIGNALS) handle(sig, on_noted_signal);
    handlers_installed = true;
}

void tty_arm(const std::string& leave, const termios& shell, void (*suspend)()) {
    leave_length = leave.size() < SEQUENCE_ROOM ? leave.size() : SEQUENCE_ROOM;
    std::memcpy(leave_sequence, leave.data(), leave_length);
    shell_modes = shell;
    suspend_action = suspend;
    // Set last: the handlers use the values above only while this is 1.
    is_armed = 1;
}

void tty_release() {
    is_armed = 0;
    if (!handlers_installed) return;
    for (int sig : DYING_SIGNALS) sigaction(sig, &saved_actions[sig], nullptr);
    for (int sig : NOTED_SIGNALS) sigaction(sig, &saved_actions[sig], nullptr);
    handlers_installed = false;
}

void tty_set_busy(bool busy) {
    curses_busy = busy;
    if (!busy && suspend_waiting) {
        // Cleared first, because suspend() comes back only after the process is continued.
        suspend_waiting = 0;
        suspend();
    }
}

void tty_stop_here() {
    struct sigaction ours {};
    sigaction(SIGTSTP, nullptr, &ours);
    signal(SIGTSTP, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    // Inside the SIGTSTP handler the signal is blocked, so raise would leave it pending and the
    // process would run on.
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    raise(SIGTSTP);  // stopped here until continued
    sigaction(SIGTSTP, &ours, nullptr);
    events |= TTY_RESUMED;
}

// Reads and clears in one step, so an event arriving meanwhile is kept for the next call.
int tty_take_events() { return events.exchange(0); }

bool tty_hung_up() { return hung_up != 0; }
