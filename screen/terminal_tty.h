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

// Puts in the handlers of the signals that concern the terminal, noting
// the actions they replace. Called before ncurses starts, so that ncurses
// sees a handler of the program's own and leaves these signals alone
// (otherwise it ignores Ctrl-Z during every update).
void tty_take_signals();
// What the handlers send to leave full-screen mode and to come back to it,
// and the modes to set: `leave` goes out before the shell's modes are set,
// `enter` after the program's modes are set again.
void tty_arm(const std::string& leave, const std::string& enter, const termios& shell,
             const termios& program);
// The handlers do nothing to the terminal any more, and the old actions
// come back.
void tty_release();

// Events noted by the handlers since the last call.
constexpr int TTY_RESIZED = 1;
constexpr int TTY_RESUMED = 2;
int tty_take_events();
// Sticky: the terminal hung up.
bool tty_hung_up();
