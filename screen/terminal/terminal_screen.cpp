// The terminal device's picture: video memory shown on the controlling
// terminal in the sequences of its terminfo description (read through
// ncursesw). The picture keeps what the terminal shows and sends only the
// difference, scrolling rows that moved; the pen and the cursor carry over
// from one update to the next.
#include "screen/terminal/terminal_screen.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>

#include "screen/terminal/locale_charset.h"
#include "screen/terminal/terminal_capabilities.h"
#include "screen/terminal/terminal_colours.h"
#include "screen/terminal/terminal_modes.h"
#include "screen/terminal/terminal_picture.h"
#include "screen/terminal/terminal_tty.h"
#include "screen/terminal/terminal_writer.h"

namespace {

constexpr int PC_ROWS = TerminalPicture::ROWS;
constexpr int PC_COLS = TerminalPicture::COLS;
const char* const TOO_SMALL = "Needs a terminal of at least 80 x 25";

bool active = false;
bool too_small = false;
bool too_small_shown = false;
termios shell_modes{};
termios program_modes{};
int terminal_rows = PC_ROWS;
int terminal_cols = PC_COLS;
TerminalPicture picture;
std::optional<TerminalWriter> writer;
// What the last flush showed, to be shown again on a repaint.
const uint8_t* shown_cells = nullptr;
int shown_cursor_row = 0;
int shown_cursor_col = 0;
// Ctrl-L: the next flush paints everything, whatever the terminal shows.
bool whole_repaint_asked = false;

// The description of the terminal, read once for the whole run.
const TerminalCapabilities* capabilities() {
    static const std::optional<TerminalCapabilities> caps = []() -> std::optional<TerminalCapabilities> {
        if (!read_terminal_description(nullptr, tty_fd() >= 0 ? tty_fd() : STDOUT_FILENO))
            return std::nullopt;
        TerminalCapabilities described = current_terminal_capabilities();
        described.utf8 = locale_is_utf8();
        return described;
    }();
    return caps ? &*caps : nullptr;
}

// Decided once, before or at the start of full-screen mode, so that the
// equipment word and the picture always agree.
TerminalPalette palette() {
    static const TerminalPalette decided = [] {
        const char* no_colour = std::getenv("NO_COLOR");
        if (no_colour && *no_colour) return TerminalPalette::Mono;
        if (!capabilities())
            return TerminalPalette::Sixteen;  // no terminal to look at: keep the colour default
        const char* own = std::getenv("LISTMULE_TERMINAL_COLOURS");
        return palette_for(capabilities()->colours, std::getenv("COLORTERM"), own && *own);
    }();
    return decided;
}

void send_to_terminal(const char* bytes, size_t length) {
    while (length > 0) {
        ssize_t done = write(tty_fd(), bytes, length);
        if (done <= 0 && errno != EINTR) return;
        if (done > 0) {
            bytes += done;
            length -= static_cast<size_t>(done);
        }
    }
}

void send_to_terminal(const std::string& bytes) { send_to_terminal(bytes.data(), bytes.size()); }

bool ctrl_c_key = false;

// Ctrl-S and Ctrl-Q are keys, Enter stays 13, and line feed only moves
// down; Ctrl-Z and Ctrl-\ still signal, and Ctrl-C unless the program reads
// it as a key.
termios modes_for_program(termios modes) {
    modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL);
    modes.c_lflag |= ISIG;
    if (ctrl_c_key) modes.c_cc[VINTR] = _POSIX_VDISABLE;
    modes.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR);
    modes.c_oflag &= ~static_cast<tcflag_t>(ONLCR);
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    return modes;
}

// Made before it is needed: a signal handler may send it.
std::string leave_bytes;
TerminalModes input_modes;

void take_terminal() {
    tcsetattr(tty_fd(), TCSADRAIN, &program_modes);
    const TerminalCapabilities& caps = *capabilities();
    send_to_terminal(padded(caps.smcup) + input_modes.enter + (caps.utf8 ? "" : padded(caps.enacs)));
}

void give_back_terminal() {
    send_to_terminal(leave_bytes.data(), leave_bytes.size());
    tcsetattr(tty_fd(), TCSADRAIN, &shell_modes);
}

void check_size() {
    winsize size{};
    if (ioctl(tty_fd(), TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        terminal_rows = size.ws_row;
        terminal_cols = size.ws_col;
    }
    too_small = terminal_rows < PC_ROWS || terminal_cols < PC_COLS;
}

// After a resize or a resume the terminal's picture is unknown: paint all.
void repaint_whole() {
    check_size();
    picture.forget(palette());
    writer.emplace(*capabilities(), terminal_rows, terminal_cols);
    too_small_shown = false;
}

// A terminal that cannot hide the cursor gets it out of the way instead.
void hide_or_park_cursor() {
    writer->show_cursor(false);
    if (capabilities()->civis.empty()) writer->move_to(terminal_rows - 1, terminal_cols - 1);
}

void show_too_small() {
    if (too_small_shown) return;
    writer->set_pen(CellStyle());
    writer->clear();
    writer->move_to(0, 0);
    for (int col = 0; TOO_SMALL[col] && col < terminal_cols; ++col)
        if (writer->can_put_at(0, col)) writer->put(static_cast<char32_t>(TOO_SMALL[col]));
    hide_or_park_cursor();
    send_to_terminal(writer->take_output());
    too_small_shown = true;
}

void leave_at_exit() { terminal_leave(); }

// Ctrl-Z: the terminal goes back to the shell as at the end, and the next
// flush after the process is continued takes it again and repaints.
void suspend_for_shell() {
    give_back_terminal();
    tty_stop_here();
}

// Ctrl-Z must not cut an update short.
struct SuspendDeferred {
    SuspendDeferred() { tty_set_busy(true); }
    ~SuspendDeferred() { tty_set_busy(false); }
    SuspendDeferred(const SuspendDeferred&) = delete;
    SuspendDeferred& operator=(const SuspendDeferred&) = delete;
};

// Without a description, or one without cursor motion, nothing could be
// shown, and keys would act unseen.
const char* refused_terminal() {
    static std::string message;
    const char* name = std::getenv("TERM");
    const std::string quoted = std::string("\"") + (name ? name : "") + "\"";
    message = !name || !*name   ? std::string("TERM is not set")
              : !capabilities() ? "Unknown terminal type " + quoted
                                : "Terminal type " + quoted + " cannot move the cursor";
    message += "; try TERM=xterm-256color";
    return message.c_str();
}

}  // namespace

bool terminal_screen_active() { return active; }

bool terminal_too_small() { return active && too_small; }

bool terminal_owns_stdout() { return active && isatty(STDOUT_FILENO); }

uint16_t terminal_equipment_word() { return palette() == TerminalPalette::Mono ? 0x30 : 0x20; }

const char* terminal_enter() {
    std::fflush(stdout);
    if (active || tty_fd() < 0) return nullptr;
    if (!capabilities() || capabilities()->cup.empty()) return refused_terminal();
    SuspendDeferred work;
    const TerminalCapabilities& caps = *capabilities();
    tcgetattr(tty_fd(), &shell_modes);
    program_modes = modes_for_program(shell_modes);
    input_modes = input_modes_for(std::getenv("TERM"), caps);
    leave_bytes = input_modes.leave + (caps.utf8 ? "" : padded(caps.rmacs)) + padded(caps.sgr0) +
                  padded(caps.cnorm) + padded(caps.rmcup);
    tty_take_signals();
    tty_arm(leave_bytes, shell_modes, suspend_for_shell);
    take_terminal();
    static bool exit_hook = std::atexit(leave_at_exit) == 0;
    (void)exit_hook;
    active = true;
    repaint_whole();
    return nullptr;
}

void terminal_leave() {
    if (!active) return;
    SuspendDeferred work;
    tty_release();
    // Without a screen of its own to go back from, the shell gets a cleared
    // one in its own colours (or, when it cannot be cleared, goes on below).
    if (capabilities()->rmcup.empty()) {
        writer->set_pen(CellStyle());
        if (!writer->clear()) writer->move_to(terminal_rows - 1, 0);
        send_to_terminal(writer->take_output());
    }
    give_back_terminal();
    writer.reset();
    active = false;
}

void terminal_ctrl_c_as_key(bool as_key) {
    ctrl_c_key = as_key;
    if (!active) return;
    program_modes = modes_for_program(shell_modes);
    tcsetattr(tty_fd(), TCSADRAIN, &program_modes);
}

void terminal_flush(const uint8_t* cells, int cursor_row, int cursor_col) {
    shown_cells = cells;
    shown_cursor_row = cursor_row;
    shown_cursor_col = cursor_col;
    if (!active) return;
    SuspendDeferred work;
    int events = tty_take_events();
    if (events & TTY_RESUMED) take_terminal();
    if (events || whole_repaint_asked) repaint_whole();
    whole_repaint_asked = false;
    if (too_small) return show_too_small();
    bool on_screen = cursor_row >= 0 && cursor_row < PC_ROWS && cursor_col >= 0 && cursor_col < PC_COLS;
    if (!on_screen) writer->show_cursor(false);
    picture.update(cells, *writer);
    if (on_screen) {
        writer->move_to(cursor_row, cursor_col);
        writer->show_cursor(true);
    } else {
        hide_or_park_cursor();
    }
    send_to_terminal(writer->take_output());
}

void terminal_repaint() {
    if (shown_cells) terminal_flush(shown_cells, shown_cursor_row, shown_cursor_col);
}

void terminal_repaint_whole() {
    whole_repaint_asked = true;
    terminal_repaint();
}

void terminal_bell() {
    if (active) {
        writer->bell();
        send_to_terminal(writer->take_output());
    } else {
        std::fputs("\a", stdout);
        std::fflush(stdout);
    }
}

void terminal_pause_microseconds(long count) {
    if (!active || count <= 0) return;
    timespec pause{count / 1000000, (count % 1000000) * 1000};
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
}
