// Both programs' command lines as a shell passes them: --help, --version,
// options among the file names, "--", and usage errors on standard error
// before the screen starts.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "harness.h"

namespace {

struct ProgramRun {
    int status;
    std::string out, err, screen_bytes;
    std::vector<std::string> files;
};

// Runs `program` with standard output and error in files, until it ends.
ProgramRun run(const std::string& program, const std::vector<std::string>& args,
               const std::vector<std::pair<std::string, std::string>>& files = {}) {
    LaunchOptions options;
    options.args = args;
    options.files = files;
    options.stdout_file = "out.txt";
    options.stderr_file = "err.txt";
    TerminalSession t(program, options);
    EXPECT_TRUE(t.wait_exit()) << t.failure();
    ProgramRun result{t.exit_status(), t.read_file("out.txt"), t.read_file("err.txt"), t.output(),
                      t.files_in_working_dir()};
    EXPECT_EQ(t.terminal_left_changed(), "");
    return result;
}

void expect_usage_error(const ProgramRun& r, const std::string& program, const std::string& message) {
    EXPECT_EQ(r.status, 2) << message;
    EXPECT_EQ(r.out, "") << message;
    EXPECT_EQ(r.err, program + ": " + message + "\nTry '" + program + " --help' for more information.\n");
    EXPECT_EQ(r.screen_bytes, "") << "the screen was not started";
}

TEST(ListmuleCommandLine, HelpAndVersion) {
    for (const char* help : {"--help", "-h"}) {
        const ProgramRun r = run(LISTMULE_PATH, {"list.lst", help});
        EXPECT_EQ(r.status, 0) << help;
        EXPECT_EQ(r.out.rfind("Usage: listmule [OPTION]... [LIST]\n", 0), 0u) << r.out;
        EXPECT_NE(r.out.find("--dial ENTRY"), std::string::npos);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.screen_bytes, "");
    }
    for (const char* version : {"--version", "-V"}) {
        const ProgramRun r = run(LISTMULE_PATH, {version});
        EXPECT_EQ(r.status, 0) << version;
        EXPECT_EQ(r.out, std::string("listmule 4.0 (package ") + LISTMULE_VERSION + ")\n");
        EXPECT_EQ(r.err, "");
    }
}

TEST(ListmuleCommandLine, UsageErrorsBeforeTheScreenStarts) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--dail", "3", "list.lst"}, "unknown option: --dail"},
        {{"list.lst", "-q"}, "unknown option: -q"},
        {{"list.lst", "--dial"}, "--dial needs a value: --dial ENTRY"},
        {{"--at", "7:30", "list.lst"}, "invalid start time: 7:30 (give HH:MM:SS, 00:00:00 to 23:59:59)"},
        {{"list.lst", "other.lst"}, "extra operand: other.lst"},
    };
    for (const auto& c : cases) {
        const ProgramRun r = run(LISTMULE_PATH, c.args, {{"list.lst", "ONE.ZIP 1\r\n"}});
        expect_usage_error(r, "listmule", c.message);
        EXPECT_EQ(r.files, (std::vector<std::string>{"err.txt", "list.lst", "out.txt"}));
    }
}

// An option before the list, and a list whose name starts with a dash after
// "--": both start the browse screen on that list.
TEST(ListmuleCommandLine, OptionsAnywhereAndDoubleDash) {
    const std::vector<std::string> cases[] = {{"--dial", "3", "list.lst"}, {"--dial=3", "--", "-list.lst"}};
    for (const auto& args : cases) {
        LaunchOptions options;
        options.args = args;
        options.files = {{args.back(), "ONE.ZIP       100  01-02-94  The only file\r\n"}};
        TerminalSession t(LISTMULE_PATH, options);
        ASSERT_TRUE(t.wait_text(0, "ONE.ZIP")) << t.failure();
        t.send_key(VTERM_KEY_ESCAPE);
        ASSERT_TRUE(t.wait_exit()) << t.failure();
        EXPECT_EQ(t.exit_status(), 1);
    }
}

// A FIFO would leave the program waiting for a writer: as the list it is
// refused before the screen starts, as the settings file it is passed over.
TEST(ListmuleCommandLine, FifosAreNotWaitedFor) {
    char dir[] = "/tmp/listmule-fifo-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    ASSERT_EQ(mkfifo((std::string(dir) + "/list.fifo").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((std::string(dir) + "/listmule.cnf").c_str(), 0600), 0);
    LaunchOptions options;
    options.working_dir = dir;
    options.args = {"list.fifo"};
    options.stdout_file = "out.txt";
    {
        TerminalSession t(LISTMULE_PATH, options);
        ASSERT_TRUE(t.wait_exit()) << t.failure();
        EXPECT_EQ(t.exit_status(), 1);
        EXPECT_NE(t.read_file("out.txt").find("ListMule: Error opening: list.fifo: Not a regular file\n"),
                  std::string::npos)
            << t.read_file("out.txt");
    }
    options.stdout_file.clear();
    options.args = {"list.lst"};
    options.files = {{"list.lst", "ONE.ZIP       100  01-02-94  The only file\r\n"}};
    {
        TerminalSession t(LISTMULE_PATH, options);
        ASSERT_TRUE(t.wait_text(0, "ONE.ZIP")) << t.failure();
        t.send_key(VTERM_KEY_ESCAPE);
        ASSERT_TRUE(t.wait_exit()) << t.failure();
    }
    std::filesystem::remove_all(dir);
}

TEST(MulesetCommandLine, HelpVersionAndUsageErrors) {
    const ProgramRun help = run(MULESET_PATH, {"-h"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: muleset [OPTION]...\n", 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");
    const ProgramRun version = run(MULESET_PATH, {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("muleset 1.8 (package ") + LISTMULE_VERSION + ")\n");
    expect_usage_error(run(MULESET_PATH, {"--bogus"}), "muleset", "unknown option: --bogus");
    // A folder given as if MULESET wrote there: nothing is written here either.
    const ProgramRun folder = run(MULESET_PATH, {"board"});
    expect_usage_error(folder, "muleset", "extra operand: board");
    EXPECT_EQ(folder.files, (std::vector<std::string>{"err.txt", "out.txt"}));
}

}  // namespace
