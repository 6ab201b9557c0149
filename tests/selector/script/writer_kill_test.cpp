// The writer killed with SIGKILL at varied moments of a long write: the
// script and the list file are each as they were or complete, never in
// between, and the next run leaves no temporary behind.
#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "script_writer_fixture.h"

namespace {

using namespace script_writer_test;

constexpr int MARKS = 4000;
constexpr int RUNS = 24;
const std::string OLD_SCRIPT = "old script";
const std::string OLD_LIST = "old list\r\n";

// The bytes of the temporaries beside the two files, and how many there are.
struct Temporaries {
    long long bytes = 0;
    int count = 0;
};

Temporaries temporaries_here() {
    Temporaries found;
    DIR* dir = opendir(".");
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat status;
        if (name[0] == '.' && name != "." && name != ".." && stat(name.c_str(), &status) == 0) {
            found.bytes += status.st_size;
            ++found.count;
        }
    }
    closedir(dir);
    return found;
}

// Forks a writer and kills it once its temporaries hold `bytes` (or when
// it ends first, which it may).
void write_and_kill_after(const Lines& lines, const SettingsRecord& settings, long long bytes) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        std::freopen("/dev/null", "w", stdout);
        _exit(write_transfer_script(lines.first(), settings) == 0 ? 0 : 1);
    }
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (temporaries_here().bytes >= bytes) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
    }
}

TEST(WriterKilled, LeavesEachFileOldOrCompleteAndTheNextRunCleansUp) {
    InScratchDir scratch;
    std::vector<std::string> texts;
    std::string new_records;
    for (int n = 1; n <= MARKS; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "F%04d.ZIP", n);
        const std::string line = board_line(name, "1000", "File number " + std::to_string(n));
        texts.push_back("*" + line);
        new_records += line + "\r\n";
    }
    const Lines lines(texts);
    const SettingsRecord settings = listmule_defaults;

    // A complete run shows what the files hold when done.
    write_file("listmule.scr", OLD_SCRIPT);
    write_file("listmule.lst", OLD_LIST);
    testing::internal::CaptureStdout();
    ASSERT_EQ(write_transfer_script(lines.first(), settings), 0);
    testing::internal::GetCapturedStdout();
    const std::string new_script = read_file("listmule.scr");
    ASSERT_EQ(read_file("listmule.lst"), OLD_LIST + new_records);
    const long long total = static_cast<long long>(new_script.size() + OLD_LIST.size() + new_records.size());

    for (int run = 0; run < RUNS; ++run) {
        write_file("listmule.scr", OLD_SCRIPT);
        write_file("listmule.lst", OLD_LIST);
        write_and_kill_after(lines, settings, total * run / RUNS);
        const std::string script = read_file("listmule.scr");
        const std::string list = read_file("listmule.lst");
        EXPECT_TRUE(script == OLD_SCRIPT || script == new_script) << "run " << run << ": " << script.size();
        EXPECT_TRUE(list == OLD_LIST || list == OLD_LIST + new_records)
            << "run " << run << ": " << list.size();

        testing::internal::CaptureStdout();
        ASSERT_EQ(write_transfer_script(lines.first(), settings), 0);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(temporaries_here().count, 0) << "run " << run << ": the killed run's temporaries stay";
        EXPECT_EQ(read_file("listmule.scr"), new_script);
        EXPECT_EQ(read_file("listmule.lst"), list + new_records);
    }
}

}  // namespace
