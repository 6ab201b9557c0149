// The terminal device on a pseudo-terminal: keys read from the terminal,
// the terminal given back on signals, suspend and resume, resizing, and a
// terminal that goes away. Each case runs this test program again as the
// child on the terminal, so that it starts with no terminal state at all.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "screen/platform.h"
#include "screen/terminal/terminal_device.h"
#include "tests/screen/terminal/key_sequences.h"

namespace {

const char* const SCENARIO = "PLATFORM_PTY_SCENARIO";
const char* const REPORT_FD = "PLATFORM_PTY_REPORT_FD";
const char* const ENTER_ALTERNATE = "\033[?1049h";
const char* const LEAVE_ALTERNATE = "\033[?1049l";
const char* const MOUSE_ON = "\033[?1000h\033[?1006h";
const char* const MOUSE_OFF = "\033[?1006l\033[?1000l";
// Box corner 0xC9 in bright white on red, both colours in one sequence: on
// xterm-256color the VGA colours as 256-colour indices (white 231, red 124).
const char* const CORNER_ON_RED = "\033[38;5;231;48;5;124m\u2554";
constexpr auto DEADLINE = std::chrono::seconds(20);

// --- Keys typed ahead -----------------------------------------------------

// The device reads the terminal 256 bytes at a time. Each sequence is cut at
// every place in turn: a piece of 256 bytes is a key, bytes that give
// nothing, and the start of the sequence; the next piece begins with its
// rest. A group of pieces (a few, so that the terminal holds them all at
// once) ends with 'q'.
constexpr size_t READ_SIZE = 256;
constexpr size_t MOST_CUTS = 8;
constexpr char FILLER_KEY = 'a';
constexpr char STRAY_BYTE = '\x80';  // a UTF-8 continuation alone gives no key

struct SplitGroup {
    std::string name, bytes;
    std::string reports;  // the console characters, space-separated
};

std::vector<SplitGroup> split_groups() {
    struct Sequence {
        std::string name, bytes;
        std::vector<int> chars;
    };
    std::vector<Sequence> sequences;
    for (const KeyCase& c : known_key_sequences()) sequences.push_back({c.name, c.bytes, c.chars});
    for (const SwallowCase& c : swallowed_key_sequences()) sequences.push_back({c.name, c.bytes, {}});
    std::vector<SplitGroup> groups;
    for (const Sequence& sequence : sequences) {
        const std::string& whole = sequence.bytes;
        for (size_t first_cut = 1; first_cut < whole.size(); first_cut += MOST_CUTS) {
            SplitGroup group{sequence.name, "", ""};
            std::vector<int> chars;
            std::string rest;
            for (size_t cut = first_cut; cut < whole.size() && cut < first_cut + MOST_CUTS; ++cut) {
                if (!rest.empty()) chars.insert(chars.end(), sequence.chars.begin(), sequence.chars.end());
                chars.push_back(FILLER_KEY);
                std::string piece = rest + FILLER_KEY;
                piece += std::string(READ_SIZE - piece.size() - cut, STRAY_BYTE) + whole.substr(0, cut);
                group.bytes += piece;
                rest = whole.substr(cut);
            }
            group.bytes += rest + "q";
            chars.insert(chars.end(), sequence.chars.begin(), sequence.chars.end());
            chars.push_back('q');
            for (int ch : chars) group.reports += (group.reports.empty() ? "" : " ") + std::to_string(ch);
            groups.push_back(group);
        }
    }
    return groups;
}

// --- The child ------------------------------------------------------------

void report(const std::string& line) {
    std::string text = line + "\n";
    if (write(std::atoi(std::getenv(REPORT_FD)), text.data(), text.size()) < 0) std::_Exit(3);
}

// Reports every console character until 'q'.
void echo_keys() {
    for (;;) {
        int ch = console_read_char();
        report(std::to_string(ch));
        if (ch == 'q') return;
    }
}

// Waits until the terminal holds `count` bytes not read yet, so that the
// reads cut them where the pieces end.
void wait_until_typed(size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + DEADLINE;
    int held = 0;
    while (ioctl(STDIN_FILENO, FIONREAD, &held) == 0 && size_t(held) < count &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Reads each group's keys to its 'q', answering slowly after each filler
// key: by the next read the pause that tells a lone Esc (ESCDELAY 1 ms) has
// passed while the rest of the sequence waits.
void read_split_keys() {
    for (const SplitGroup& group : split_groups()) {
        wait_until_typed(group.bytes.size());
        std::string seen;
        for (bool extended = false;;) {
            const int ch = console_read_char();
            seen += (seen.empty() ? "" : " ") + std::to_string(ch);
            if (!extended && ch == 'q') break;
            if (!extended && ch == FILLER_KEY) std::this_thread::sleep_for(std::chrono::milliseconds(3));
            extended = !extended && ch == 0;
        }
        report(seen);
    }
}

void run_child(const std::string& scenario) {
    platform_select(terminal_device);
    platform_enter_full_screen();
    std::memcpy(video_memory(), "H\x07I\x07\xC9\x4F", 6);
    platform_flush();
    report("ready");
    if (scenario == "keys") {
        echo_keys();
    } else if (scenario == "gone") {
        std::string seen;
        for (int i = 0; i < 3; ++i) seen += std::to_string(console_read_char()) + " ";
        seen += console_char_waiting() ? "waiting" : "none";
        seen += console_wait_char(1000) ? " ready" : " timeout";
        report(seen);
    } else if (scenario == "split") {
        read_split_keys();
    } else if (scenario == "block") {
        console_read_char();
        report("not killed");
    }
    platform_leave_full_screen();
    std::exit(0);
}

TEST(TerminalDeviceChild, Run) {
    const char* scenario = std::getenv(SCENARIO);
    if (!scenario) GTEST_SKIP() << "runs only as the child of the pseudo-terminal cases";
    run_child(scenario);
}

// --- The parent -----------------------------------------------------------

// Stands in for the shell on the terminal: the program runs in a process
// group of its own in the foreground, so that it can be stopped (the
// session leader's own group could not), and its end is passed on as ours.
[[noreturn]] void act_as_shell(pid_t program) {
    for (;;) {
        int status = 0;
        if (waitpid(program, &status, WUNTRACED | WCONTINUED) < 0) {
            if (errno == EINTR) continue;
            std::_Exit(126);
        }
        if (WIFSTOPPED(status)) {
            report("stopped");
        } else if (WIFSIGNALED(status)) {
            signal(WTERMSIG(status), SIG_DFL);
            kill(getpid(), WTERMSIG(status));
        } else if (WIFEXITED(status)) {
            std::_Exit(WEXITSTATUS(status));
        }
    }
}

[[noreturn]] void start_program(const char* scenario, int report_fd) {
    setenv(SCENARIO, scenario, 1);
    setenv(REPORT_FD, std::to_string(report_fd).c_str(), 1);
    setenv("TERM", "xterm-256color", 1);
    setenv("LANG", "C.UTF-8", 1);
    unsetenv("LC_ALL");
    unsetenv("LC_CTYPE");
    unsetenv("NO_COLOR");
    if (std::string(scenario) == "split")
        setenv("ESCDELAY", "1", 1);
    else
        unsetenv("ESCDELAY");
    rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    int go[2];
    if (pipe(go) != 0) std::_Exit(125);
    pid_t program = fork();
    if (program == 0) {
        char byte;
        if (read(go[0], &byte, 1) != 1) std::_Exit(125);
        signal(SIGTTOU, SIG_IGN);
        setpgid(0, 0);
        tcsetpgrp(STDIN_FILENO, getpid());
        signal(SIGTTOU, SIG_DFL);
        execl("/proc/self/exe", "terminal_device_child", "--gtest_filter=TerminalDeviceChild.Run", nullptr);
        std::_Exit(127);
    }
    signal(SIGHUP, SIG_IGN);
    report("pid " + std::to_string(program));
    if (write(go[1], "g", 1) != 1) std::_Exit(125);
    act_as_shell(program);
}

class PtyChild {
public:
    explicit PtyChild(const char* scenario) {
        if (pipe(report_pipe_) != 0) return;
        winsize size{};
        size.ws_row = 25;
        size.ws_col = 80;
        pid_ = forkpty(&master_, nullptr, nullptr, &size);
        if (pid_ == 0) {
            close(report_pipe_[0]);
            setenv(REPORT_FD, std::to_string(report_pipe_[1]).c_str(), 1);
            start_program(scenario, report_pipe_[1]);
        }
        close(report_pipe_[1]);
        tcgetattr(master_, &initial_modes_);
        std::string line = next_report();
        if (line.rfind("pid ", 0) == 0) program_ = std::atoi(line.c_str() + 4);
    }

    ~PtyChild() {
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) close(master_);
        close(report_pipe_[0]);
    }

    bool started() const { return pid_ > 0 && master_ >= 0 && program_ > 0; }

    // The next line the child reports, reading its terminal output meanwhile
    // so that it never blocks; "" when it did not come in time.
    std::string next_report() {
        auto deadline = std::chrono::steady_clock::now() + DEADLINE;
        for (;;) {
            size_t end = reports_.find('\n');
            if (end != std::string::npos) {
                std::string line = reports_.substr(0, end);
                reports_.erase(0, end + 1);
                return line;
            }
            if (!pump(deadline, true)) return "";
        }
    }

    // Waits until the terminal output from `from` on contains `text`.
    bool wait_output(const std::string& text, size_t from = 0) {
        auto deadline = std::chrono::steady_clock::now() + DEADLINE;
        while (output_.find(text, from) == std::string::npos)
            if (!pump(deadline, false)) return false;
        return true;
    }

    void type(const std::string& bytes) {
        ASSERT_EQ(write(master_, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }

    void hang_up() {
        close(master_);
        master_ = -1;
    }

    // Waits for the program to end; its wait status, or -1 when it did not
    // end in time.
    int wait_status() {
        auto deadline = std::chrono::steady_clock::now() + DEADLINE;
        int status = 0;
        while (waitpid(pid_, &status, WNOHANG) != pid_) {
            if (std::chrono::steady_clock::now() > deadline) return -1;
            // Keep reading its output so that its last writes cannot block.
            if (master_ >= 0) pump(std::chrono::steady_clock::now() + std::chrono::milliseconds(20), false);
        }
        reaped_ = true;
        drain();
        return status;
    }

    termios modes() const {
        termios now{};
        tcgetattr(master_, &now);
        return now;
    }
    const termios& initial_modes() const { return initial_modes_; }
    const std::string& output() const { return output_; }
    pid_t program() const { return program_; }
    void resize(int rows, int cols) {
        winsize size{};
        size.ws_row = static_cast<unsigned short>(rows);
        size.ws_col = static_cast<unsigned short>(cols);
        ioctl(master_, TIOCSWINSZ, &size);
    }

private:
    // Reads whatever arrives before the deadline; false once it passed.
    bool pump(std::chrono::steady_clock::time_point deadline, bool want_report) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd fds[2] = {{report_pipe_[0], POLLIN, 0}, {master_, POLLIN, 0}};
        int count = master_ >= 0 ? 2 : 1;
        int ready = poll(fds, count, static_cast<int>(left.count()));
        if (ready < 0) return errno == EINTR;
        if (ready == 0) return false;
        char bytes[4096];
        if (fds[0].revents & POLLIN) {
            ssize_t n = read(report_pipe_[0], bytes, sizeof bytes);
            if (n > 0)
                reports_.append(bytes, size_t(n));
            else if (want_report)
                return false;
        }
        if (count == 2 && (fds[1].revents & (POLLIN | POLLHUP))) {
            ssize_t n = read(master_, bytes, sizeof bytes);
            if (n > 0) output_.append(bytes, size_t(n));
        }
        return true;
    }

    // Reads to the end of the output. The kernel hands a pseudo-terminal's
    // last writes to the master side later, so their writer having ended
    // does not mean they can be read yet: the end is the read that fails
    // once every holder of the terminal has gone.
    void drain() {
        if (master_ < 0) return;
        const auto deadline = std::chrono::steady_clock::now() + DEADLINE;
        char bytes[4096];
        pollfd fd = {master_, POLLIN, 0};
        while (std::chrono::steady_clock::now() < deadline && poll(&fd, 1, 100) >= 0) {
            if (!(fd.revents & (POLLIN | POLLHUP))) continue;
            ssize_t n = read(master_, bytes, sizeof bytes);
            if (n <= 0) break;
            output_.append(bytes, size_t(n));
        }
    }

    int master_ = -1;
    int report_pipe_[2] = {-1, -1};
    pid_t pid_ = -1;
    pid_t program_ = -1;
    bool reaped_ = false;
    termios initial_modes_{};
    std::string output_;
    std::string reports_;
};

bool same_modes(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_lflag == b.c_lflag &&
           std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// The output after the last switch to the alternate screen switches back
// and turns the key and mouse reporting modes off.
bool given_back(const std::string& output) {
    size_t entered = output.rfind(ENTER_ALTERNATE);
    if (entered == std::string::npos) return false;
    size_t left = output.find(LEAVE_ALTERNATE, entered);
    return left != std::string::npos && output.find("\033[>4m", entered) != std::string::npos &&
           output.find("\033[<u", entered) != std::string::npos &&
           output.find(MOUSE_OFF, entered) != std::string::npos;
}

struct TypedKey {
    const char* bytes;
    const char* reports;  // the console characters, space-separated
};

TEST(TerminalDevice, KeysFromTheTerminalBecomeConsoleCharacters) {
    PtyChild child("keys");
    ASSERT_TRUE(child.started());
    ASSERT_EQ(child.next_report(), "ready");
    EXPECT_TRUE(child.wait_output("\033[>4;1m\033[>1u")) << "key reporting switched on";
    EXPECT_TRUE(child.wait_output(MOUSE_ON)) << "mouse reporting switched on";
    EXPECT_TRUE(child.wait_output(CORNER_ON_RED));
    const TypedKey keys[] = {
        {"\033[A", "0 72"},
        {"\033OP", "0 59"},
        {"\r", "13"},
        {"\n", "10"},
        {"\x7f", "8"},
        {"\033[1;5F", "0 117"},
        {"\033[27;5;13~", "10"},
        {"\033[99~z", "122"},
        {"\033", "27"},                           // a lone Esc, told apart by the pause after it
        {"\x11\x13", "17 19"},                    // Ctrl-Q and Ctrl-S are keys, not flow control
        {"\033[<0;10;5M\033[<0;10;5m", "0 240"},  // a click, its release giving nothing
    };
    for (const TypedKey& key : keys) {
        child.type(key.bytes);
        std::string got;
        std::string want = key.reports;
        while (got.size() < want.size()) got += (got.empty() ? "" : " ") + child.next_report();
        EXPECT_EQ(got, want) << key.bytes + (key.bytes[0] == '\033');
    }
    child.type("q");
    EXPECT_EQ(child.next_report(), "113");
    int status = child.wait_status();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(given_back(child.output()));
    EXPECT_TRUE(same_modes(child.modes(), child.initial_modes()));
}

// A sequence cut between two reads of the terminal is one key even when the
// program answers the keys before the cut slowly: the rest was waiting.
TEST(TerminalDevice, ASequenceCutBetweenReadsStaysOneKey) {
    PtyChild child("split");
    ASSERT_TRUE(child.started());
    ASSERT_EQ(child.next_report(), "ready");
    for (const SplitGroup& group : split_groups()) {
        child.type(group.bytes);
        ASSERT_EQ(child.next_report(), group.reports) << group.name;
    }
    int status = child.wait_status();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(TerminalDevice, ATerminalThatGoesAwayReadsAsEscForever) {
    PtyChild child("gone");
    ASSERT_TRUE(child.started());
    ASSERT_EQ(child.next_report(), "ready");
    child.hang_up();
    EXPECT_EQ(child.next_report(), "27 27 27 none ready");
    int status = child.wait_status();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "left by its own way out";
}

class TerminalDeviceSignal : public ::testing::TestWithParam<int> {};

TEST_P(TerminalDeviceSignal, GivesTheTerminalBackAndDiesOfTheSignal) {
    PtyChild child("block");
    ASSERT_TRUE(child.started());
    ASSERT_EQ(child.next_report(), "ready");
    kill(child.program(), GetParam());
    int status = child.wait_status();
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), GetParam());
    EXPECT_TRUE(given_back(child.output()));
    EXPECT_TRUE(same_modes(child.modes(), child.initial_modes()));
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminalDeviceSignal, ::testing::Values(SIGTERM, SIGINT, SIGSEGV, SIGABRT),
                         [](const ::testing::TestParamInfo<int>& param_info) {
                             return std::string(sigabbrev_np(param_info.param));
                         });

TEST(TerminalDevice, SuspendGivesTheTerminalBackAndResumeRedraws) {
    PtyChild child("keys");
    ASSERT_TRUE(child.started());
    ASSERT_EQ(child.next_report(), "ready");
    child.type("\x1a");  // Ctrl-Z
    ASSERT_EQ(child.next_report(), "stopped") << ::testing::PrintToString(child.output());
    EXPECT_TRUE(child.wait_output(LEAVE_ALTERNATE));
    EXPECT_TRUE(given_back(child.output()));
    EXPECT_TRUE(same_modes(child.modes(), child.initial_modes()));

    size_t before = child.output().size();
    kill(child.program(), SIGCONT);
    EXPECT_TRUE(child.wait_output(ENTER_ALTERNATE, before));
    EXPECT_TRUE(child.wait_output(CORNER_ON_RED, before)) << "the picture is drawn again";
    EXPECT_TRUE(child.wait_output("\033[>4;1m\033[>1u", before)) << "key reporting switched on again";
    EXPECT_TRUE(child.wait_output(MOUSE_ON, before)) << "mouse reporting switched on again";
    child.type("a");
    EXPECT_EQ(child.next_report(), "97");
    EXPECT_FALSE(same_modes(child.modes(), child.initial_modes()));
    child.type("q");
    EXPECT_EQ(child.next_report(), "113");
    int status = child.wait_status();
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_TRUE(same_modes(child.modes(), child.initial_modes()));
}

TEST(TerminalDevice, ASmallTerminalSaysWhatItNeedsAndTheScreenComesBackWhenEnlarged) {
    PtyChild child("keys");
    ASSERT_TRUE(child.started());
    ASSERT_EQ(child.next_report(), "ready");
    child.resize(20, 60);
    EXPECT_TRUE(child.wait_output("Needs a terminal of at least 80 x 25"));
    size_t before = child.output().size();
    child.resize(30, 100);
    EXPECT_TRUE(child.wait_output("HI", before));
    child.type("q");
    EXPECT_EQ(child.next_report(), "113");
    child.wait_status();
}

}  // namespace
