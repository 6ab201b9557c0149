// The controlling terminal itself: its file descriptor, the signals that
// concern it, and giving it back in its own state from a signal handler,
// where nothing but write(2) and tcsetattr(3) may be used.
#pragma once
#include <string>
#include <termios.h>

// Opens /dev/tty once; -1 when the process has no controlling terminal.
int tty_fd();
// Readable after a signal that the input loop must look at.
int tty_wake_fd();
void tty_drain_wake();

// Notes the signal actions to put back when full-screen mode ends.
void tty_remember_signals();
// Bytes and modes that leave full-screen mode and come back to it, for use
// by the signal handlers. `leave` goes out before the shell's mode is set,
// `enter` after the program's mode is set again.
void tty_arm(const std::string& leave, const std::string& enter, const termios& shell,
             const termios& program);
void tty_disarm();

// Events noted by the handlers since the last call.
constexpr int TTY_RESIZED = 1;
constexpr int TTY_RESUMED = 2;
int tty_take_events();
// Sticky: the terminal hung up.
bool tty_hung_up();
