// --version of both programs: the program's own version, as the banner shows
// it, and the package's release on standard output and status 0, before any
// banner and without touching the screen.
#include <gtest/gtest.h>

#include <string>

#include "harness.h"

namespace {

struct VersionCase {
    const char* program;
    std::string expected;
};

TEST(Version, EachProgramReportsItsOwnVersionAndThePackageReleaseAndStops) {
    const VersionCase cases[] = {
        {LISTMULE_PATH, std::string("listmule 4.0 (package ") + LISTMULE_VERSION + ")\r\n"},
        {MULESET_PATH, std::string("muleset 1.8 (package ") + LISTMULE_VERSION + ")\r\n"},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.program);
        LaunchOptions options;
        options.args = {"--version"};
        TerminalSession t(c.program, options);
        ASSERT_TRUE(t.wait_exit()) << t.failure();
        EXPECT_EQ(t.exit_status(), 0);
        EXPECT_EQ(t.output(), c.expected);
        EXPECT_EQ(t.terminal_left_changed(), "");
        EXPECT_TRUE(t.files_in_working_dir().empty());
    }
}

}  // namespace
