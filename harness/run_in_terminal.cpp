// Runs a program once in an 80 x 25 pseudo-terminal: waits until it waits for
// a key, types the given text, and succeeds when the program then exits with
// status 0 and leaves the terminal as it found it. A line feed in the text
// types nothing but waits for the program to wait for a key again, so that an
// Esc at the end of a part is read as the Esc key. On failure it says why,
// with the screen, so a check that runs it shows what went wrong.
#include <cstdio>
#include <string>

#include "harness.h"

namespace {

int failed(const std::string& why) {
    std::fprintf(stderr, "run_in_terminal: %s\n", why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: run_in_terminal KEYS PROGRAM [ARGUMENT...]\n"
                     "  a line feed in KEYS waits for the program to read again\n");
        return 2;
    }
    LaunchOptions options;
    options.args.assign(argv + 3, argv + argc);
    TerminalSession session(argv[2], options);
    const std::string keys = argv[1];
    for (size_t start = 0;;) {
        if (!session.wait_idle()) return failed(session.failure());
        const size_t end = keys.find('\n', start);
        session.send_text(keys.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (!session.wait_exit()) return failed(session.failure());
    if (session.exit_status() != 0) {
        return failed("exit status " + std::to_string(session.exit_status()) + "\n" + session.dump());
    }
    const std::string left = session.terminal_left_changed();
    if (!left.empty()) return failed("terminal left changed: " + left + "\n" + session.dump());
    return 0;
}
