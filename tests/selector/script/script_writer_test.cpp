#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "script_writer_fixture.h"

namespace {

using namespace script_writer_test;

// Without a dial entry an automatic start has no DIAL line: an empty one would stop the script.
TEST_F(ScriptWriter, AutomaticDownloadWithLogoffIsByteExact) {
    set(settings.protocol, "Z");
    set(settings.start_mode, "A");
    set(settings.auto_logoff, "Y");
    Outcome run = write_script(Lines({"BEEHIVE.ZIP", "*" + foo_line, "LAST.ZIP"}), settings);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.said, NO_DIAL_NOTE);
    EXPECT_EQ(script(), crlf("\n"
                             ";***** QModem Script file produced by LISTMULE\n"
                             "SCRIPT QM_PCB.SCR\n"
                             "\n"
                             "; ***Code for Downloading FOO.ZIP ***\n"
                             "WHEN\n"
                             "TIMEOUT 10 SYNC1\n"
                             "SYNC1:\n"
                             "SEND \"^M\"\n"
                             "WAITFOR \"Command\"\n"
                             "\n"
                             "TIMEOUT 25 NEXT1\n"
                             "WHEN \"not found\" NEXT1\n"
                             "SEND \"D FOO.ZIP Z^M\"\n"
                             "WAITFOR \"Aborts Transfer\"\n"
                             "DOWNLOAD Z \\DOWNLOAD\\FOO.ZIP\n"
                             "\n"
                             "NEXT1:\n"
                             "\n"
                             "\n"
                             "SEND \"^M\"\n"
                             "BEEP 400\n"
                             "\n"
                             "SEND \"^M\"\n"
                             "WAITFOR \"Command\"\n"
                             "SEND \"g^M\""));
    EXPECT_EQ(list(), crlf(foo_line + "\n"));
}

TEST_F(ScriptWriter, StatusLineUploadIsByteExactAndEndsAfterTheName) {
    set(settings.direction, "U");
    set(settings.transfer_display, "l");
    set(settings.protocol, "z");
    set(settings.upload_dir, "C:\\UP$LOAD   ");
    std::string line = board_line("UP$.ZIP", "42", "\"A\" ^caret $5\ttab\x01\x7f\xff\x82t\xe9");
    Outcome run = write_script(Lines({"*" + line}), settings);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(script(), crlf("\n"
                             ";***** QModem Script file produced by LISTMULE\n"
                             "\n"
                             "; *** Code for Uploading UP$$.ZIP ***\n"
                             "WHEN\n"
                             "TIMEOUT 10 SYNC1\n"
                             "SYNC1:\n"
                             "SEND \"^M\"\n"
                             "WAITFOR \"Command\"\n"
                             "\n"
                             "TIMEOUT 25 NEXT1\n"
                             "WHEN \"duplicates\" NEXT1\n"
                             "WHEN \"exists\" NEXT1\n"
                             "WHEN \"Keep upload inside\" \"Y^M\"\n"
                             "SEND \"U UP$$.ZIP Z^M\"\n"
                             "WAITFOR \"description\"\n"
                             "WHEN\n"
                             "WHEN \"Keep upload inside\" \"Y^M\"\n"
                             "SEND \"'A' ^^caret $$5tab\x82t\xe9^M\"\n"
                             "WAITFOR \"Aborts Transfer\"\n"
                             "UPLD z C:\\UP$$LOAD\\UP$$.ZIP\n"
                             "\n"
                             "NEXT1:\n"
                             "\n"
                             "\n"
                             "SEND \"^M\"\n"
                             "BEEP 400"));
}

TEST_F(ScriptWriter, UploadOfALineWithoutDescriptionSendsAnEmptyOne) {
    set(settings.direction, "U");
    std::string text = script_for({"*" + board_line("SHORT.ZIP", "1", "").substr(0, 33)});
    EXPECT_NE(
        text.find(
            "\r\nWAITFOR \"description\"\r\nWHEN\r\nWHEN \"Keep upload inside\" \"Y^M\"\r\nSEND \"^M\"\r\n"),
        std::string::npos)
        << text;
}

TEST_F(ScriptWriter, NoMarkedLineWritesOnlyTheFrame) {
    EXPECT_EQ(script_for({foo_line, "  | more"}), crlf("\n;***** QModem Script file produced by LISTMULE"
                                                       "\n\nSEND \"^M\"\nBEEP 400"));
    EXPECT_EQ(list(), "");
}

TEST_F(ScriptWriter, LabelsFollowTheMarkedLinesInOrder) {
    std::string text = script_for({"*A.ZIP", "B.ZIP", "*C.ZIP", "*D.ZIP"});
    std::size_t a = text.find("SYNC1:\r\n"), c = text.find("SYNC2:\r\n"), d = text.find("SYNC3:\r\n");
    ASSERT_NE(d, std::string::npos);
    EXPECT_LT(text.find("Downloading A.ZIP"), a);
    EXPECT_LT(a, text.find("Downloading C.ZIP"));
    EXPECT_LT(text.find("Downloading C.ZIP"), c);
    EXPECT_LT(c, text.find("Downloading D.ZIP"));
    EXPECT_LT(text.find("Downloading D.ZIP"), d);
    EXPECT_NE(text.find("\r\nNEXT3:\r\n"), std::string::npos);
    EXPECT_EQ(text.find("B.ZIP"), std::string::npos);
}

TEST_F(ScriptWriter, LabelsStayUniqueBeyondSixteenBits) {
    std::vector<std::string> lines(32770, "*F.ZIP");
    std::string text = script_for(lines);
    EXPECT_NE(text.find("\r\nSYNC32768:\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nNEXT32770:\r\n"), std::string::npos);
    EXPECT_EQ(text.find("SYNC-"), std::string::npos);
}

struct OptionCase {
    const char* what;
    void (*change)(SettingsRecord&);
    const char* present;  // a script line that must be there, or null
    const char* absent;   // one that must not, or null
};

class ScriptOptions : public ScriptWriter, public testing::WithParamInterface<OptionCase> {};

TEST_P(ScriptOptions, ChangeTheScriptAsTheSettingSays) {
    GetParam().change(settings);
    std::string text = script_for({"*" + foo_line});
    if (GetParam().present != nullptr) {
        EXPECT_NE(text.find(crlf(GetParam().present)), std::string::npos) << text;
    }
    if (GetParam().absent != nullptr) {
        EXPECT_EQ(text.find(crlf(GetParam().absent)), std::string::npos) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ScriptOptions,
    testing::Values(
        OptionCase{"window_download", [](SettingsRecord&) {}, "\nDOWNLOAD O \\DOWNLOAD\\FOO.ZIP\n", "DOWNLD"},
        OptionCase{"status_line_download", [](SettingsRecord& s) { set(s.transfer_display, "L"); },
                   "\nDOWNLD O \\DOWNLOAD\\FOO.ZIP\n", "DOWNLOAD O"},
        OptionCase{"window_upload", [](SettingsRecord& s) { set(s.direction, "U"); },
                   "\nUPLOAD O \\UPLOAD\\FOO.ZIP\n", "Downloading"},
        OptionCase{"lower_case_d_uploads", [](SettingsRecord& s) { set(s.direction, "d"); },
                   "\nSEND \"U FOO.ZIP O^M\"\n", "Downloading"},
        OptionCase{"lower_case_protocol", [](SettingsRecord& s) { set(s.protocol, "z"); },
                   "\nSEND \"D FOO.ZIP Z^M\"\nWAITFOR \"Aborts Transfer\"\nDOWNLOAD z \\DOWNLOAD\\FOO.ZIP\n",
                   nullptr},
        OptionCase{"empty_directory", [](SettingsRecord& s) { set(s.download_dir, ""); },
                   "\nDOWNLOAD O \\FOO.ZIP\n", nullptr},
        OptionCase{"directory_with_dollar", [](SettingsRecord& s) { set(s.download_dir, "\\$D  "); },
                   "\nDOWNLOAD O \\$$D\\FOO.ZIP\n", nullptr},
        OptionCase{"manual_start", [](SettingsRecord&) {}, nullptr, "DIAL"},
        OptionCase{"automatic_start", [](SettingsRecord& s) { set(s.start_mode, "a"); },
                   "LISTMULE\nSCRIPT QM_PCB.SCR\n\n; ***Code", "DIAL"},
        OptionCase{"no_logoff", [](SettingsRecord& s) { set(s.auto_logoff, "X"); }, nullptr, "g^M"},
        OptionCase{"logoff", [](SettingsRecord& s) { set(s.auto_logoff, "y"); },
                   "\nBEEP 400\n\nSEND \"^M\"\nWAITFOR \"Command\"\nSEND \"g^M\"", nullptr}),
    [](const testing::TestParamInfo<OptionCase>& param_info) { return std::string(param_info.param.what); });

TEST_F(ScriptWriter, ScriptWithoutLogoffEndsWithTheBeep) {
    std::string text = script_for({"*" + foo_line});
    EXPECT_EQ(text.substr(text.size() - 10), "\r\nBEEP 400");
}

TEST_F(ScriptWriter, OldPcboardAnswerDoesNotChangeTheScript) {
    set(settings.old_pcboard, "Y");
    std::string with_yes = script_for({"*" + foo_line});
    set(settings.old_pcboard, "N");
    EXPECT_EQ(script_for({"*" + foo_line}), with_yes);
}

TEST_F(ScriptWriter, AutomaticStartWaitsAndDialsTheGivenEntry) {
    set(settings.start_mode, "A");
    AutoStartEntry entry;
    entry.start_time = "23:30:00";
    entry.dial_entry = "$BOARD";
    ASSERT_EQ(write_script(Lines({"X.ZIP"}), settings, entry).status, 0);
    EXPECT_EQ(script(), crlf("\n;***** QModem Script file produced by LISTMULE\n\nWAITUNTIL 23:30:00"
                             "\nDIAL \"$$BOARD\"\nSCRIPT QM_PCB.SCR\n\nSEND \"^M\"\nBEEP 400"));
    entry.start_time = "00:00:00";
    ASSERT_EQ(write_script(Lines({"X.ZIP"}), settings, entry).status, 0);
    EXPECT_EQ(script().find("WAITUNTIL"), std::string::npos);
}

TEST_F(ScriptWriter, ListFileTakesMarkedLinesWithTheirContinuationLines) {
    script_for({"*FOO.ZIP  1  first", "   | second", "| third", "BAR.ZIP  2  not this", "*LAST.ZIP  3", ""});
    EXPECT_EQ(list(), crlf("FOO.ZIP  1  first\n   | second\n| third\nLAST.ZIP  3\n\n"));
    // A second run appends.
    script_for({"*AGAIN.ZIP"});
    EXPECT_EQ(list(), crlf("FOO.ZIP  1  first\n   | second\n| third\nLAST.ZIP  3\n\nAGAIN.ZIP\n"));
}

TEST_F(ScriptWriter, ListFileOnlyWhenAskedFor) {
    set(settings.make_list, "n");
    script_for({"*FOO.ZIP"});
    EXPECT_FALSE(file_exists("listmule.lst"));
    set(settings.make_list, "X");
    script_for({"*FOO.ZIP"});
    EXPECT_EQ(list(), crlf("FOO.ZIP\n"));
}

TEST_F(ScriptWriter, FileNamesIgnoreCaseTrailingBlanksAndTakeBackslashes) {
    write_file("LISTMULE.SCR", "old script");
    write_file("LISTMULE.LST", crlf("OLD.ZIP\n"));
    script_for({"*FOO.ZIP"});  // the defaults: lower-case names padded with blanks
    EXPECT_EQ(read_file("LISTMULE.LST"), crlf("OLD.ZIP\nFOO.ZIP\n"));
    EXPECT_NE(read_file("LISTMULE.SCR").find("FOO.ZIP"), std::string::npos);
    EXPECT_FALSE(file_exists("listmule.scr") && file_exists("listmule.lst"));

    std::filesystem::create_directory("out");
    set(settings.script_name, "out\\RUN.SCR   ");
    set(settings.list_name, "out\\RUN.LST");
    script_for({"*BAR.ZIP"});
    EXPECT_NE(read_file("out/RUN.SCR").find("BAR.ZIP"), std::string::npos);
    EXPECT_EQ(read_file("out/RUN.LST"), crlf("BAR.ZIP\n"));
}

struct UnsafeName {
    const char* what;
    const char* name;
};

// The temporary each file is written as takes the place of a new file, so
// it is made with the permissions a new file gets.
TEST_F(ScriptWriter, NewFilesGetThePermissionsOfTheUmask) {
    const mode_t old_mask = umask(027);
    script_for({"*" + foo_line});
    umask(old_mask);
    for (const char* name : {"listmule.scr", "listmule.lst"}) {
        struct stat status;
        ASSERT_EQ(stat(name, &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0640u) << name;
    }
}

class UnsafeNames : public ScriptWriter, public testing::WithParamInterface<UnsafeName> {};

TEST_P(UnsafeNames, GetNoBlockButStayInTheList) {
    std::string name = GetParam().name;
    Outcome run =
        write_script(Lines({"*SAFE1.ZIP  1", "*" + name + " 12  bad", "*SAFE2.ZIP  2"}), settings, {}, true);
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.said.rfind("Skipped unsafe file name: ", 0), 0u);
    ASSERT_EQ(run.said.back(), '\n');
    for (unsigned char c : run.said.substr(0, run.said.size() - 1))
        EXPECT_TRUE(c >= 32 && c < 127) << "byte " << int(c) << " reached the terminal";
    std::string text = script();
    EXPECT_NE(text.find("Downloading SAFE1.ZIP ***\r\nWHEN\r\nTIMEOUT 10 SYNC1\r\n"), std::string::npos);
    EXPECT_NE(text.find("Downloading SAFE2.ZIP ***\r\nWHEN\r\nTIMEOUT 10 SYNC2\r\n"), std::string::npos);
    EXPECT_EQ(text.find("SYNC3"), std::string::npos);
    EXPECT_EQ(list(), crlf("SAFE1.ZIP  1\n" + name + " 12  bad\nSAFE2.ZIP  2\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Names, UnsafeNames,
    testing::Values(UnsafeName{"dot", "."}, UnsafeName{"dot_dot", ".."},
                    UnsafeName{"parent_path", "../ETC.ZIP"}, UnsafeName{"slash", "DIR/F.ZIP"},
                    UnsafeName{"backslash", "DIR\\F.ZIP"}, UnsafeName{"drive", "C:F.ZIP"},
                    UnsafeName{"double_quote", "A\"B.ZIP"}, UnsafeName{"caret", "A^MB.ZIP"},
                    UnsafeName{"star", "A*.ZIP"}, UnsafeName{"question_mark", "A?.ZIP"},
                    UnsafeName{"comma", "A,B.ZIP"}, UnsafeName{"semicolon", "A;B.ZIP"},
                    UnsafeName{"escape", "A\x1b.ZIP"}, UnsafeName{"tab", "A\tB"},
                    UnsafeName{"high_byte", "CAF\xc9.ZIP"}, UnsafeName{"delete", "A\x7f"}),
    [](const testing::TestParamInfo<UnsafeName>& param_info) { return std::string(param_info.param.what); });

TEST_F(ScriptWriter, SkippedNameIsShownWithoutItsControlAndHighBytes) {
    Outcome plain = write_script(Lines({"*../ETC.ZIP 1"}), settings, {}, true);
    EXPECT_EQ(plain.said, "Skipped unsafe file name: ../ETC.ZIP\n");
    Outcome escape = write_script(Lines({"*A\x1b[2J\xc9.ZIP 1"}), settings, {}, true);
    EXPECT_EQ(escape.said, "Skipped unsafe file name: A\\x1B[2J\\xC9.ZIP\n");
}

TEST_F(ScriptWriter, PlainPunctuationIsKeptWithDollarsDoubled) {
    std::string name = "!#$%&'()-@_`{}~.Z9";
    Outcome run = write_script(Lines({"*" + name + " 1"}), settings);
    EXPECT_EQ(run.said, "");
    EXPECT_NE(script().find("\r\nSEND \"D !#$$%&'()-@_`{}~.Z9 O^M\"\r\n"), std::string::npos);
    EXPECT_NE(script().find("\r\nDOWNLOAD O \\DOWNLOAD\\!#$$%&'()-@_`{}~.Z9\r\n"), std::string::npos);
}

class ScriptFailures : public ScriptWriter {
protected:
    void SetUp() override {
        write_file("listmule.scr", "old script");
        write_file("listmule.lst", "old list\r\n");
        write_file("plain", "x");
    }
    // A run that failed with `said`: both files as they were, and no
    // temporary left behind.
    void expect_failed(const Outcome& run, const std::string& said) {
        EXPECT_EQ(run.status, -1);
        EXPECT_EQ(run.said, said);
        EXPECT_EQ(script(), "old script");
        EXPECT_EQ(list(), "old list\r\n");
        std::size_t entries = 0;
        for (const auto& entry : std::filesystem::directory_iterator("."))
            entries += entry.path().filename().string()[0] == '.' ? 100 : 1;
        EXPECT_EQ(entries, 3u);
    }
    Outcome run_marked() { return write_script(Lines({"*" + foo_line}), settings); }
};

TEST_F(ScriptFailures, ScriptThatCannotBeCreated) {
    std::filesystem::create_directory("made.scr");
    set(settings.script_name, "made.scr   ");
    EXPECT_EQ(run_marked().said, "Error opening: made.scr: Is a directory\n");
    std::filesystem::remove("made.scr");
    set(settings.script_name, "plain/run.scr");
    expect_failed(run_marked(), "Error opening: plain/run.scr: Not a directory\n");
    set(settings.script_name, "run.scr\\");
    expect_failed(run_marked(), "Error opening: run.scr\\: Is a directory\n");
    // A name cleared in the form names no file at all.
    set(settings.script_name, std::string(39, ' '));
    expect_failed(run_marked(), "Error opening: : No such file or directory\n");
}

TEST_F(ScriptFailures, ReadOnlyScriptIsNotReplaced) {
    if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop the superuser";
    chmod("listmule.scr", 0444);
    expect_failed(run_marked(), "Error opening: listmule.scr: Permission denied\n");
}

TEST_F(ScriptFailures, ListThatCannotBeOpenedKeepsTheOldScript) {
    set(settings.list_name, "plain/run.lst");
    expect_failed(run_marked(), "Error opening: plain/run.lst: Not a directory\n");
}

// A FIFO would leave the program waiting for a reader, and a device is no
// file to keep; /dev/null takes the output and throws it away.
TEST_F(ScriptFailures, SpecialFilesAreRefusedButDevNullTakesTheOutput) {
    ASSERT_EQ(mkfifo("fifo", 0600), 0);
    for (const char* special : {"fifo", "/dev/full", "/dev/zero"}) {
        set(settings.script_name, special);
        Outcome run = run_marked();
        EXPECT_EQ(run.status, -1);
        EXPECT_EQ(run.said, std::string("Error opening: ") + special + ": Not a regular file\n");
        settings = listmule_defaults;
        set(settings.list_name, special);
        run = run_marked();
        EXPECT_EQ(run.status, -1);
        EXPECT_EQ(run.said, std::string("Error opening: ") + special + ": Not a regular file\n");
        EXPECT_EQ(script(), "old script");
        settings = listmule_defaults;
    }
    set(settings.list_name, "/dev/null");
    EXPECT_EQ(run_marked().status, 0);
    EXPECT_NE(script(), "old script");
    set(settings.script_name, "/dev/null");
    EXPECT_EQ(run_marked().status, 0);
}

// In a directory that two users can write, another user's link must not
// make the writer replace or append to the file it names, such as the
// victim's ~/.profile or ~/.bashrc. The user's own links are followed.
class PlantedLinks : public ScriptFailures {
protected:
    void SetUp() override {
        ScriptFailures::SetUp();
        if (geteuid() != 0) GTEST_SKIP() << "a link of another owner needs the superuser's lchown";
        write_file("victim", "victim's own\n");
    }
    // A link `name` -> victim, owned by `owner`.
    void plant(const char* name, uid_t owner) {
        std::filesystem::remove(name);
        ASSERT_EQ(symlink("victim", name), 0);
        ASSERT_EQ(lchown(name, owner, owner), 0);
    }
    static constexpr uid_t NOBODY = 65534;
};

TEST_F(PlantedLinks, AnotherUsersLinkIsRefusedAndNothingIsWritten) {
    for (const char* name : {"listmule.scr", "listmule.lst"}) {
        std::filesystem::remove("listmule.scr");
        write_file("listmule.scr", "old script");
        plant(name, NOBODY);
        const Outcome run = run_marked();
        EXPECT_EQ(run.status, -1);
        EXPECT_EQ(run.said,
                  std::string("Error writing: ") + name + ": symbolic link owned by another user\n");
        EXPECT_EQ(read_file("victim"), "victim's own\n");
        std::filesystem::remove(name);
    }
    EXPECT_EQ(script(), "old script") << "refusing the list keeps the old script";
    // The user's own link to another user's link: the chain stops there.
    plant("planted", NOBODY);
    ASSERT_EQ(symlink("planted", "listmule.lst"), 0);
    EXPECT_EQ(run_marked().said, "Error writing: listmule.lst: symbolic link owned by another user\n");
    EXPECT_EQ(read_file("victim"), "victim's own\n");
    std::filesystem::remove("listmule.lst");
    // A link in the middle of the path counts as much as the last one.
    std::filesystem::create_directory("real");
    ASSERT_EQ(symlink("real", "via"), 0);
    ASSERT_EQ(lchown("via", NOBODY, NOBODY), 0);
    set(settings.script_name, "via/run.scr");
    EXPECT_EQ(run_marked().said, "Error writing: via/run.scr: symbolic link owned by another user\n");
    EXPECT_FALSE(std::filesystem::exists("real/run.scr"));
}

TEST_F(PlantedLinks, TheUsersOwnLinksAreFollowed) {
    plant("listmule.lst", geteuid());
    write_file("victim", "kept\r\n");
    std::filesystem::remove("listmule.scr");
    ASSERT_EQ(symlink("script.real", "listmule.scr"), 0);
    const Outcome run = run_marked();
    EXPECT_EQ(run.status, 0) << run.said;
    EXPECT_EQ(read_file("victim"), "kept\r\n" + foo_line + "\r\n");
    EXPECT_TRUE(std::filesystem::is_symlink("listmule.scr"));
    EXPECT_EQ(read_file("script.real").substr(0, 4), "\r\n;*");
}

// The list's lines after the script would be read as script commands, and
// either file would take the other's place.
TEST_F(ScriptFailures, ListFileThatIsTheScriptIsRefused) {
    set(settings.list_name, "listmule.scr");
    expect_failed(run_marked(), "Error opening: listmule.scr: the same file as the script\n");
    set(settings.list_name, "./listmule.scr");
    expect_failed(run_marked(), "Error opening: ./listmule.scr: the same file as the script\n");
    set(settings.script_name, "/dev/null");
    set(settings.list_name, "/dev/null");
    EXPECT_EQ(run_marked().status, 0) << "nothing is kept either way";
}

TEST_F(ScriptFailures, FileSizeLimitReachedWhileWriting) {
    std::vector<std::string> lines(200, "*" + foo_line);
    Outcome run;
    {
        FileSizeLimit limit(4096);
        run = write_script(Lines(lines), settings);
    }
    expect_failed(run, "Error writing: listmule.scr\n");
}

}  // namespace
