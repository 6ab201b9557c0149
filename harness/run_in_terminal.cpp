// Runs a program once in an 80 x 25 pseudo-terminal: waits until it waits for
// a key, types the given text, and succeeds when the program then exits with
// status 0 and leaves the terminal as it found it. On failure the screen is
// printed, so a check that runs it shows what went wrong.
#include <cstdio>
#include <string>

#include "harness.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: run_in_terminal KEYS PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    LaunchOptions options;
    options.args.assign(argv + 3, argv + argc);
    TerminalSession session(argv[2], options);
    if (!session.wait_idle()) {
        std::fprintf(stderr, "%s\n", session.failure().c_str());
        return 1;
    }
    session.send_text(argv[1]);
    if (!session.wait_exit()) {
        std::fprintf(stderr, "%s\n", session.failure().c_str());
        return 1;
    }
    std::string left = session.terminal_left_changed();
    if (session.exit_status() != 0 || !left.empty()) {
        std::fprintf(stderr, "exit status %d, terminal left changed: %s\n%s\n", session.exit_status(),
                     left.empty() ? "nothing" : left.c_str(), session.dump().c_str());
        return 1;
    }
    return 0;
}
