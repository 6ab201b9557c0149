#include <gtest/gtest.h>

#include <sys/wait.h>
#include <climits>
#include <cstring>
#include <fstream>
#include <vector>

#include "load_helpers.h"
#include "make_capture.h"
#include "selector/list/line_list.h"
#include "selector/list/list_loader.h"
#include "selector/script/script_writer.h"
#include "selector/settings/settings.h"
#include "tests/selector/selector_test_support.h"
#include "tests/support/address_space.h"

namespace {

std::string run_of(std::size_t length, char first = 'a') {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += static_cast<char>(first + i % 26);
    return text;
}

struct LoadCase {
    const char* what;
    std::string file;
    std::vector<std::string> lines;
};

class LoadFileList : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadFileList, GivesTheLinesAsDosReadsThem) { EXPECT_EQ(load(GetParam().file), GetParam().lines); }

const std::string s79 = run_of(79), s80 = run_of(80), s81 = run_of(81, 'A'), s82 = run_of(82, 'A');

INSTANTIATE_TEST_SUITE_P(
    Files, LoadFileList,
    testing::Values(LoadCase{"final_line_end_gives_an_empty_line", "A\r\nB\r\n", {"A", "B", ""}},
                    LoadCase{"no_final_line_end", "A\r\nB", {"A", "B"}}, LoadCase{"empty_file", "", {""}},
                    LoadCase{"only_a_line_end", "\r\n", {"", ""}},
                    LoadCase{"no_line_end_at_all", "FOO.ZIP 123", {"FOO.ZIP 123"}},
                    LoadCase{"bare_line_feeds", "A\nB\n", {"A", "B", ""}},
                    LoadCase{"bare_carriage_return_is_a_character", "AX\rB\r\nC\r", {"AX\rB", "C\r"}},
                    LoadCase{"tabs_and_controls_are_kept",
                             "\t|\r\nA\x01\x7f\x08"
                             "B",
                             {"\t|",
                              "A\x01\x7f\x08"
                              "B"}},
                    LoadCase{"ctrl_z_ends_the_file",
                             "A\r\nB\x1a"
                             "C\r\nD",
                             {"A", "B"}},
                    LoadCase{"ctrl_z_after_a_line_end", "A\r\n\x1a", {"A", ""}},
                    LoadCase{"bytes_above_127_are_kept", "\xff\xfe\x80\r\n\xff", {"\xff\xfe\x80", "\xff"}},
                    LoadCase{"first_line_of_79", s79 + "\r\nB", {s79, "B"}},
                    LoadCase{"first_line_of_80_wraps", s80 + "\r\nB", {s79, s80.substr(79), "B"}},
                    LoadCase{"later_line_of_81", "A\r\n" + s81 + "\r\nB", {"A", s81, "B"}},
                    LoadCase{"later_line_of_81_at_the_end", "A\r\n" + s81 + "\r\n", {"A", s81, ""}},
                    LoadCase{"later_line_of_81_without_line_end", "A\r\n" + s81, {"A", s81}},
                    LoadCase{"later_line_of_82_wraps", "A\n" + s82 + "\nB", {"A", s81, s82.substr(81), "B"}}),
    [](const testing::TestParamInfo<LoadCase>& param_info) { return std::string(param_info.param.what); });

TEST(LoadFileList, LongLinesWrapWithoutLosingACharacter) {
    const std::string huge = run_of(10000);
    for (const std::string& before : {std::string(), std::string("A\r\n")}) {
        std::vector<std::string> lines = load(before + huge + "\r\nB");
        std::string joined;
        for (std::size_t i = before.empty() ? 0 : 1; i + 1 < lines.size(); ++i) {
            EXPECT_LE(lines[i].size(), 81u);
            joined += lines[i];
        }
        EXPECT_EQ(joined, huge);
        EXPECT_EQ(lines.back(), "B");
    }
}

TEST(LoadFileList, NulBytesShowNothing) {
    EXPECT_EQ(load(std::string("AB\0CD\r\nEF\0\r\nG", 14)), (std::vector<std::string>{"ABCD", "EF", "G"}));
}

TEST(LoadFileList, LineEndSplitAcrossReadsIsOneLineEnd) {
    // Puts a CR as the last byte of the reader's first 64 KiB block.
    std::string file = "A\r\n";
    while (65535 - file.size() > 81) file += std::string(60, 'x') + "\r\n";
    file += std::string(65535 - file.size(), 'z') + "\r\nB";
    ASSERT_EQ(file[65535], '\r');
    EXPECT_EQ(load(file), lines_of(file));
}

TEST(LoadFileList, RealListsLoadLineForLine) {
    for (const char* name : {"wc-cpm-DIR1", "wc-cpm-DIR14", "wc-cpm-DIR226", "wc-cpm-DIR252"}) {
        SCOPED_TRACE(name);
        std::ifstream in(std::string(TEST_DATA_DIR) + "/" + name, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(load(bytes), lines_of(bytes));
    }
}

// Loads a list far larger than the memory left to a child process and tells
// on its standard output what it kept.
[[noreturn]] void load_under_memory_limit(FILE* file) {
    limit_address_space(32L << 20);
    load_file_list(file);
    long count = 0;
    bool in_order = true;
    char expected[LINE_TEXT_SIZE];
    for (const LineNode* node = line_list_head; node != nullptr; node = node->next) {
        std::snprintf(expected, sizeof expected, "FILE%07ld.ZIP 1234", count);
        in_order = in_order && std::strcmp(node->text, expected) == 0 &&
                   (node->next == nullptr || node->next->prev == node);
        ++count;
    }
    std::printf("\nkept=%ld in_order=%d rest_of_input=%d\n", count, in_order, std::getchar());
    std::fflush(stdout);
    _exit(0);
}

struct MemoryCase {
    const char* what;
    const char* line_format;  // a file line of the number given
    long lines;
    long long_line;  // bytes of a last line that is longer than the memory left, or 0
};

class RunningOutOfMemory : public testing::TestWithParam<MemoryCase> {};

TEST_P(RunningOutOfMemory, KeepsTheLinesReadAndAsksForAKey) {
#ifdef UNDER_ADDRESS_SANITIZER
    GTEST_SKIP() << "the sanitizer reserves more address space than the limit allows";
#endif
    const long lines = GetParam().lines;
    FILE* file = std::tmpfile();
    for (long i = 0; i < lines; ++i) std::fprintf(file, GetParam().line_format, i);
    if (GetParam().long_line > 0) {
        for (long i = 0; i < GetParam().long_line; ++i) std::putc('x', file);
    }
    std::rewind(file);
    int to_child[2], from_child[2];
    ASSERT_EQ(pipe(to_child), 0);
    ASSERT_EQ(pipe(from_child), 0);
    std::fflush(stdout);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(to_child[0], 0);
        dup2(from_child[1], 1);
        close(to_child[1]);
        close(from_child[0]);
        load_under_memory_limit(file);
    }
    close(to_child[0]);
    close(from_child[1]);
    ASSERT_EQ(write(to_child[1], "k", 1), 1);
    close(to_child[1]);
    std::string output;
    char buffer[256];
    for (ssize_t got; (got = read(from_child[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(got));
    close(from_child[0]);
    int status = 0;
    waitpid(child, &status, 0);
    std::fclose(file);

    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    const std::string notice = "All of file not read in...press any key to continue";
    ASSERT_EQ(output.compare(0, notice.size(), notice), 0) << output;
    long kept = 0;
    int in_order = 0, rest = 0;
    ASSERT_EQ(std::sscanf(output.c_str() + notice.size(), "\nkept=%ld in_order=%d rest_of_input=%d", &kept,
                          &in_order, &rest),
              3)
        << output;
    EXPECT_GT(kept, 1000);
    if (GetParam().long_line > 0)
        EXPECT_EQ(kept, lines) << "every line before the one that did not fit";
    else
        EXPECT_LT(kept, lines);
    EXPECT_EQ(in_order, 1);
    EXPECT_EQ(rest, EOF) << "the notice reads exactly one character";
}

// 2,000,000 lines are far beyond the 32 MiB the child is left.
INSTANTIATE_TEST_SUITE_P(
    Files, RunningOutOfMemory,
    testing::Values(MemoryCase{"plain_lines", "FILE%07ld.ZIP 1234\r\n", 2000000, 0},
                    MemoryCase{"coloured_lines", "\x1b[1;33mFILE%07ld.ZIP\x1b[0m 1234\r\n", 2000000, 0},
                    MemoryCase{"line_longer_than_the_memory_left", "FILE%07ld.ZIP 1234\r\n", 2000,
                               64L << 20}),
    [](const testing::TestParamInfo<MemoryCase>& param_info) { return std::string(param_info.param.what); });

struct OpenCase {
    const char* what;
    const char* path;  // inside the scratch directory
    bool opens;
    const char* reason;  // the system's, after a failure
};

class OpenFileList : public testing::TestWithParam<OpenCase> {};

TEST_P(OpenFileList, OpensReadableFilesAndReportsTheRest) {
    InScratchDir scratch;
    write_file("DIR14.LST", "FOO.ZIP 1\r\n");
    write_file("plain", "x");
    mkdir("folder", 0755);
    mkfifo("fifo", 0600);
    testing::internal::CaptureStdout();
    FILE* file = open_file_list(GetParam().path);
    std::string said = testing::internal::GetCapturedStdout();
    if (GetParam().opens) {
        ASSERT_NE(file, nullptr);
        load_file_list(file);
        EXPECT_STREQ(line_list_head->text, "FOO.ZIP 1");
        discard_line_list();
        EXPECT_EQ(said, "");
    } else {
        EXPECT_EQ(file, nullptr);
        EXPECT_EQ(said, std::string("ListMule: Error opening: ") + GetParam().path + ": " +
                            GetParam().reason + "\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, OpenFileList,
    testing::Values(OpenCase{"exact", "DIR14.LST", true, ""}, OpenCase{"other_case", "dir14.lst", true, ""},
                    OpenCase{"missing", "nothing.lst", false, "No such file or directory"},
                    OpenCase{"directory", "folder", false, "Is a directory"},
                    OpenCase{"under_a_file", "plain/DIR14.LST", false, "Not a directory"},
                    // Opening a FIFO would wait for its writer, before the screen starts.
                    OpenCase{"fifo", "fifo", false, "Not a regular file"},
                    OpenCase{"device", "/dev/zero", false, "Not a regular file"}),
    [](const testing::TestParamInfo<OpenCase>& param_info) { return std::string(param_info.param.what); });

TEST(OpenFileList, PathIsShownWithItsControlBytesEscaped) {
    InScratchDir scratch;
    testing::internal::CaptureStdout();
    EXPECT_EQ(open_file_list("none\x1b[2J\r\n.lst"), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ListMule: Error opening: none\\x1B[2J\\x0D\\x0A.lst: No such file or directory\n");
}

TEST(OpenFileList, UnreadableFileIsReported) {
    if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop the superuser";
    InScratchDir scratch;
    write_file("secret.lst", "x");
    chmod("secret.lst", 0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(open_file_list("secret.lst"), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ListMule: Error opening: secret.lst: Permission denied\n");
}

TEST(LineColumns, SizeIsTheNumberAtIndexFourteen) {
    const struct {
        const char* text;
        int32_t size;
    } cases[] = {
        {"", 0},
        {"SHORT.ZIP    ", 0},
        {"ANSI.WBF         3456  06-18-90  Text file", 3456},
        {"BBS9401.LZH    288936  01-04-94", 288936},
        {"NUB101-S.LBR 12345678", 2345678},  // a size filling its column starts at 13
        {"X.ZIP         \t 42", 42},
        {"X.ZIP         -17", -17},
        {"X.ZIP         +17x", 17},
        {"X.ZIP         none", 0},
        {"X.ZIP         99999999999", INT32_MAX},
        {"X.ZIP         -99999999999", INT32_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(line_file_size(c.text), c.size) << c.text;
}

TEST(LineColumns, ContinuationLinesAreBlanksThenABarOrNothing) {
    const struct {
        const char* text;
        bool continuation;
    } cases[] = {
        {"", true},
        {"   ", true},
        {"                               | BeeHive.", true},
        {"|starts with a bar", true},
        {"\t| a tab is not a blank", false},
        {"  text | bar later", false},
        {"BEENEW.ZIP       2150  01-27-94  Zipped List", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(is_continuation_line(c.text), c.continuation) << '"' << c.text << '"';
}

}  // namespace
