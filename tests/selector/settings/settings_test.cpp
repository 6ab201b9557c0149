#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include "selector/settings/settings.h"
#include "tests/selector/selector_test_support.h"

namespace {

std::string padded(const std::string& text, std::size_t size) {
    std::string field = text;
    field.resize(size - 1, ' ');
    return field + '\0';
}

std::string answer(const char* letter) { return std::string(letter) + '\0'; }

// The record as the file lays it out, built independently of the code under test.
std::string image_of(const SettingsRecord& r) {
    std::string image;
    auto add = [&image](const char* bytes, std::size_t size) { image.append(bytes, size); };
    add(r.direction, 2);
    add(r.script_name, 40);
    add(r.make_list, 2);
    add(r.list_name, 40);
    add(r.old_pcboard, 2);
    add(r.protocol, 2);
    add(r.upload_dir, 40);
    add(r.download_dir, 40);
    add(r.start_mode, 2);
    add(r.transfer_display, 2);
    add(r.auto_logoff, 2);
    return image;
}

const std::string muleset_image =
    answer("D") + padded("LISTMULE.SCR", 40) + answer("Y") + padded("LISTMULE.LST", 40) + answer("N") +
    answer("O") + padded("\\UPLOAD", 40) + padded("\\DOWNLOAD", 40) + answer("M") + answer("W") + answer("N");

const std::string listmule_image =
    answer("D") + padded("listmule.scr", 40) + answer("Y") + padded("listmule.lst", 40) + answer("N") +
    answer("O") + padded("\\UPLOAD", 40) + padded("\\DOWNLOAD", 40) + answer("M") + answer("W") + answer("N");

std::size_t entries_in(const std::string& dir) {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        (void)entry;
        ++count;
    }
    return count;
}

}  // namespace

TEST(SettingsDefaults, MulesetDefaultsWriteTheExact174ByteImage) {
    InScratchDir scratch;
    ASSERT_EQ(muleset_image.size(), SETTINGS_FILE_SIZE);
    ASSERT_EQ(write_settings(muleset_defaults), 0);
    std::string written = read_file("LISTMULE.CNF");
    EXPECT_EQ(written, muleset_image);
    EXPECT_EQ(written.substr(2, 40), std::string("LISTMULE.SCR") + std::string(27, ' ') + '\0');
}

TEST(SettingsDefaults, ListmuleDefaultsUseLowerCaseFileNames) {
    EXPECT_EQ(image_of(listmule_defaults), listmule_image);
}

TEST(SettingsDefaults, ProtocolChoicesPairHeaderAndTenCodes) {
    EXPECT_STREQ(protocol_choices[0], "10 10 10 Use <PGUP> and <PGDN> to select");
    EXPECT_STREQ(protocol_choices[1], "");
    std::string codes;
    int i = 2;
    for (; protocol_choices[i] != nullptr; i += 2) codes += protocol_choices[i + 1];
    EXPECT_EQ(codes, "AXCROFBYZK");
    EXPECT_STREQ(protocol_choices[12], "1K-Xmodem G (PCBoard Ymodem-G)");
}

struct ReadCase {
    const char* what;
    bool file_present;
    std::string file;
    std::string expected;
};

class ReadSettings : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadSettings, OverwritesTheDefaultsAsFarAsTheFileReaches) {
    InScratchDir scratch;
    if (GetParam().file_present) write_file("listmule.cnf", GetParam().file);
    SettingsRecord record = listmule_defaults;
    read_settings(record);
    EXPECT_EQ(image_of(record), GetParam().expected);
}

std::string replaced(std::string text, std::size_t offset, const std::string& with) {
    return text.replace(offset, with.size(), with);
}

std::string without_nuls() {
    std::string image;
    for (std::size_t size : {2, 40, 2, 40, 2, 2, 40, 40, 2, 2, 2}) image += std::string(size - 1, 'x') + '\0';
    return image;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadSettings,
    testing::Values(ReadCase{"missing", false, "", listmule_image},
                    ReadCase{"empty", true, "", listmule_image},
                    ReadCase{"ten_bytes", true, std::string("U\0ABCDEFGH", 10),
                             replaced(listmule_image, 0, std::string("U\0ABCDEFGH", 10))},
                    ReadCase{"full", true, muleset_image, muleset_image},
                    ReadCase{"longer", true, muleset_image + std::string(126, 'Z'), muleset_image},
                    ReadCase{"without_terminators", true, std::string(174, 'x'), without_nuls()}),
    [](const testing::TestParamInfo<ReadCase>& param_info) { return std::string(param_info.param.what); });

TEST(ReadSettings, DirectoryInPlaceOfTheFileKeepsTheDefaults) {
    InScratchDir scratch;
    std::filesystem::create_directory("listmule.cnf");
    SettingsRecord record = listmule_defaults;
    read_settings(record);
    EXPECT_EQ(image_of(record), listmule_image);
}

TEST(SettingsFileName, IsTheSameFileWhateverTheCase) {
    InScratchDir scratch;
    SettingsRecord edited = muleset_defaults;
    std::strcpy(edited.protocol, "Z");
    ASSERT_EQ(write_settings(edited), 0);

    SettingsRecord record = listmule_defaults;
    read_settings(record);
    EXPECT_STREQ(record.protocol, "Z");

    // A file under the lower-case name is replaced, not joined by a second one.
    std::filesystem::rename("LISTMULE.CNF", "listmule.cnf");
    ASSERT_EQ(write_settings(muleset_defaults), 0);
    EXPECT_EQ(read_file("listmule.cnf"), muleset_image);
    EXPECT_EQ(entries_in("."), 1u);
}

TEST(SettingsFileName, ExactSpellingWinsOverOtherCases) {
    InScratchDir scratch;
    write_file("LISTMULE.CNF", std::string("U", 2));
    write_file("listmule.cnf", std::string("D", 2));
    write_file("Listmule.Cnf", std::string("U", 2));
    SettingsRecord record = listmule_defaults;
    read_settings(record);
    EXPECT_STREQ(record.direction, "D");
}

TEST(WriteSettings, RoundTripsEveryByte) {
    InScratchDir scratch;
    SettingsRecord record = muleset_defaults;
    std::memset(record.upload_dir, '\xff', sizeof record.upload_dir);
    std::strcpy(record.script_name, "X.SCR");  // bytes after the NUL are written too
    ASSERT_EQ(write_settings(record), 0);
    SettingsRecord back = listmule_defaults;
    read_settings(back, "LISTMULE.CNF");
    std::string expected = image_of(record);
    expected[88 + 39] = '\0';
    EXPECT_EQ(image_of(back), expected);
}

TEST(WriteSettings, TargetThatCannotBeCreatedFailsWithMinusOne) {
    InScratchDir scratch;
    write_file("plain", "x");
    std::filesystem::create_directory("LISTMULE.CNF");
    EXPECT_EQ(write_settings(muleset_defaults), -1);
    EXPECT_EQ(write_settings(muleset_defaults, "plain/LISTMULE.CNF"), -1);
    EXPECT_EQ(write_settings(muleset_defaults, "missing/LISTMULE.CNF"), -1);
}

TEST(WriteSettings, SpecialFilesAreRefusedAndForeignLinksNamed) {
    InScratchDir scratch;
    ASSERT_EQ(mkfifo("LISTMULE.CNF", 0600), 0);
    std::string reason;
    EXPECT_EQ(write_settings(muleset_defaults, "LISTMULE.CNF", &reason), -1);
    EXPECT_EQ(reason, "Not a regular file");
    EXPECT_EQ(write_settings(muleset_defaults, "/dev/full", &reason), -1);
    if (geteuid() != 0) GTEST_SKIP() << "a link of another owner needs the superuser's lchown";
    std::filesystem::remove("LISTMULE.CNF");
    write_file("victim", "own");
    ASSERT_EQ(symlink("victim", "LISTMULE.CNF"), 0);
    ASSERT_EQ(lchown("LISTMULE.CNF", 65534, 65534), 0);
    EXPECT_EQ(write_settings(muleset_defaults, "LISTMULE.CNF", &reason), -3);
    EXPECT_EQ(reason, "symbolic link owned by another user");
    EXPECT_EQ(read_file("victim"), "own");
}

// A FIFO in its place would leave LISTMULE waiting for a writer at start.
TEST(ReadSettings, FifoInPlaceOfTheFileKeepsTheDefaults) {
    InScratchDir scratch;
    ASSERT_EQ(mkfifo("listmule.cnf", 0600), 0);
    SettingsRecord record = listmule_defaults;
    read_settings(record);
    EXPECT_EQ(std::memcmp(&record, &listmule_defaults, sizeof record), 0);
}

TEST(WriteSettings, FailedWriteLeavesTheOldFileAndNoTemporary) {
    InScratchDir scratch;
    write_file("LISTMULE.CNF", "old settings");
    {
        FileSizeLimit limit(100);
        EXPECT_EQ(write_settings(muleset_defaults), -2);
    }
    EXPECT_EQ(read_file("LISTMULE.CNF"), "old settings");
    EXPECT_EQ(entries_in("."), 1u);
}

TEST(WriteSettings, ReplacesTheFileALinkNamesAndKeepsTheLink) {
    InScratchDir scratch;
    mkdir("kept", 0755);
    write_file("kept/settings.bin", "old");
    ASSERT_EQ(symlink("kept/settings.bin", "LISTMULE.CNF"), 0);
    ASSERT_EQ(write_settings(muleset_defaults), 0);
    struct stat status;
    ASSERT_EQ(lstat("LISTMULE.CNF", &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_EQ(read_file("kept/settings.bin").size(), 174u);
    EXPECT_EQ(entries_in("."), 2u);
    EXPECT_EQ(entries_in("kept"), 1u);
}

TEST(WriteSettings, ReplacementKeepsThePermissionsOfTheOldFile) {
    InScratchDir scratch;
    write_file("LISTMULE.CNF", "old");
    chmod("LISTMULE.CNF", 0640);
    ASSERT_EQ(write_settings(muleset_defaults), 0);
    struct stat status;
    ASSERT_EQ(stat("LISTMULE.CNF", &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
}
