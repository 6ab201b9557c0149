// The controlling terminal itself: its file descriptor, the signals that
// concern it, and giving it back from a signal handler, where nothing but
// write(2) and tcsetattr(3) may be used.
#pragma once
#include <termios.h>
#include <string>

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
// What a dying signal sends before the shell's modes are set again, and
// what Ctrl-Z runs to give the terminal back before the process stops.
void tty_arm(const std::string& leave, const termios& shell, void (*suspend)());
// The handlers do nothing to the terminal any more, and the old actions
// come back.
void tty_release();

// While ncurses is at work a Ctrl-Z waits, and runs when the work is done.
void tty_set_busy(bool busy);
// Stops the process as Ctrl-Z does by default, until it is continued.
void tty_stop_here();

// Events noted by the handlers since the last call.
constexpr int TTY_RESIZED = 1;
constexpr int TTY_RESUMED = 2;
int tty_take_events();
// Sticky: the terminal hung up.
bool tty_hung_up();
