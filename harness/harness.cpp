#include "harness.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// How long the program must stay asleep, with no output arriving, before it
// counts as waiting: covers output still on its way through the pty.
constexpr int QUIET_MS = 30;

long long now_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The terminal follows the locale the program is given, as a terminal set
// up for that locale would: UTF-8 or single bytes.
bool locale_is_utf8(const std::vector<std::string>& env) {
    for (const char* variable : {"LC_ALL=", "LC_CTYPE=", "LANG="}) {
        for (const std::string& entry : env) {
            if (entry.rfind(variable, 0) != 0 || entry.size() == std::strlen(variable)) continue;
            std::string value = entry.substr(std::strlen(variable));
            std::transform(value.begin(), value.end(), value.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            return value.find("utf-8") != std::string::npos || value.find("utf8") != std::string::npos;
        }
    }
    return false;
}

int code_points(const std::string& utf8) {
    int count = 0;
    for (unsigned char b : utf8) count += (b & 0xC0) != 0x80;
    return count;
}

// The VGA text-mode colours in PC order, as a program draws them on a
// terminal of more than sixteen colours.
const uint8_t VGA_COLOURS[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

// What xterm shows for colour 16-255: the 6 x 6 x 6 cube, then 24 greys.
TermColour rgb_of_index(int index) {
    TermColour rgb;
    rgb.kind = TermColour::RGB;
    if (index >= 232) {
        rgb.red = rgb.green = rgb.blue = uint8_t(8 + 10 * (index - 232));
        return rgb;
    }
    static const uint8_t levels[6] = {0, 95, 135, 175, 215, 255};
    rgb.red = levels[(index - 16) / 36];
    rgb.green = levels[(index - 16) / 6 % 6];
    rgb.blue = levels[(index - 16) % 6];
    return rgb;
}

// The VGA colour a direct colour is, or nearly is (within a step of the
// 256-colour cube); -1 for any other.
int vga_colour_near(const TermColour& rgb) {
    for (int pc = 0; pc < 16; ++pc) {
        const int dr = rgb.red - VGA_COLOURS[pc][0], dg = rgb.green - VGA_COLOURS[pc][1],
                  db = rgb.blue - VGA_COLOURS[pc][2];
        if (dr * dr + dg * dg + db * db <= 3 * 12 * 12) return pc;
    }
    return -1;
}

int pc_colour_of(const TermColour& colour, int default_colour) {
    static const int ansi_to_pc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    if (colour.kind == TermColour::DEFAULT) return default_colour;
    if (colour.kind == TermColour::RGB) return vga_colour_near(colour);
    if (colour.index > 15) return vga_colour_near(rgb_of_index(colour.index));
    return ansi_to_pc[colour.index & 7] | (colour.index & 8);
}

TermColour colour_from(const VTermColor& c, bool is_fg) {
    TermColour out;
    if (is_fg ? VTERM_COLOR_IS_DEFAULT_FG(&c) : VTERM_COLOR_IS_DEFAULT_BG(&c)) return out;
    if (VTERM_COLOR_IS_INDEXED(&c)) {
        out.kind = TermColour::INDEXED;
        out.index = c.indexed.idx;
    } else {
        out.kind = TermColour::RGB;
        out.red = c.rgb.red;
        out.green = c.rgb.green;
        out.blue = c.rgb.blue;
    }
    return out;
}

// Splits "1;2;3" into numbers; an empty field is -1.
std::vector<long> csi_params(const std::string& text) {
    std::vector<long> params;
    if (text.empty()) return params;
    std::string field;
    std::istringstream in(text);
    while (std::getline(in, field, ';')) params.push_back(field.empty() ? -1 : std::atol(field.c_str()));
    if (text.back() == ';') params.push_back(-1);
    return params;
}

}  // namespace

std::string read_text_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int pc_attribute_of(const TermCell& cell) {
    int fg = pc_colour_of(cell.fg, 7);
    int bg = pc_colour_of(cell.bg, 0);
    if (fg < 0 || bg < 0) return -1;
    if (cell.bold) fg |= 8;
    return bg << 4 | fg;
}

struct TerminalSession::ProcessSample {
    char state = '?';
    long voluntary_switches = -1;
    std::string syscall;  // /proc/<pid>/syscall: number and arguments
};

TerminalSession::TerminalSession(const std::string& program, LaunchOptions options)
    : rows_(options.rows), cols_(options.cols), deadline_ms_(options.deadline_ms) {
    working_dir_ = options.working_dir;
    if (working_dir_.empty()) {
        std::string pattern = (fs::temp_directory_path() / "e2e-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            fail("cannot make a working directory");
            return;
        }
        working_dir_ = pattern;
        own_dir_ = true;
    }
    for (const auto& [name, content] : options.files) {
        std::ofstream(working_dir_ + "/" + name, std::ios::binary) << content;
    }

    vt_ = vterm_new(rows_, cols_);
    vterm_output_set_callback(vt_, on_vterm_output, this);
    screen_ = vterm_obtain_screen(vt_);
    vterm_screen_enable_altscreen(screen_, 1);
    static const VTermScreenCallbacks callbacks = {nullptr, nullptr, nullptr, on_settermprop,
                                                   on_bell, nullptr, nullptr, nullptr};
    vterm_screen_set_callbacks(screen_, &callbacks, this);
    vterm_screen_reset(screen_, 1);

    // Everything the child needs is built before the fork.
    std::vector<std::string> env_text = {"TERM=" + options.term, "LANG=C.UTF-8", "HOME=" + working_dir_};
    for (const char* passed : {"PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        if (const char* value = getenv(passed)) env_text.push_back(std::string(passed) + "=" + value);
    }
    if (options.no_color) env_text.push_back("NO_COLOR=1");
    for (const auto& [name, value] : options.env) {
        const std::string prefix = name + "=";
        env_text.erase(std::remove_if(env_text.begin(), env_text.end(),
                                      [&](const std::string& e) { return e.rfind(prefix, 0) == 0; }),
                       env_text.end());
        env_text.push_back(prefix + value);
    }
    vterm_set_utf8(vt_, locale_is_utf8(env_text));
    std::vector<char*> envp;
    for (auto& e : env_text) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> arg_text = {program};
    arg_text.insert(arg_text.end(), options.args.begin(), options.args.end());
    std::vector<char*> argv;
    for (auto& a : arg_text) argv.push_back(a.data());
    argv.push_back(nullptr);

    winsize size = {};
    size.ws_row = rows_;
    size.ws_col = cols_;
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
        if (options.address_space_kb > 0) {
            const rlimit limit = {rlim_t(options.address_space_kb) * 1024,
                                  rlim_t(options.address_space_kb) * 1024};
            setrlimit(RLIMIT_AS, &limit);
        }
        const auto redirect = [](int fd, const std::string& name) {
            if (name.empty()) return true;
            const int file = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            return file >= 0 && dup2(file, fd) == fd && close(file) == 0;
        };
        if (chdir(working_dir_.c_str()) == 0 && redirect(1, options.stdout_file) &&
            redirect(2, options.stderr_file))
            execve(program.c_str(), argv.data(), envp.data());
        std::fprintf(stderr, "cannot start %s: %s\n", program.c_str(), std::strerror(errno));
        _exit(127);
    }
    if (pid_ < 0) {
        master_ = -1;
        fail("forkpty failed");
        return;
    }
    slave_name_ = ptsname(master_);
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    fcntl(master_, F_SETFD, FD_CLOEXEC);
}

TerminalSession::~TerminalSession() {
    if (pid_ > 0 && !exited_) {
        kill(pid_, SIGKILL);
        reap(true);
    }
    if (master_ >= 0) close(master_);
    if (vt_) vterm_free(vt_);
    if (own_dir_) {
        std::error_code ignored;
        fs::remove_all(working_dir_, ignored);
    }
}

// --- Output -------------------------------------------------------------------

bool TerminalSession::pump(int timeout_ms) {
    if (master_ < 0) return false;
    pollfd p = {master_, POLLIN, 0};
    if (poll(&p, 1, timeout_ms) <= 0) return false;
    bool got = false;
    char buffer[65536];
    for (;;) {
        ssize_t n = read(master_, buffer, sizeof buffer);
        if (n > 0) {
            feed(buffer, size_t(n));
            got = true;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n == 0 || errno != EAGAIN) {
            // The slave side is closed for good: every byte written has arrived.
            close(master_);
            master_ = -1;
        }
        return got;
    }
}

void TerminalSession::feed(const char* bytes, size_t length) {
    output_.append(bytes, length);
    track_modes(bytes, length);
    vterm_input_write(vt_, bytes, length);
}

void TerminalSession::write_to_program(const char* bytes, size_t length) {
    ProcessSample before;
    if (sample(before)) switches_at_last_send_ = before.voluntary_switches;
    while (length > 0 && master_ >= 0) {
        ssize_t n = write(master_, bytes, length);
        if (n > 0) {
            bytes += n;
            length -= size_t(n);
        } else if (n < 0 && errno == EAGAIN) {
            // The program may be blocked writing to us: keep reading meanwhile.
            pollfd p = {master_, POLLIN | POLLOUT, 0};
            poll(&p, 1, 100);
            if (p.revents & POLLIN) pump(0);
        } else if (n < 0 && errno != EINTR) {
            return;
        }
    }
}

void TerminalSession::on_vterm_output(const char* bytes, size_t length, void* self) {
    TerminalSession* session = static_cast<TerminalSession*>(self);
    if (session->typed_at_once_)
        session->typed_at_once_->append(bytes, length);
    else
        session->write_to_program(bytes, length);
}

int TerminalSession::on_settermprop(VTermProp prop, VTermValue* value, void* self) {
    auto* session = static_cast<TerminalSession*>(self);
    if (prop == VTERM_PROP_CURSORVISIBLE) session->cursor_visible_ = value->boolean;
    if (prop == VTERM_PROP_ALTSCREEN) session->alternate_screen_ = value->boolean;
    return 1;
}

int TerminalSession::on_bell(void* self) {
    static_cast<TerminalSession*>(self)->bells_++;
    return 1;
}

// --- Process ------------------------------------------------------------------

bool TerminalSession::reap(bool block) {
    if (pid_ <= 0 || exited_) return exited_;
    int status = 0;
    if (waitpid(pid_, &status, block ? 0 : WNOHANG) != pid_) return false;
    exited_ = true;
    if (WIFEXITED(status)) exit_status_ = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) exit_signal_ = WTERMSIG(status);
    return true;
}

bool TerminalSession::running() { return pid_ > 0 && !reap(false); }

bool TerminalSession::sample(ProcessSample& out) const {
    if (pid_ <= 0 || exited_) return false;
    std::string proc = "/proc/" + std::to_string(pid_);
    std::string stat = read_text_file(proc + "/stat");
    size_t close_paren = stat.rfind(')');
    if (close_paren == std::string::npos || close_paren + 2 >= stat.size()) return false;
    out.state = stat[close_paren + 2];
    std::istringstream status(read_text_file(proc + "/status"));
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
            out.voluntary_switches = std::atol(line.c_str() + 24);
    }
    out.syscall = read_text_file(proc + "/syscall");
    return true;
}

// True when the sample shows a wait for input without a time limit: a read of
// the terminal, or poll/select/epoll with no timeout.
bool TerminalSession::waiting_on_input(const ProcessSample& s) const {
    std::istringstream in(s.syscall);
    long number = -1;
    unsigned long long arg[6] = {};
    if (!(in >> number)) return true;  // not readable here: the sleep state has to do
    for (auto& a : arg) in >> std::hex >> a;
    auto as_int = [](unsigned long long v) { return int32_t(uint32_t(v)); };
    switch (number) {
    case SYS_read:
    case SYS_readv: {
        char link[256];
        std::string fd = "/proc/" + std::to_string(pid_) + "/fd/" + std::to_string(arg[0]);
        ssize_t n = readlink(fd.c_str(), link, sizeof link - 1);
        if (n <= 0) return false;
        std::string target(link, size_t(n));
        return target == slave_name_ || target == "/dev/tty";
    }
#ifdef SYS_poll
    case SYS_poll: return as_int(arg[2]) < 0;
#endif
    case SYS_ppoll: return arg[2] == 0;
#ifdef SYS_select
    case SYS_select:
#endif
    case SYS_pselect6: return arg[4] == 0;
#ifdef SYS_epoll_wait
    case SYS_epoll_wait:
#endif
    case SYS_epoll_pwait: return as_int(arg[3]) < 0;
    default: return false;
    }
}

size_t TerminalSession::pending_input() const {
    int fd = open(slave_name_.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return 0;
    int count = 0;
    if (ioctl(fd, FIONREAD, &count) < 0) count = 0;
    close(fd);
    return size_t(count);
}

// Asleep waiting for input, woken at least once since the last key was sent
// (so the key has been taken), and nothing left unread.
bool TerminalSession::looks_idle(const ProcessSample& s) const {
    return s.state == 'S' && s.voluntary_switches > switches_at_last_send_ && waiting_on_input(s) &&
           pending_input() == 0;
}

long TerminalSession::cpu_time_ms() const {
    if (pid_ <= 0 || exited_) return -1;
    std::string stat = read_text_file("/proc/" + std::to_string(pid_) + "/stat");
    size_t close_paren = stat.rfind(')');
    if (close_paren == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close_paren + 2));
    std::string field;
    long ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; i++) {
        if (i >= 14) ticks += std::atol(field.c_str());
    }
    return ticks * 1000 / sysconf(_SC_CLK_TCK);
}

// The scheduler's run time, in nanoseconds; the clock ticks of stat where
// the kernel keeps no such count.
long long TerminalSession::cpu_time_us() const {
    if (pid_ <= 0 || exited_) return -1;
    std::istringstream schedstat(read_text_file("/proc/" + std::to_string(pid_) + "/schedstat"));
    long long run_ns = 0;
    if (schedstat >> run_ns && run_ns > 0) return run_ns / 1000;
    long ms = cpu_time_ms();
    return ms < 0 ? -1 : ms * 1000LL;
}

long TerminalSession::peak_memory_kb() const {
    if (pid_ <= 0 || exited_) return -1;
    std::istringstream status(read_text_file("/proc/" + std::to_string(pid_) + "/status"));
    for (std::string field; status >> field;) {
        long kb = 0;
        if (field == "VmHWM:" && status >> kb) return kb;
    }
    return -1;
}

// --- Waiting ------------------------------------------------------------------

long long TerminalSession::deadline() const { return now_ms() + deadline_ms_; }

bool TerminalSession::past(long long deadline) const { return now_ms() > deadline; }

void TerminalSession::fail(const std::string& why) { failure_ = why; }

std::string TerminalSession::failure() const { return failure_ + "\n" + dump(); }

bool TerminalSession::wait_idle() {
    long long end = deadline();
    while (!past(end)) {
        pump(0);
        if (!running()) {
            fail("the program ended instead of waiting for input");
            return false;
        }
        ProcessSample first;
        if (!sample(first) || !looks_idle(first)) {
            pump(5);
            continue;
        }
        if (pump(QUIET_MS)) continue;
        ProcessSample second;
        if (sample(second) && looks_idle(second) && second.voluntary_switches == first.voluntary_switches)
            return true;
    }
    fail("the program did not come to wait for input in time");
    return false;
}

bool TerminalSession::wait_for(const std::function<bool()>& condition) {
    long long end = deadline();
    for (;;) {
        if (condition()) return true;
        if (past(end)) break;
        if (!pump(50) && !running() && master_ < 0) {
            if (condition()) return true;
            fail("the program ended without showing the expected screen");
            return false;
        }
    }
    fail("the expected screen did not appear in time");
    return false;
}

bool TerminalSession::wait_text(int row, const std::string& wanted, int col) {
    bool found = wait_for([&] {
        if (col >= 0) return text(row, col, code_points(wanted)) == wanted;
        return row_contains(row, wanted);
    });
    if (!found) fail(failure_ + ": \"" + wanted + "\" on row " + std::to_string(row));
    return found;
}

bool TerminalSession::wait_exit() {
    long long end = deadline();
    while (!past(end)) {
        if (!running() && master_ < 0) return true;
        pump(50);
    }
    fail(running() ? "the program did not end in time" : "the program's output did not end in time");
    return false;
}

// --- Keys -----------------------------------------------------------------------

void TerminalSession::send_key(VTermKey key, VTermModifier mod) { vterm_keyboard_key(vt_, key, mod); }

void TerminalSession::send_keys(const std::vector<VTermKey>& keys) {
    std::string bytes;
    typed_at_once_ = &bytes;
    for (VTermKey key : keys) vterm_keyboard_key(vt_, key, VTERM_MOD_NONE);
    typed_at_once_ = nullptr;
    write_to_program(bytes.data(), bytes.size());
}

void TerminalSession::send_char(char32_t ch, VTermModifier mod) { vterm_keyboard_unichar(vt_, ch, mod); }

void TerminalSession::mouse_button(int row, int col, int button, bool pressed) {
    vterm_mouse_move(vt_, row, col, VTERM_MOD_NONE);
    vterm_mouse_button(vt_, button, pressed, VTERM_MOD_NONE);
}

void TerminalSession::click(int row, int col) {
    mouse_button(row, col, 1, true);
    mouse_button(row, col, 1, false);
}

void TerminalSession::wheel(int row, int col, bool up) { mouse_button(row, col, up ? 4 : 5, true); }

void TerminalSession::send_text(const std::string& utf8) {
    for (size_t i = 0; i < utf8.size();) {
        unsigned char lead = utf8[i];
        int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t ch = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < utf8.size(); k++) ch = ch << 6 | (utf8[i + k] & 0x3F);
        i += extra + 1;
        if (ch < 0x20) {
            char control = char(ch);
            write_to_program(&control, 1);
        } else {
            send_char(ch);
        }
    }
}

void TerminalSession::write_from_elsewhere(const std::string& bytes) {
    const int fd = open(slave_name_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return fail("cannot open the terminal to write on it");
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += size_t(n);
        } else if (n == 0 || errno != EINTR) {
            fail("cannot write on the terminal");
            break;
        }
    }
    close(fd);
}

void TerminalSession::hang_up() {
    if (master_ >= 0) close(master_);
    master_ = -1;
}

// --- Screen ---------------------------------------------------------------------

TermCell TerminalSession::cell(int row, int col) const {
    TermCell out;
    VTermScreenCell c;
    if (row < 0 || col < 0 || row >= rows_ || col >= cols_ || !vterm_screen_get_cell(screen_, {row, col}, &c))
        return out;
    out.ch = c.chars[0] == 0 ? U' ' : char32_t(c.chars[0]);
    out.fg = colour_from(c.fg, true);
    out.bg = colour_from(c.bg, false);
    out.bold = c.attrs.bold;
    out.underline = c.attrs.underline != 0;
    out.reverse = c.attrs.reverse;
    return out;
}

std::string TerminalSession::text(int row, int col, int length) const {
    std::string out;
    for (int c = col; c < col + length && c < cols_; c++) {
        char32_t ch = cell(row, c).ch;
        if (ch != char32_t(-1)) out += utf8_of(ch);  // -1: right half of a wide character
    }
    return out;
}

std::string TerminalSession::row_text(int row) const {
    std::string out = text(row, 0, cols_);
    out.erase(out.find_last_not_of(' ') + 1);
    return out;
}

bool TerminalSession::row_contains(int row, const std::string& wanted) const {
    return row_text(row).find(wanted) != std::string::npos;
}

std::string TerminalSession::dump() const {
    std::string out = "screen " + std::to_string(rows_) + "x" + std::to_string(cols_) + ", cursor " +
                      std::to_string(cursor_row()) + "," + std::to_string(cursor_col()) +
                      (cursor_visible_ ? "" : " hidden") + "\n";
    for (int r = 0; r < rows_; r++) {
        char number[16];
        std::snprintf(number, sizeof number, "%2d|", r);
        out += number + row_text(r) + "\n";
    }
    return out;
}

int TerminalSession::cursor_row() const {
    VTermPos pos;
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos.row;
}

int TerminalSession::cursor_col() const {
    VTermPos pos;
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos.col;
}

void TerminalSession::resize(int rows, int cols) {
    rows_ = rows;
    cols_ = cols;
    vterm_set_size(vt_, rows, cols);
    winsize size = {};
    size.ws_row = rows;
    size.ws_col = cols;
    if (master_ >= 0) ioctl(master_, TIOCSWINSZ, &size);
}

// --- Terminal modes ----------------------------------------------------------------

// Follows the escape sequences that change lasting terminal state, which the
// emulator keeps to itself.
void TerminalSession::track_modes(const char* bytes, size_t length) {
    for (size_t i = 0; i < length; i++) {
        char b = bytes[i];
        if (b == '\x1b' && (escape_.size() < 2 || escape_[1] == '[')) {
            escape_ = "\x1b";
            continue;
        }
        if (escape_.empty()) continue;
        escape_ += b;
        if (escape_.size() == 2) {
            if (b == '[') continue;
            if (b == ']' || b == 'P' || b == '(' || b == ')') continue;  // a string or a charset follows
            if (b == '=') keypad_application_ = true;
            if (b == '>') keypad_application_ = false;
            if (b == 'c') {
                modes_.clear();
                keypad_application_ = false;
                modify_other_keys_ = 0;
                kitty_depth_ = 0;
                scroll_region_set_ = false;
            }
            escape_.clear();
            continue;
        }
        if (escape_[1] != '[') {
            // Charset designations take one byte; strings end with BEL or ST.
            bool charset = escape_[1] == '(' || escape_[1] == ')';
            if (charset || b == '\x07' || (b == '\\' && escape_[escape_.size() - 2] == '\x1b'))
                escape_.clear();
            else if (escape_.size() > 4096)
                escape_.clear();
            continue;
        }
        unsigned char final = b;
        if (final < 0x40 || final > 0x7E) {
            if (escape_.size() > 256) escape_.clear();
            continue;
        }
        std::string body = escape_.substr(2, escape_.size() - 3);
        escape_.clear();
        char leader = !body.empty() && std::strchr("?<=>", body[0]) ? body[0] : 0;
        if (leader) body.erase(0, 1);
        std::string intermediates;
        while (!body.empty() && body.back() >= 0x20 && body.back() <= 0x2F) {
            intermediates.insert(0, 1, body.back());
            body.pop_back();
        }
        std::vector<long> params = csi_params(body);
        if ((final == 'h' || final == 'l') && intermediates.empty() && (leader == '?' || leader == 0)) {
            for (long p : params) modes_[std::string(leader ? "?" : "") + std::to_string(p)] = final == 'h';
        } else if (final == 'm' && leader == '>' && !params.empty() && params[0] == 4) {
            modify_other_keys_ = params.size() > 1 && params[1] > 0 ? int(params[1]) : 0;
        } else if (final == 'u' && leader == '>') {
            kitty_depth_++;
        } else if (final == 'u' && leader == '<') {
            kitty_depth_ = std::max(0, kitty_depth_ - int(params.empty() || params[0] < 1 ? 1 : params[0]));
        } else if (final == 'r' && leader == 0 && intermediates.empty()) {
            long top = params.size() > 0 ? params[0] : -1;
            long bottom = params.size() > 1 ? params[1] : -1;
            scroll_region_set_ = top > 1 || (bottom > 0 && bottom < rows_);
        } else if (final == 'p' && intermediates == "!") {
            keypad_application_ = false;
            scroll_region_set_ = false;
            modes_["?1"] = false;
            modes_["?25"] = true;
        }
    }
}

std::string TerminalSession::terminal_left_changed() const {
    std::string changes;
    auto note = [&](const std::string& what) { changes += (changes.empty() ? "" : ", ") + what; };
    if (alternate_screen_) note("alternate screen");
    if (!cursor_visible_) note("cursor hidden");
    for (const auto& [mode, set] : modes_) {
        if (mode == "?25" || mode == "?47" || mode == "?1047" || mode == "?1049") continue;  // as above
        bool initially_set = mode == "?7" || mode == "?25";
        if (set != initially_set) note("mode " + mode + (set ? " set" : " reset"));
    }
    if (keypad_application_) note("keypad application mode");
    if (modify_other_keys_) note("modifyOtherKeys");
    if (kitty_depth_) note("kitty keyboard flags");
    if (scroll_region_set_) note("scroll region");
    VTermState* state = vterm_obtain_state(vt_);
    VTermValue value;
    for (VTermAttr attr : {VTERM_ATTR_BOLD, VTERM_ATTR_REVERSE, VTERM_ATTR_BLINK}) {
        if (vterm_state_get_penattr(state, attr, &value) && value.boolean) note("pen attribute");
    }
    if (vterm_state_get_penattr(state, VTERM_ATTR_UNDERLINE, &value) && value.number) note("pen underline");
    if (vterm_state_get_penattr(state, VTERM_ATTR_FOREGROUND, &value) &&
        !VTERM_COLOR_IS_DEFAULT_FG(&value.color))
        note("pen foreground");
    if (vterm_state_get_penattr(state, VTERM_ATTR_BACKGROUND, &value) &&
        !VTERM_COLOR_IS_DEFAULT_BG(&value.color))
        note("pen background");
    return changes;
}

// --- Working directory ------------------------------------------------------------

std::vector<std::string> TerminalSession::files_in_working_dir() const {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(working_dir_, ignored))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool TerminalSession::file_exists(const std::string& name) const {
    return fs::exists(working_dir_ + "/" + name);
}

std::string TerminalSession::read_file(const std::string& name) const {
    return read_text_file(working_dir_ + "/" + name);
}

SharedDir::SharedDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "e2e-shared-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
}

SharedDir::~SharedDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}
