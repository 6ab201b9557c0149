// The terminal device's picture: video memory shown through ncursesw on the
// controlling terminal. ncurses keeps what the terminal shows and sends only
// the difference, using the terminal's scrolling for rows that moved.
#include "screen/terminal_screen.h"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <curses.h>
#include <langinfo.h>
#include <string>
#include <sys/ioctl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include "screen/cp437.h"
#include "screen/terminal_colours.h"
#include "screen/terminal_device.h"
#include "screen/terminal_tty.h"

namespace {

constexpr int PC_ROWS = 25;
constexpr int PC_COLS = 80;
constexpr int CELL_BYTES = PC_ROWS * PC_COLS * 2;
const char* const TOO_SMALL = "Needs a terminal of at least 80 x 25";

// xterm's modifyOtherKeys and the kitty keyboard protocol, so that a
// terminal able to tell Ctrl-Enter from Enter reports it.
const char* const KEYS_REPORTED = "\033[>4;1m\033[>1u";
const char* const KEYS_PLAIN = "\033[<u\033[>4m";

SCREEN* curses_screen = nullptr;
FILE* terminal_file = nullptr;
bool active = false;
bool too_small = false;
bool picture_valid = false;  // `shown` matches the terminal
uint8_t shown[CELL_BYTES];
int cursor_visibility = -1;

std::string capability(const char* name) {
    const char* value = tigetstr(name);
    return value && value != reinterpret_cast<const char*>(-1) ? value : "";
}

// Modes of the terminal, not of the picture: they need no place in
// ncurses' output stream.
void send_directly(const char* sequence) {
    size_t length = std::strlen(sequence);
    while (length > 0) {
        ssize_t done = write(tty_fd(), sequence, length);
        if (done <= 0 && errno != EINTR) return;
        if (done > 0) {
            sequence += done;
            length -= static_cast<size_t>(done);
        }
    }
}

void use_utf8_output() {
    std::setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

TerminalPalette palette_from(int colours, int pairs) {
    if (colours >= 16 && pairs >= colour_pairs_needed(TerminalPalette::Sixteen)) return TerminalPalette::Sixteen;
    if (colours >= 8 && pairs >= colour_pairs_needed(TerminalPalette::Eight)) return TerminalPalette::Eight;
    return TerminalPalette::Mono;
}

// Decided once, before or at the start of full-screen mode, so that the
// equipment word and the picture always agree.
TerminalPalette palette() {
    static const TerminalPalette decided = [] {
        const char* no_colour = std::getenv("NO_COLOR");
        if (no_colour && *no_colour) return TerminalPalette::Mono;
        TERMINAL* previous = cur_term;
        int error = 0;
        if (setupterm(nullptr, tty_fd() >= 0 ? tty_fd() : STDOUT_FILENO, &error) != OK)
            return TerminalPalette::Sixteen;  // no terminal to look at: keep the colour default
        TerminalPalette found = palette_from(tigetnum("colors"), tigetnum("pairs"));
        del_curterm(set_curterm(previous));
        return found;
    }();
    return decided;
}

void init_colour_pairs() {
    start_color();
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    int size = palette() == TerminalPalette::Sixteen ? 16 : 8;
    for (int bg = 0; bg < size; ++bg)
        for (int fg = 0; fg < size; ++fg) {
            CellStyle style;
            style.fg = fg;
            style.bg = bg;
            int pair = colour_pair_for(style, palette());
            if (pair != 0) init_pair(static_cast<short>(pair), static_cast<short>(fg), static_cast<short>(bg));
        }
}

cchar_t cell_for(uint8_t code, uint8_t attr) {
    CellStyle style = style_for_attribute(attr, palette());
    wchar_t glyph[2] = {static_cast<wchar_t>(style.hidden ? U' ' : cp437_glyphs[code]), 0};
    attr_t attrs = A_NORMAL;
    if (style.bold) attrs |= A_BOLD;
    if (style.underline) attrs |= A_UNDERLINE;
    if (style.reverse) attrs |= A_REVERSE;
    cchar_t cell;
    setcchar(&cell, glyph, attrs, static_cast<short>(colour_pair_for(style, palette())), nullptr);
    return cell;
}

void set_cursor_visibility(int visibility) {
    if (visibility == cursor_visibility) return;
    curs_set(visibility);
    cursor_visibility = visibility;
}

void check_size() {
    winsize size{};
    if (ioctl(tty_fd(), TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
        (size.ws_row != LINES || size.ws_col != COLS))
        resizeterm(size.ws_row, size.ws_col);
    too_small = LINES < PC_ROWS || COLS < PC_COLS;
}

// After a resize or a resume the terminal's picture is unknown: paint all.
void repaint_whole() {
    check_size();
    werase(stdscr);
    clearok(curscr, TRUE);
    picture_valid = false;
    cursor_visibility = -1;
}

void show_too_small() {
    if (picture_valid) return;
    mvaddnstr(0, 0, TOO_SMALL, COLS);
    set_cursor_visibility(0);
    refresh();
    picture_valid = true;
}

void leave_at_exit() { terminal_leave(); }

// Ctrl-Z: the terminal goes back to the shell as at the end, and the next
// flush after the process is continued resumes ncurses and repaints.
void suspend_for_shell() {
    send_directly(KEYS_PLAIN);
    endwin();
    tty_stop_here();
}

// Ctrl-Z must not interrupt ncurses in the middle of its work.
struct CursesWork {
    CursesWork() { tty_set_busy(true); }
    ~CursesWork() { tty_set_busy(false); }
    CursesWork(const CursesWork&) = delete;
    CursesWork& operator=(const CursesWork&) = delete;
};

}  // namespace

bool terminal_screen_active() { return active; }

bool terminal_owns_stdout() { return active && isatty(STDOUT_FILENO); }

uint16_t terminal_equipment_word() { return palette() == TerminalPalette::Mono ? 0x30 : 0x20; }

void terminal_enter() {
    if (active || tty_fd() < 0) return;
    CursesWork work;
    use_utf8_output();
    palette();
    termios shell{};
    tcgetattr(tty_fd(), &shell);
    tty_take_signals();
    int own_fd = dup(tty_fd());
    terminal_file = own_fd >= 0 ? fdopen(own_fd, "r+") : nullptr;
    if (!terminal_file) {
        if (own_fd >= 0) close(own_fd);
        tty_release();
        return;
    }
    curses_screen = newterm(nullptr, terminal_file, terminal_file);
    if (!curses_screen) {
        std::fclose(terminal_file);
        terminal_file = nullptr;
        tty_release();
        return;
    }
    set_term(curses_screen);
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    idlok(stdscr, TRUE);
    leaveok(stdscr, FALSE);
    // Ctrl-S and Ctrl-Q are keys, and Enter stays 13.
    termios program{};
    tcgetattr(tty_fd(), &program);
    program.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR);
    tcsetattr(tty_fd(), TCSADRAIN, &program);
    def_prog_mode();
    if (palette() != TerminalPalette::Mono) init_colour_pairs();
    send_directly(KEYS_REPORTED);

    std::string leave = std::string(KEYS_PLAIN) + capability("sgr0") + capability("cnorm") + capability("rmcup");
    tty_arm(leave, shell, suspend_for_shell);
    static bool exit_hook = std::atexit(leave_at_exit) == 0;
    (void)exit_hook;
    active = true;
    repaint_whole();
}

void terminal_leave() {
    if (!active) return;
    CursesWork work;
    tty_release();
    send_directly(KEYS_PLAIN);
    curs_set(1);
    endwin();
    delscreen(curses_screen);
    curses_screen = nullptr;
    std::fclose(terminal_file);
    terminal_file = nullptr;
    active = false;
}

void terminal_flush(const uint8_t* cells, int cursor_row, int cursor_col) {
    if (!active) return;
    CursesWork work;
    int events = tty_take_events();
    if (events & TTY_RESUMED) send_directly(KEYS_REPORTED);
    if (events) repaint_whole();
    if (too_small) return show_too_small();
    for (int row = 0; row < PC_ROWS; ++row)
        for (int col = 0; col < PC_COLS; ++col) {
            int at = (row * PC_COLS + col) * 2;
            if (picture_valid && shown[at] == cells[at] && shown[at + 1] == cells[at + 1]) continue;
            cchar_t cell = cell_for(cells[at], cells[at + 1]);
            mvadd_wch(row, col, &cell);
        }
    std::memcpy(shown, cells, CELL_BYTES);
    picture_valid = true;
    bool on_screen = cursor_row >= 0 && cursor_row < PC_ROWS && cursor_col >= 0 && cursor_col < PC_COLS;
    if (on_screen) move(cursor_row, cursor_col);
    set_cursor_visibility(on_screen ? 1 : 0);
    refresh();
}

void terminal_bell() {
    if (active) {
        CursesWork work;
        beep();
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
