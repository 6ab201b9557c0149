// What the terminal program and DOS make of the script: the board's echo
// against the traps, names that DOS opens as devices, the automatic start
// without a dial entry, and settings values that cannot stand in a line.
#include <gtest/gtest.h>

#include <filesystem>

#include "script_writer_fixture.h"
#include "selector/settings/script_values.h"
#include "tests/support/test_name.h"

namespace {

using namespace script_writer_test;

const std::string HEADER = "\n;***** QModem Script file produced by LISTMULE";
const std::string CLOSING = "\n\nSEND \"^M\"\nBEEP 400";

std::string download_block(const std::string& name, int label) {
    std::string l = std::to_string(label);
    return "\n\n; ***Code for Downloading " + name + " ***\nWHEN\nTIMEOUT 10 SYNC" + l + "\nSYNC" + l +
           ":\nSEND \"^M\"\nWAITFOR \"Command\"\n\nTIMEOUT 25 NEXT" + l + "\nWHEN \"not found\" NEXT" + l +
           "\nSEND \"D " + name + " O^M\"\nWAITFOR \"Aborts Transfer\"\nDOWNLOAD O \\DOWNLOAD\\" + name +
           "\n\nNEXT" + l + ":\n";
}

// A block of the default settings for a name that no trap or wait holds,
// from a line without a description.
std::string upload_block(const std::string& name, int label) {
    std::string l = std::to_string(label);
    return "\n\n; *** Code for Uploading " + name + " ***\nWHEN\nTIMEOUT 10 SYNC" + l + "\nSYNC" + l +
           ":\nSEND \"^M\"\nWAITFOR \"Command\"\n\nTIMEOUT 25 NEXT" + l + "\nWHEN \"duplicates\" NEXT" + l +
           "\nWHEN \"exists\" NEXT" + l + "\nWHEN \"Keep upload inside\" \"Y^M\"\nSEND \"U " + name +
           " O^M\"\nWAITFOR \"description\"\nWHEN\nWHEN \"Keep upload inside\" \"Y^M\"\nSEND \"^M\""
           "\nWAITFOR \"Aborts Transfer\"\nUPLOAD O \\UPLOAD\\" +
           name + "\n\nNEXT" + l + ":\n";
}

class UploadScript : public ScriptWriter {
protected:
    void SetUp() override {
        set(settings.direction, "U");
        set(settings.protocol, "Z");
    }
};

TEST_F(UploadScript, DescriptionEchoDoesNotSetOffTheRefusals) {
    std::string line = board_line("CHECK.ZIP", "1200", "Checks whether a file EXISTS or has Duplicates");
    Outcome run = write_script(Lines({"*" + line}), settings);
    EXPECT_EQ(run.said, "");
    EXPECT_EQ(script(), crlf(HEADER +
                             "\n\n; *** Code for Uploading CHECK.ZIP ***"
                             "\nWHEN"
                             "\nTIMEOUT 10 SYNC1"
                             "\nSYNC1:"
                             "\nSEND \"^M\""
                             "\nWAITFOR \"Command\""
                             "\n"
                             "\nTIMEOUT 25 NEXT1"
                             "\nWHEN \"duplicates\" NEXT1"
                             "\nWHEN \"exists\" NEXT1"
                             "\nWHEN \"Keep upload inside\" \"Y^M\""
                             "\nSEND \"U CHECK.ZIP Z^M\""
                             "\nWAITFOR \"description\""
                             "\nWHEN"
                             "\nWHEN \"Keep upload inside\" \"Y^M\""
                             "\nSEND \"Checks whether a file EXISTS or has Duplicates^M\""
                             "\nWAITFOR \"Aborts Transfer\""
                             "\nUPLOAD Z \\UPLOAD\\CHECK.ZIP"
                             "\n"
                             "\nNEXT1:\n" +
                             CLOSING));
}

// A trap that the echo of the block's own command or description would set
// off is left out of that block; a name whose echo would pass for the
// prompt waited for after it gets no block at all.
TEST_F(UploadScript, NamesAndDescriptionsThatTheEchoWouldTakeForTheBoard) {
    Outcome run = write_script(Lines({"*" + board_line("EXISTS.ZIP", "1", "Exists"),
                                      "*" + board_line("Description.Txt", "2", "Text"),
                                      "*" + board_line("DUPLICATES.Z", "3", "Keep Upload Inside: yes"),
                                      "*" + board_line("COMMAND.COM", "4", "Shell")}),
                               settings);
    EXPECT_EQ(
        run.said,
        "Skipped 1 marked line whose file name's echo would look like the prompt waited for (line 2)\n");
    EXPECT_EQ(script(), crlf(HEADER +
                             "\n\n; *** Code for Uploading EXISTS.ZIP ***"
                             "\nWHEN\nTIMEOUT 10 SYNC1\nSYNC1:\nSEND \"^M\"\nWAITFOR \"Command\"\n"
                             "\nTIMEOUT 25 NEXT1"
                             "\nWHEN \"duplicates\" NEXT1"
                             "\nWHEN \"Keep upload inside\" \"Y^M\""
                             "\nSEND \"U EXISTS.ZIP Z^M\""
                             "\nWAITFOR \"description\""
                             "\nWHEN"
                             "\nWHEN \"Keep upload inside\" \"Y^M\""
                             "\nSEND \"Exists^M\""
                             "\nWAITFOR \"Aborts Transfer\""
                             "\nUPLOAD Z \\UPLOAD\\EXISTS.ZIP\n\nNEXT1:\n"
                             "\n\n; *** Code for Uploading DUPLICATES.Z ***"
                             "\nWHEN\nTIMEOUT 10 SYNC2\nSYNC2:\nSEND \"^M\"\nWAITFOR \"Command\"\n"
                             "\nTIMEOUT 25 NEXT2"
                             "\nWHEN \"exists\" NEXT2"
                             "\nWHEN \"Keep upload inside\" \"Y^M\""
                             "\nSEND \"U DUPLICATES.Z Z^M\""
                             "\nWAITFOR \"description\""
                             "\nWHEN"
                             "\nSEND \"Keep Upload Inside: yes^M\""
                             "\nWAITFOR \"Aborts Transfer\""
                             "\nUPLOAD Z \\UPLOAD\\DUPLICATES.Z\n\nNEXT2:\n"
                             "\n\n; *** Code for Uploading COMMAND.COM ***"
                             "\nWHEN\nTIMEOUT 10 SYNC3\nSYNC3:\nSEND \"^M\"\nWAITFOR \"Command\"\n"
                             "\nTIMEOUT 25 NEXT3"
                             "\nWHEN \"duplicates\" NEXT3"
                             "\nWHEN \"exists\" NEXT3"
                             "\nWHEN \"Keep upload inside\" \"Y^M\""
                             "\nSEND \"U COMMAND.COM Z^M\""
                             "\nWAITFOR \"description\""
                             "\nWHEN"
                             "\nWHEN \"Keep upload inside\" \"Y^M\""
                             "\nSEND \"Shell^M\""
                             "\nWAITFOR \"Aborts Transfer\""
                             "\nUPLOAD Z \\UPLOAD\\COMMAND.COM\n\nNEXT3:\n" +
                             CLOSING));
}

TEST_F(ScriptWriter, DownloadsWaitForNoTextAfterTheNameThatItsEchoHolds) {
    Outcome run = write_script(Lines({"*DESCRIPTION.TXT 10", "*EXISTS.ZIP 20", "*COMMAND.COM 30"}), settings);
    EXPECT_EQ(run.said, "");
    EXPECT_EQ(script(), crlf(HEADER + download_block("DESCRIPTION.TXT", 1) + download_block("EXISTS.ZIP", 2) +
                             download_block("COMMAND.COM", 3) + CLOSING));
}

struct DeviceCase {
    const char* name;
    bool device;
};

void PrintTo(const DeviceCase& c, std::ostream* os) { *os << c.name; }

class DeviceNames : public ScriptWriter, public testing::WithParamInterface<DeviceCase> {};

// DOS would read or write the device instead of a file of that name.
TEST_P(DeviceNames, GetNoBlockInEitherDirection) {
    std::string name = GetParam().name;
    for (const char* direction : {"D", "U"}) {
        set(settings.direction, direction);
        Outcome run = write_script(Lines({"*" + name + " 100  A file"}), settings, {}, true);
        EXPECT_EQ(run.status, 0);
        if (GetParam().device) {
            EXPECT_EQ(run.said, "Skipped file name: " + name + " (a device in DOS, not a file)\n");
            EXPECT_EQ(script(), crlf(HEADER + CLOSING));
        } else {
            EXPECT_EQ(run.said, "");
            EXPECT_EQ(script(),
                      crlf(HEADER + (*direction == 'D' ? download_block(name, 1) : upload_block(name, 1)) +
                           CLOSING));
        }
    }
    if (GetParam().device) {
        EXPECT_EQ(list(), crlf(name + " 100  A file\n" + name + " 100  A file\n"))
            << "the list file keeps it";
    }
}

INSTANTIATE_TEST_SUITE_P(Names, DeviceNames,
                         testing::Values(DeviceCase{"nul", true}, DeviceCase{"NUL.ZIP", true},
                                         DeviceCase{"Con.Txt", true}, DeviceCase{"AUX.ZIP", true},
                                         DeviceCase{"prn", true}, DeviceCase{"COM1.ZIP", true},
                                         DeviceCase{"com9", true}, DeviceCase{"LPT9", true},
                                         DeviceCase{"lpt1.txt", true}, DeviceCase{"CLOCK$", true},
                                         DeviceCase{"clock$.dat", true}, DeviceCase{"CONFIG.SYS", false},
                                         DeviceCase{"COM10.ZIP", false}, DeviceCase{"COM0.ZIP", false},
                                         DeviceCase{"LPT.ZIP", false}, DeviceCase{"NULL.ZIP", false},
                                         DeviceCase{"CLOCK.ZIP", false}, DeviceCase{"XCON.TXT", false}),
                         [](const testing::TestParamInfo<DeviceCase>& param_info) {
                             return test_name_of(param_info.param.name);
                         });

// However many marked lines get no block, each reason takes one line with
// the count and the first line numbers; --verbose tells every one.
TEST_F(ScriptWriter, MarkedLinesWithoutABlockAreCountedByReason) {
    const Lines lines({"ONE.ZIP 1", "*   | more about one", "*", "*| bar", "*  INDENTED.ZIP 2", "*TWO.ZIP 3",
                       "*NUL 4", "*../UP.ZIP 5", "*A\x1b[2J.ZIP 6", "*CON.TXT 7"});
    EXPECT_EQ(write_script(lines, settings).said,
              "Skipped 4 marked lines without a file name (lines 2, 3, 4, ...)\n"
              "Skipped 2 marked lines with a file name that a script line cannot hold (lines 8, 9)\n"
              "Skipped 2 marked lines with the name of a DOS device (lines 7, 10)\n");
    EXPECT_EQ(script(), crlf(HEADER + download_block("TWO.ZIP", 1) + CLOSING));
    EXPECT_EQ(write_script(lines, settings, {}, true).said,
              "Skipped marked line without a file name (line 2)\n"
              "Skipped marked line without a file name (line 3)\n"
              "Skipped marked line without a file name (line 4)\n"
              "Skipped marked line without a file name (line 5)\n"
              "Skipped file name: NUL (a device in DOS, not a file)\n"
              "Skipped unsafe file name: ../UP.ZIP\n"
              "Skipped unsafe file name: A\\x1B[2J.ZIP\n"
              "Skipped file name: CON.TXT (a device in DOS, not a file)\n");
}

TEST_F(ScriptWriter, ManySkippedLinesStayOneLine) {
    std::vector<std::string> texts(100000, "*");
    texts[0] = "*ONE.ZIP 1";
    set(settings.make_list, "N");  // each empty line would take all the others along
    const Outcome run = write_script(Lines(texts), settings);
    EXPECT_EQ(run.said, "Skipped 99999 marked lines without a file name (lines 2, 3, 4, ...)\n");
}

TEST_F(ScriptWriter, AutomaticStartWithoutADialEntryWaitsAndLogsOnButDoesNotDial) {
    set(settings.start_mode, "A");
    AutoStartEntry entry;
    entry.start_time = "06:45:00";
    Outcome run = write_script(Lines({"*ONE.ZIP 1"}), settings, entry);
    EXPECT_EQ(run.said, NO_DIAL_NOTE);
    EXPECT_EQ(script(), crlf(HEADER + "\n\nWAITUNTIL 06:45:00\nSCRIPT QM_PCB.SCR" +
                             download_block("ONE.ZIP", 1) + CLOSING));
    entry.dial_entry = "2";
    run = write_script(Lines({"*ONE.ZIP 1"}), settings, entry);
    EXPECT_EQ(run.said, "");
    EXPECT_EQ(script(), crlf(HEADER + "\n\nWAITUNTIL 06:45:00\nDIAL \"2\"\nSCRIPT QM_PCB.SCR" +
                             download_block("ONE.ZIP", 1) + CLOSING));
}

struct RefusedValue {
    const char* what;
    void (*change)(SettingsRecord&, AutoStartEntry&);
    std::string said;
};

void PrintTo(const RefusedValue& c, std::ostream* os) { *os << c.what; }

class RefusedValues : public ScriptWriter, public testing::WithParamInterface<RefusedValue> {};

const std::string DIRECTORY_RULE_TEXT =
    " (no blanks, controls, \" ; , ^ or bytes over 127; no ' or $ first)\n";

// Neither file is touched: the old script stays as it was.
TEST_P(RefusedValues, AreNeverWrittenIntoTheScript) {
    write_file("listmule.scr", "old script");
    AutoStartEntry entry;
    GetParam().change(settings, entry);
    Outcome run = write_script(Lines({"*" + foo_line}), settings, entry);
    EXPECT_EQ(run.status, -1);
    EXPECT_EQ(run.said, GetParam().said);
    EXPECT_EQ(script(), "old script");
    EXPECT_FALSE(file_exists("listmule.lst"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()),
              1);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, RefusedValues,
    testing::Values(
        RefusedValue{"quote_protocol", [](SettingsRecord& s, AutoStartEntry&) { set(s.protocol, "\""); },
                     "Invalid protocol for the script: \" (one letter or digit)\n"},
        RefusedValue{"caret_protocol", [](SettingsRecord& s, AutoStartEntry&) { set(s.protocol, "^"); },
                     "Invalid protocol for the script: ^ (one letter or digit)\n"},
        RefusedValue{"dollar_protocol", [](SettingsRecord& s, AutoStartEntry&) { set(s.protocol, "$"); },
                     "Invalid protocol for the script: $ (one letter or digit)\n"},
        RefusedValue{"empty_protocol", [](SettingsRecord& s, AutoStartEntry&) { set(s.protocol, ""); },
                     "Invalid protocol for the script:  (one letter or digit)\n"},
        RefusedValue{"line_end_protocol", [](SettingsRecord& s, AutoStartEntry&) { set(s.protocol, "\r"); },
                     "Invalid protocol for the script: \\x0D (one letter or digit)\n"},
        RefusedValue{"directory_with_a_script_line",
                     [](SettingsRecord& s, AutoStartEntry&) { set(s.download_dir, "\\DL\r\nHANGUP   "); },
                     "Invalid download directory for the script: \\DL\\x0D\\x0AHANGUP" + DIRECTORY_RULE_TEXT},
        RefusedValue{"directory_of_two_words",
                     [](SettingsRecord& s, AutoStartEntry&) { set(s.download_dir, "\\MY DL"); },
                     "Invalid download directory for the script: \\MY DL" + DIRECTORY_RULE_TEXT},
        RefusedValue{"directory_with_escape_sequence",
                     [](SettingsRecord& s, AutoStartEntry&) { set(s.download_dir, "\\\x1b[2J"); },
                     "Invalid download directory for the script: \\\\x1B[2J" + DIRECTORY_RULE_TEXT},
        RefusedValue{"directory_with_semicolon",
                     [](SettingsRecord& s, AutoStartEntry&) { set(s.download_dir, "\\A;B"); },
                     "Invalid download directory for the script: \\A;B" + DIRECTORY_RULE_TEXT},
        RefusedValue{"directory_with_comma",
                     [](SettingsRecord& s, AutoStartEntry&) { set(s.download_dir, "\\A,B"); },
                     "Invalid download directory for the script: \\A,B" + DIRECTORY_RULE_TEXT},
        RefusedValue{"directory_with_quote",
                     [](SettingsRecord& s, AutoStartEntry&) { set(s.download_dir, "\\A\"B"); },
                     "Invalid download directory for the script: \\A\"B" + DIRECTORY_RULE_TEXT},
        RefusedValue{"directory_with_delete",
                     [](SettingsRecord& s, AutoStartEntry&) { set(s.download_dir, "\\A\x7f"); },
                     "Invalid download directory for the script: \\A\\x7F" + DIRECTORY_RULE_TEXT},
        RefusedValue{"directory_with_high_byte",
                     [](SettingsRecord& s, AutoStartEntry&) { set(s.download_dir, "\\CAF\xc9"); },
                     "Invalid download directory for the script: \\CAF\\xC9" + DIRECTORY_RULE_TEXT},
        // The terminal program makes "^\" a control character before reading
        // the line: the file would land in the root.
        RefusedValue{"directory_ending_in_a_caret",
                     [](SettingsRecord& s, AutoStartEntry&) { set(s.download_dir, "C:\\DOWNLOAD^"); },
                     "Invalid download directory for the script: C:\\DOWNLOAD^" + DIRECTORY_RULE_TEXT},
        RefusedValue{"directory_with_a_caret_letter",
                     [](SettingsRecord& s, AutoStartEntry&) { set(s.download_dir, "\\DL^M"); },
                     "Invalid download directory for the script: \\DL^M" + DIRECTORY_RULE_TEXT},
        // The transfer line would read as a string, or as a variable.
        RefusedValue{"directory_beginning_with_a_quote",
                     [](SettingsRecord& s, AutoStartEntry&) { set(s.download_dir, "'DL"); },
                     "Invalid download directory for the script: 'DL" + DIRECTORY_RULE_TEXT},
        RefusedValue{"directory_beginning_with_a_dollar",
                     [](SettingsRecord& s, AutoStartEntry&) { set(s.download_dir, "$DL"); },
                     "Invalid download directory for the script: $DL" + DIRECTORY_RULE_TEXT},
        RefusedValue{"upload_directory",
                     [](SettingsRecord& s, AutoStartEntry&) {
                         set(s.direction, "U");
                         set(s.upload_dir, " \\UP");
                     },
                     "Invalid upload directory for the script:  \\UP" + DIRECTORY_RULE_TEXT},
        RefusedValue{"dial_entry",
                     [](SettingsRecord& s, AutoStartEntry& e) {
                         set(s.start_mode, "A");
                         e.dial_entry = "7^M\xff";
                     },
                     "Invalid dial entry for the script: 7^M\\xFF (at most 123 characters, no \", ^, control "
                     "characters "
                     "or byte 255)\n"},
        RefusedValue{"start_time",
                     [](SettingsRecord& s, AutoStartEntry& e) {
                         set(s.start_mode, "A");
                         e.start_time = "7:00\nHANGUP";
                     },
                     "Invalid start time for the script: 7:00\\x0AHANGUP (HH:MM:SS)\n"}),
    [](const testing::TestParamInfo<RefusedValue>& param_info) {
        return std::string(param_info.param.what);
    });

// Every directory the forms and the writer accept is read by the terminal
// program as the one word it is: each printable character at its start,
// inside it and at its end.
TEST_F(ScriptWriter, EveryAcceptedDirectoryIsOneWordOfItsTransferLine) {
    int accepted = 0;
    for (char c = ' '; c < 127; ++c) {
        for (const std::string& directory :
             {c + std::string("DL"), "\\D" + std::string(1, c) + "L", "\\DL" + std::string(1, c)}) {
            if (!is_script_directory(directory)) continue;
            ++accepted;
            set(settings.download_dir, directory);
            EXPECT_EQ(write_script(Lines({"*" + foo_line}), settings).status, 0) << directory;
        }
    }
    EXPECT_GT(accepted, 200) << "letters, digits and most punctuation stay usable";
}

// Only the values the script uses are checked.
TEST_F(ScriptWriter, UnusedValuesAreNotChecked) {
    set(settings.upload_dir, "\\MY UP");
    AutoStartEntry entry;
    entry.dial_entry = "\"";
    entry.start_time = "late";
    Outcome run = write_script(Lines({"*" + foo_line}), settings, entry);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.said, "");
}

// The names come from the settings, which need not have been made by MULESET.
TEST_F(ScriptWriter, FileNamesInErrorMessagesAreShownWithoutTheirControlBytes) {
    set(settings.script_name, "none/\x1b]0;x\x07.scr");
    EXPECT_EQ(write_script(Lines({"*" + foo_line}), settings).said,
              "Error opening: none/\\x1B]0;x\\x07.scr: No such file or directory\n");
    set(settings.script_name, "\x1b[2J.scr");
    std::vector<std::string> lines(200, "*" + foo_line);
    Outcome run;
    {
        FileSizeLimit limit(4096);
        run = write_script(Lines(lines), settings);
    }
    EXPECT_EQ(run.status, -1);
    EXPECT_EQ(run.said, "Error writing: \\x1B[2J.scr\n");
}

}  // namespace
