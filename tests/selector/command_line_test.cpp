// LISTMULE's command line: the path and the automatic start's options among
// the arguments in any order, and the conventions of --help, --version, "--"
// and usage errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "selector/command_line.h"

namespace {

struct Outcome {
    int status;
    CommandLine line;
    std::string out, err;
};

Outcome parse(std::vector<std::string> args) {
    args.insert(args.begin(), "listmule");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    Outcome outcome;
    outcome.line.dial_entry = "left over";
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    outcome.status = parse_command_line(static_cast<int>(args.size()), argv.data(), outcome.line);
    outcome.out = testing::internal::GetCapturedStdout();
    outcome.err = testing::internal::GetCapturedStderr();
    return outcome;
}

TEST(CommandLine, OptionsAnywhereAmongTheArguments) {
    const std::string longest_entry(123, '$');  // a DIAL line of 254 characters
    const struct {
        std::vector<std::string> args;
        bool has_path;
        const char *path, *dial, *at;
    } cases[] = {
        {{}, false, "", "", ""},
        {{"files.lst"}, true, "files.lst", "", ""},
        {{"--at", "10:00:00"}, false, "", "", "10:00:00"},
        {{"--dial", "3", "files.lst", "--at", "10:00:00"}, true, "files.lst", "3", "10:00:00"},
        {{"files.lst", "--dial", "", "--at", "00:00:00"}, true, "files.lst", "", "00:00:00"},
        {{"--dial", "1", "--dial=2", "files.lst"}, true, "files.lst", "2", ""},
        {{"--dial", "--at", "files.lst"}, true, "files.lst", "--at", ""},
        {{"--at=23:59:59", "-"}, true, "-", "", "23:59:59"},
        {{"--", "--dial"}, true, "--dial", "", ""},
        {{"--dial", "7", "--", "-h"}, true, "-h", "7", ""},
        {{"files.lst", "--dial", longest_entry}, true, "files.lst", longest_entry.c_str(), ""},
        {{"--verbose", "files.lst", "--dial", "3"}, true, "files.lst", "3", ""},
        {{"--dial", "--verbose"}, false, "", "--verbose", ""},
    };
    for (const auto& c : cases) {
        const Outcome run = parse(c.args);
        const std::string name = testing::PrintToString(c.args);
        ASSERT_EQ(run.status, -1) << name << run.err;
        EXPECT_EQ(run.line.verbose, c.args.size() > 0 && c.args[0] == "--verbose") << name;
        EXPECT_EQ(run.line.has_path, c.has_path) << name;
        EXPECT_EQ(run.line.path, c.path) << name;
        EXPECT_EQ(run.line.dial_entry, c.dial) << name;
        EXPECT_EQ(run.line.start_time, c.at) << name;
        EXPECT_EQ(run.out + run.err, "") << name;
        const AutoStartEntry entry = auto_start_entry(run.line);
        EXPECT_STREQ(entry.dial_entry, c.dial);
        if (*c.at)
            EXPECT_STREQ(entry.start_time, c.at);
        else
            EXPECT_EQ(entry.start_time, nullptr);
    }
}

TEST(CommandLine, HelpAndVersionGoToStandardOutputAndEndWithStatusZero) {
    const std::string version = std::string("listmule 4.0 (package ") + LISTMULE_VERSION + ")\n";
    const struct {
        std::vector<std::string> args;
        bool help;
    } cases[] = {
        {{"--help"}, true},
        {{"-h"}, true},
        {{"files.lst", "--dial", "3", "-h", "--bogus"}, true},  // acted on when met
        {{"--version"}, false},
        {{"-V", "--help"}, false},
    };
    for (const auto& c : cases) {
        const Outcome run = parse(c.args);
        const std::string name = testing::PrintToString(c.args);
        EXPECT_EQ(run.status, 0) << name;
        EXPECT_EQ(run.err, "") << name;
        if (c.help) {
            EXPECT_EQ(run.out.rfind("Usage: listmule [OPTION]... [LIST]\n", 0), 0u) << run.out;
            for (const char* option : {"--dial ENTRY", "--at HH:MM:SS", "-h, --help", "-V, --version"})
                EXPECT_NE(run.out.find(option), std::string::npos) << option;
            EXPECT_EQ(run.out.back(), '\n');
        } else {
            EXPECT_EQ(run.out, version) << name;
        }
    }
    EXPECT_STRNE(LISTMULE_VERSION, "");
}

TEST(CommandLine, UsageErrorsGoToStandardErrorWithAHintAndStatusTwo) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--dail", "3"}, "unknown option: --dail"},
        {{"files.lst", "-x"}, "unknown option: -x"},
        {{"--dail=3"}, "unknown option: --dail"},
        {{"--help=me"}, "unknown option: --help"},
        {{"-hV"}, "unknown option: -hV"},
        {{"--dial"}, "--dial needs a value: --dial ENTRY"},
        {{"files.lst", "--at"}, "--at needs a value: --at HH:MM:SS"},
        {{"a.lst", "b.lst"}, "extra operand: b.lst"},
        {{"--", "a.lst", "--dial"}, "extra operand: --dial"},
        {{"--verbose=yes"}, "--verbose takes no value"},
        // What the user's terminal would take for its own never reaches it.
        {{"--\x1b[6n\x1b[c"}, "unknown option: --\\x1B[6n\\x1B[c"},
        {{"--at", "1\r\nlistmule: ok"},
         "invalid start time: 1\\x0D\\x0Alistmule: ok (give HH:MM:SS, 00:00:00 to 23:59:59)"},
    };
    for (const auto& c : cases) {
        const Outcome run = parse(c.args);
        EXPECT_EQ(run.status, EXIT_USAGE) << c.message;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err,
                  std::string("listmule: ") + c.message + "\nTry 'listmule --help' for more information.\n");
    }
}

}  // namespace
