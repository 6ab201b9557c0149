// LISTMULE's whole job on a real terminal: marking, statistics, searching,
// the settings form and the transfer script and list file it ends with.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "harness.h"
#include "listmule_session.h"

namespace {

constexpr int HIGHLIGHT = 0x70;

// The example script, without the DIAL line that no dial entry was given for.
TEST(ListmuleFinish, WritesTheExampleScriptOfOneMarkedDownload) {
    Settings settings;
    settings.protocol = "Z";
    settings.start_mode = "A";
    settings.auto_logoff = "Y";
    const std::string line = pcb_line("FOO.ZIP", 12345, "Foo utilities");
    TerminalSession t(LISTMULE_PATH,
                      with(lines_text({pcb_line("OTHER.ZIP", 100, "Other"), line}), &settings));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    keys(t, {VTERM_KEY_DOWN, VTERM_KEY_INS});
    finish(t, ACCEPT_FORM);
    EXPECT_EQ(t.exit_status(), 0);
    const std::string expected = R"(
;***** QModem Script file produced by LISTMULE
SCRIPT QM_PCB.SCR

; ***Code for Downloading FOO.ZIP ***
WHEN
TIMEOUT 10 SYNC1
SYNC1:
SEND "^M"
WAITFOR "Command"

TIMEOUT 25 NEXT1
WHEN "not found" NEXT1
SEND "D FOO.ZIP Z^M"
WAITFOR "Aborts Transfer"
DOWNLOAD Z \DOWNLOAD\FOO.ZIP

NEXT1:


SEND "^M"
BEEP 400

SEND "^M"
WAITFOR "Command"
SEND "g^M")";
    EXPECT_EQ(t.read_file("LISTMULE.SCR"), dos(expected));
    EXPECT_NE(t.output().find("The script will not dial: run LISTMULE with --dial ENTRY"), std::string::npos);
    // The list's final line end gave it an empty last line, which goes with
    // the marked line before it.
    EXPECT_EQ(t.read_file("LISTMULE.LST"), line + "\r\n\r\n");
    EXPECT_EQ(t.read_file("LISTMULE.CNF"), settings.bytes()) << "the settings file is never written";
    EXPECT_EQ(t.terminal_left_changed(), "");
    // Under the banner, which the alternate screen left as it was, and the
    // line that says the script will not dial.
    EXPECT_EQ(t.row_text(4), "Wrote 1 download block into LISTMULE.SCR and appended 2 lines to LISTMULE.LST.")
        << t.dump();
    EXPECT_EQ(t.cursor_row(), 5);
    EXPECT_EQ(t.cursor_col(), 0);
}

TEST(ListmuleFinish, ThreeMarkedLinesWithTheirContinuationsInTwoRuns) {
    const std::vector<std::string> lines = {
        pcb_line("ALPHA.ZIP", 12345, "Alpha archive"),
        "                               | alpha goes on",
        "| and on",
        pcb_line("BETA.ARC", 2000, "Beta"),
        pcb_line("GAMMA.EXE", 30000, "Gamma tool"),
        "    |  gamma more",
        pcb_line("DELTA.TXT", 400, "Delta, not marked"),
        "   | delta more",
    };
    SharedDir dir;
    ASSERT_FALSE(dir.path().empty());
    const std::vector<VTermKey> marks = {VTERM_KEY_INS, VTERM_KEY_DOWN, VTERM_KEY_DOWN, VTERM_KEY_DOWN,
                                         VTERM_KEY_INS, VTERM_KEY_DOWN, VTERM_KEY_INS};
    const std::string listed = lines_text({lines[0], lines[1], lines[2], lines[3], lines[4], lines[5]});

    Settings download;
    download.transfer_display = "L";
    LaunchOptions first = with(lines_text(lines), &download);
    first.working_dir = dir.path();
    {
        TerminalSession t(LISTMULE_PATH, first);
        ASSERT_TRUE(t.wait_idle()) << t.failure();
        keys(t, marks);
        finish(t, ACCEPT_FORM);
        EXPECT_EQ(t.exit_status(), 0);
        EXPECT_EQ(t.read_file("LISTMULE.SCR"),
                  dos(HEADER + download_block("ALPHA.ZIP", 1, 'O', "\\DOWNLOAD", true) +
                      download_block("BETA.ARC", 2, 'O', "\\DOWNLOAD", true) +
                      download_block("GAMMA.EXE", 3, 'O', "\\DOWNLOAD", true) + CLOSING));
        EXPECT_EQ(t.read_file("LISTMULE.LST"), listed);
    }

    Settings upload;
    upload.direction = "U";
    upload.upload_dir = "C:\\OUT";
    upload.auto_logoff = "Y";
    LaunchOptions second = with(lines_text(lines), &upload);
    second.working_dir = dir.path();
    TerminalSession t(LISTMULE_PATH, second);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    keys(t, marks);
    finish(t, ACCEPT_FORM);
    EXPECT_EQ(t.exit_status(), 0);
    EXPECT_EQ(t.read_file("LISTMULE.SCR"),
              dos(HEADER + upload_block("ALPHA.ZIP", 1, 'O', "C:\\OUT", false, "Alpha archive") +
                  upload_block("BETA.ARC", 2, 'O', "C:\\OUT", false, "Beta") +
                  upload_block("GAMMA.EXE", 3, 'O', "C:\\OUT", false, "Gamma tool") + CLOSING + LOGOFF));
    EXPECT_EQ(t.read_file("LISTMULE.LST"), listed + listed) << "appended to";
}

TEST(ListmuleFinish, FormChangesOnlyThisRunsScript) {
    Settings settings;
    const std::string list =
        lines_text({pcb_line("ONE.ZIP", 100, "First file"), pcb_line("TWO.ZIP", 200, "x")});
    TerminalSession t(LISTMULE_PATH, with(list, &settings));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    keys(t, {VTERM_KEY_INS, VTERM_KEY_ENTER});
    ASSERT_TRUE(t.row_contains(0, "LISTMULE  Version 4.0")) << t.dump();
    ASSERT_TRUE(t.row_contains(4, "Name of file to store script in ? LISTMULE.SCR")) << t.dump();
    t.send_text("u");
    t.send_key(VTERM_KEY_ENTER);
    t.send_text("changed1.scr");  // as long as the old name, over which it is typed
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    keys(t, times(VTERM_KEY_ENTER, 3));
    EXPECT_TRUE(t.row_contains(10, "Use <PGUP> and <PGDN> to select")) << t.dump();
    EXPECT_EQ(t.text(11, 11, 5), "ASCII");
    keys(t, times(VTERM_KEY_PAGEDOWN, 4));  // from the stored O
    EXPECT_EQ(t.text(19, 11, 21), "Zmodem (DSZ/Vellanor)");
    EXPECT_NE(pc_attribute_of(t.cell(19, 11)), pc_attribute_of(t.cell(18, 11))) << "the highlighted entry";
    finish(t, times(VTERM_KEY_ENTER, 7));
    EXPECT_EQ(t.exit_status(), 0);
    EXPECT_EQ(t.files_in_working_dir(),
              (std::vector<std::string>{"CHANGED1.SCR", "LISTMULE.CNF", "LISTMULE.LST", "list.lst"}));
    EXPECT_EQ(t.read_file("CHANGED1.SCR"),
              dos(HEADER + upload_block("ONE.ZIP", 1, 'Z', "\\UPLOAD", false, "First file") + CLOSING));
    EXPECT_EQ(t.read_file("LISTMULE.CNF"), settings.bytes());
}

TEST(ListmuleFinish, EscInTheFormLeavesNoFileAndStatusZero) {
    TerminalSession t(LISTMULE_PATH, with(lines_text({pcb_line("ONE.ZIP", 100, "First")}), nullptr));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    keys(t, {VTERM_KEY_INS, VTERM_KEY_ENTER});
    t.send_text("u");
    finish(t, {VTERM_KEY_ESCAPE, VTERM_KEY_ESCAPE});  // the second answers the question
    EXPECT_EQ(t.exit_status(), 0);
    EXPECT_EQ(t.files_in_working_dir(), std::vector<std::string>{"list.lst"});
    EXPECT_EQ(t.terminal_left_changed(), "");
}

// ESC in the form with lines marked asks as the list does; any other key goes
// back to the field with every edit kept.
TEST(ListmuleFinish, EscInTheFormWithMarksAsksFirst) {
    const std::string question = "Leave without writing a script? (press <Y> or <ESC>; other keys go back)";
    const struct {
        const char* answer;  // typed; empty for ESC
        bool leaves;
    } cases[] = {{"", true}, {"y", true}, {"n", false}, {"x", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(*c.answer ? c.answer : "ESC");
        Settings settings;
        TerminalSession t(LISTMULE_PATH, with(lines_text({pcb_line("ONE.ZIP", 100, "First")}), &settings));
        ASSERT_TRUE(t.wait_idle()) << t.failure();
        keys(t, {VTERM_KEY_INS, VTERM_KEY_ENTER, VTERM_KEY_ENTER});
        t.send_key(VTERM_KEY_RIGHT);  // keeps the name for editing
        t.send_text("X");
        keys(t, {VTERM_KEY_ESCAPE});
        ASSERT_EQ(t.row_text(23), "\u2502  " + question + std::string(4, ' ') + "\u2502") << t.dump();
        if (*c.answer)
            t.send_text(c.answer);
        else
            t.send_key(VTERM_KEY_ESCAPE);
        if (c.leaves) {
            ASSERT_TRUE(t.wait_exit()) << t.failure();
            EXPECT_EQ(t.exit_status(), 0);
            EXPECT_EQ(t.files_in_working_dir(), (std::vector<std::string>{"LISTMULE.CNF", "list.lst"}));
            continue;
        }
        ASSERT_TRUE(t.wait_idle()) << t.failure();
        EXPECT_FALSE(t.row_contains(23, "Leave")) << "the question is gone";
        EXPECT_TRUE(t.row_contains(4, "Name of file to store script in ? LXSTMULE.SCR")) << t.dump();
        EXPECT_EQ(t.cursor_row(), 4) << "back on the field";
        finish(t,
               times(VTERM_KEY_ENTER, 3) + std::vector<VTermKey>{VTERM_KEY_DOWN} + times(VTERM_KEY_ENTER, 6));
        EXPECT_EQ(t.exit_status(), 0) << t.output();
        EXPECT_NE(t.read_file("LXSTMULE.SCR").find("SEND \"D ONE.ZIP O^M\""), std::string::npos)
            << "edit kept";
    }
}

// ENTER with nothing marked asks before a script without transfers replaces
// the last one: Y goes on to the form, any other key back to the list.
TEST(ListmuleFinish, EnterWithoutMarksAsksFirst) {
    const std::string list = lines_text({pcb_line("ONE.ZIP", 100, "First")});
    for (const char* answer : {"Y", "y", "n", "\r"}) {
        SCOPED_TRACE(answer);
        Settings settings;
        LaunchOptions options = with(list, &settings);
        options.files.push_back({"LISTMULE.SCR", "the last script"});
        TerminalSession t(LISTMULE_PATH, options);
        ASSERT_TRUE(t.wait_idle()) << t.failure();
        keys(t, {VTERM_KEY_ENTER});
        ASSERT_TRUE(t.row_contains(11, "No files are marked: write a script without transfers?")) << t.dump();
        ASSERT_TRUE(t.row_contains(12, "(press <Y>; any other key goes back)")) << t.dump();
        t.send_text(answer);
        ASSERT_TRUE(t.wait_idle()) << t.failure();
        if (*answer == 'n' || *answer == '\r') {
            EXPECT_TRUE(t.row_contains(0, "ONE.ZIP")) << t.dump();
            EXPECT_FALSE(t.row_contains(11, "No files")) << "the question is gone\n" << t.dump();
            EXPECT_EQ(t.row_text(24), " LISTMULE  Version 4.0  (press <F1> for help");
            EXPECT_EQ(t.read_file("LISTMULE.SCR"), "the last script");
            t.send_key(VTERM_KEY_ESCAPE);
            ASSERT_TRUE(t.wait_exit()) << t.failure();
            EXPECT_EQ(t.exit_status(), 1);
            continue;
        }
        ASSERT_TRUE(t.row_contains(2, "Generate <U>pload or <D>ownload script ?")) << "the form\n"
                                                                                   << t.dump();
        finish(t,
               times(VTERM_KEY_ENTER, 4) + std::vector<VTermKey>{VTERM_KEY_DOWN} + times(VTERM_KEY_ENTER, 6));
        EXPECT_EQ(t.exit_status(), 0);
        EXPECT_EQ(t.read_file("LISTMULE.SCR"), dos(HEADER + CLOSING));
    }
}

TEST(ListmuleFinish, StatisticsWithoutAndWithMarks) {
    const std::string list =
        lines_text({pcb_line("BIG.ZIP", 351000, "Big"), pcb_line("BIGGER.ZIP", 351000, "Bigger"),
                    pcb_line("SMALL.ZIP", 10, "Small")});
    TerminalSession t(LISTMULE_PATH, with(list, nullptr));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    const struct {
        std::vector<VTermKey> marks;
        const char *bytes, *count, *at_1200, *at_19200;
    } cases[] = {
        {{}, "0", "0", "    1200 Baud: 0 minutes, 0 seconds", "   19200 Baud: 0 minutes, 0 seconds"},
        {{VTERM_KEY_INS, VTERM_KEY_DOWN, VTERM_KEY_INS},
         "702000",
         "2",
         "    1200 Baud: 100 minutes, 0 seconds",
         "   19200 Baud: 11 minutes, 8 seconds"},
    };
    for (const auto& c : cases) {
        keys(t, c.marks);
        keys(t, {F2});
        EXPECT_TRUE(t.row_contains(10, "STATISTICS")) << t.dump();
        EXPECT_EQ(statistics_row(t, 12), "Statistics for Selected files:");
        EXPECT_EQ(statistics_row(t, 13), std::string("Total bytes selected: ") + c.bytes);
        EXPECT_EQ(statistics_row(t, 14), std::string("Total number of files selected: ") + c.count);
        EXPECT_EQ(statistics_row(t, 16), "Approx. Download time (using YModem):");
        EXPECT_EQ(statistics_row(t, 17), c.at_1200);
        EXPECT_EQ(statistics_row(t, 20), c.at_19200);
        keys(t, {VTERM_KEY_ESCAPE});  // any key, ESC too, only closes the window
        EXPECT_TRUE(t.running());
        EXPECT_EQ(t.row_text(10).find("STATISTICS"), std::string::npos) << t.dump();
        EXPECT_EQ(t.row_text(2), " " + pcb_line("SMALL.ZIP", 10, "Small"));
    }
    EXPECT_EQ(t.bell_count(), 0);
}

TEST(ListmuleFinish, SearchesBothWays) {
    std::string list;
    for (int n = 1; n <= 200; ++n) {
        char name[16], description[32];
        std::snprintf(name, sizeof name, "ARC%03d.ARC", n);
        std::snprintf(description, sizeof description, "Archive %d%s", n,
                      n == 7     ? " in Zip form"
                      : n == 150 ? " also zipped"
                                 : "");
        list += pcb_line(name, n * 10, description) + "\r\n";
    }
    TerminalSession t(LISTMULE_PATH, with(list, nullptr));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    const std::string first_page_row0 = t.row_text(0);

    search(t, F3, "arc");  // from the first line: nowhere to go
    EXPECT_EQ(t.row_text(0), first_page_row0);
    EXPECT_EQ(t.cursor_row(), 0);
    EXPECT_FALSE(t.row_contains(10, "SEARCH")) << t.dump();

    t.send_key(F4);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    EXPECT_TRUE(t.row_contains(10, "FORWARD SEARCH")) << t.dump();
    EXPECT_TRUE(t.row_contains(11, "Please Enter Text to Search For: ARC"))
        << "the last text, for the next search";
    t.send_text("zip");
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    EXPECT_TRUE(t.row_contains(11, "Please Enter Text to Search For: ZIP")) << t.dump();
    t.send_key(VTERM_KEY_ENTER);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    EXPECT_EQ(t.cursor_row(), 6);
    EXPECT_TRUE(t.row_contains(6, "ARC007.ARC")) << t.dump();
    EXPECT_EQ(pc_attribute_of(t.cell(6, 1)), HIGHLIGHT);

    search(t, F4, "");  // Enter keeps ZIP
    EXPECT_EQ(t.cursor_row(), 23);
    EXPECT_TRUE(t.row_contains(23, "ARC150.ARC  ")) << t.dump();
    EXPECT_TRUE(t.row_contains(0, "ARC127.ARC  ")) << t.dump();
    EXPECT_TRUE(t.row_contains(24, "LISTMULE  Version 4.0"));

    search(t, F3, "");
    EXPECT_EQ(t.cursor_row(), 0);
    EXPECT_TRUE(t.row_contains(0, "ARC007.ARC")) << t.dump();
    EXPECT_TRUE(t.row_contains(23, "ARC030.ARC")) << t.dump();
    EXPECT_EQ(t.bell_count(), 0);
}

TEST(ListmuleFinish, CapturedListBrowsedSearchedMarkedAndWritten) {
    std::ifstream in(TEST_DATA_DIR "/wc-cpm-DIR226", std::ios::binary);
    ASSERT_TRUE(in) << "the corpus list";
    std::ostringstream content;
    content << in.rdbuf();
    std::vector<std::string> lines(1);
    for (char c : content.str()) {
        if (c == '\n')
            lines.emplace_back();
        else if (c != '\r')
            lines.back() += c;
    }
    auto index_of = [&](const std::string& start) {
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].compare(0, start.size(), start) == 0) return i;
        }
        return lines.size();
    };
    const size_t crr = index_of("CRR0150A.ZIP"), myz = index_of("MYZ80111.ZIP");
    ASSERT_LT(myz, lines.size());

    TerminalSession t(LISTMULE_PATH, with(content.str(), nullptr));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    keys(t, {VTERM_KEY_PAGEDOWN, VTERM_KEY_PAGEDOWN});
    search(t, F4, "zip");
    EXPECT_EQ(t.cursor_row(), 23);
    EXPECT_TRUE(t.row_contains(23, lines[crr])) << t.dump();
    keys(t, {VTERM_KEY_INS});
    search(t, F4, "");
    EXPECT_TRUE(t.row_contains(23, lines[myz])) << t.dump();
    keys(t, {VTERM_KEY_INS, VTERM_KEY_PAGEUP});
    finish(t, ACCEPT_FORM);
    EXPECT_EQ(t.exit_status(), 0);
    EXPECT_EQ(t.read_file("listmule.scr"),
              dos(HEADER + download_block("CRR0150A.ZIP", 1, 'O', "\\DOWNLOAD", false) +
                  download_block("MYZ80111.ZIP", 2, 'O', "\\DOWNLOAD", false) + CLOSING));
    std::string listed;
    for (size_t marked : {crr, myz}) {
        listed += lines[marked] + "\r\n";
        for (size_t i = marked + 1; i < lines.size(); ++i) {
            const size_t bar = lines[i].find_first_not_of(' ');
            if (bar != std::string::npos && lines[i][bar] != '|') break;
            listed += lines[i] + "\r\n";
        }
    }
    EXPECT_GT(listed.size(), lines[crr].size() + lines[myz].size() + 4) << "with continuation lines";
    EXPECT_EQ(t.read_file("listmule.lst"), listed);
}

TEST(ListmuleFinish, UnsafeNamesGetNoBlock) {
    const std::string list =
        lines_text({pcb_line("..\\EVIL.ZIP", 100, "Up and out"), pcb_line("\"Q\".ZIP", 100, "Quote"),
                    pcb_line("GOOD.ZIP", 100, "Fine")});
    TerminalSession t(LISTMULE_PATH, with(list, nullptr));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    keys(t, {VTERM_KEY_INS, VTERM_KEY_DOWN, VTERM_KEY_INS, VTERM_KEY_DOWN, VTERM_KEY_INS});
    finish(t, ACCEPT_FORM);
    EXPECT_EQ(t.exit_status(), 0);
    EXPECT_EQ(t.read_file("listmule.scr"),
              dos(HEADER + download_block("GOOD.ZIP", 1, 'O', "\\DOWNLOAD", false) + CLOSING));
    EXPECT_NE(t.output().find("Skipped 2 marked lines with a file name that a script line cannot hold "
                              "(lines 1, 2)"),
              std::string::npos)
        << t.output();
}

TEST(ListmuleFinish, AutomaticStartFromTheCommandLine) {
    Settings settings;
    settings.start_mode = "A";
    TerminalSession t(LISTMULE_PATH, with(lines_text({pcb_line("ONE.ZIP", 100, "First")}), &settings,
                                          {"--at", "22:15:00", "--dial", "3"}));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    keys(t, {VTERM_KEY_INS});
    finish(t, ACCEPT_FORM);
    EXPECT_EQ(t.exit_status(), 0);
    EXPECT_EQ(t.read_file("LISTMULE.SCR"),
              dos(HEADER + "\n\nWAITUNTIL 22:15:00\nDIAL \"3\"\nSCRIPT QM_PCB.SCR" +
                  download_block("ONE.ZIP", 1, 'O', "\\DOWNLOAD", false) + CLOSING));
}

TEST(ListmuleFinish, MalformedStartTimeIsRefusedBeforeTheScreenStarts) {
    TerminalSession t(LISTMULE_PATH,
                      with(lines_text({pcb_line("ONE.ZIP", 100, "First")}), nullptr, {"--at", "7:30"}));
    ASSERT_TRUE(t.wait_exit()) << t.failure();
    EXPECT_EQ(t.exit_status(), 2);
    EXPECT_TRUE(t.row_contains(0, "listmule: invalid start time: 7:30")) << t.dump();
    EXPECT_EQ(t.output().find('\x1b'), std::string::npos) << "escape sequences sent";
    EXPECT_EQ(t.terminal_left_changed(), "");
    EXPECT_EQ(t.files_in_working_dir(), std::vector<std::string>{"list.lst"});
}

// The board echoes what it is sent: no echo may set off a trap or pass for
// a prompt, and no name may be opened by DOS as a device.
TEST(ListmuleFinish, UploadsThatTheBoardsEchoOrDosWouldTurnAside) {
    Settings settings;
    settings.direction = "U";
    const std::string list =
        lines_text({pcb_line("CHECK.ZIP", 100, "Checks whether a file EXISTS or has Duplicates"),
                    pcb_line("EXISTS.ZIP", 200, "Exists"), pcb_line("DESCRIPTION.TXT", 300, "Text"),
                    pcb_line("NUL.ZIP", 400, "Nothing"), "                 | more"});
    TerminalSession t(LISTMULE_PATH, with(list, &settings, {"--verbose"}));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    std::vector<VTermKey> marks;
    for (int line = 0; line < 5; ++line) marks = marks + std::vector<VTermKey>{VTERM_KEY_INS, VTERM_KEY_DOWN};
    keys(t, marks);
    finish(t, ACCEPT_FORM);
    EXPECT_EQ(t.exit_status(), 0);
    const std::string exists_block =
        "\n\n; *** Code for Uploading EXISTS.ZIP ***\nWHEN\nTIMEOUT 10 SYNC2\nSYNC2:\nSEND \"^M\"\nWAITFOR "
        "\"Command\"\n"
        "\nTIMEOUT 25 NEXT2\nWHEN \"duplicates\" NEXT2\nWHEN \"Keep upload inside\" \"Y^M\"\nSEND \"U "
        "EXISTS.ZIP O^M\""
        "\nWAITFOR \"description\"\nWHEN\nWHEN \"Keep upload inside\" \"Y^M\"\nSEND \"Exists^M\""
        "\nWAITFOR \"Aborts Transfer\"\nUPLOAD O \\UPLOAD\\EXISTS.ZIP\n\nNEXT2:\n";
    EXPECT_EQ(t.read_file("LISTMULE.SCR"),
              dos(HEADER +
                  upload_block("CHECK.ZIP", 1, 'O', "\\UPLOAD", false,
                               "Checks whether a file EXISTS or has Duplicates") +
                  exists_block + CLOSING));
    EXPECT_NE(
        t.output().find("Skipped file name: DESCRIPTION.TXT (its echo would look like \"description\")"),
        std::string::npos);
    EXPECT_NE(t.output().find("Skipped file name: NUL.ZIP (a device in DOS, not a file)"), std::string::npos);
    EXPECT_NE(t.output().find("Skipped marked line without a file name (line 5)"), std::string::npos);
}

// A settings file made by other means: the form will not end with a
// directory of two words, and the marks wait while it is mended.
TEST(ListmuleFinish, FormRefusesADirectoryThatCannotStandInTheScript) {
    Settings settings;
    settings.download_dir = "\\MY DL";
    TerminalSession t(LISTMULE_PATH, with(lines_text({pcb_line("ONE.ZIP", 100, "First")}), &settings));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    keys(t, {VTERM_KEY_INS});
    keys(t, ACCEPT_FORM);
    ASSERT_TRUE(t.running()) << t.dump();
    EXPECT_TRUE(
        t.row_contains(23, "Directory: no blanks, controls, \" ; , ^ or bytes over 127; no ' or $ first"))
        << t.dump();
    EXPECT_EQ(t.cursor_row(), 12);
    EXPECT_EQ(t.bell_count(), 1);
    t.send_text("\\MYDL");
    keys(t, {VTERM_KEY_DEL});
    finish(t, times(VTERM_KEY_ENTER, 6));
    EXPECT_EQ(t.exit_status(), 0);
    EXPECT_EQ(t.read_file("LISTMULE.SCR"),
              dos(HEADER + download_block("ONE.ZIP", 1, 'O', "\\MYDL", false) + CLOSING));
}

// The three ways a search can go besides a match: ESC in the prompt, no line
// holding the text, and a new text typed over the last one.
TEST(ListmuleFinish, SearchCancelledNotFoundAndTypedOver) {
    std::vector<std::string> lines;
    for (int n = 1; n <= 60; ++n)
        lines.push_back(pcb_line(("F" + std::to_string(n) + ".ARJ").c_str(), n, "x"));
    lines[9] = pcb_line("CATALOG.TXT", 10, "The CATALOGUE of the board");
    lines[39] = pcb_line("ARCHIVE.ARJ", 40, "Another zip in an arj");
    TerminalSession t(LISTMULE_PATH, with(lines_text(lines), nullptr));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    const std::string status = " LISTMULE  Version 4.0  (press <F1> for help";

    search(t, F4, "catalogue");
    ASSERT_EQ(t.cursor_row(), 9) << t.dump();
    search(t, F4, "zip");  // replaces CATALOGUE whole
    EXPECT_EQ(t.cursor_row(), 23) << "on ARCHIVE\n" << t.dump();
    EXPECT_TRUE(t.row_contains(23, "Another zip")) << t.dump();
    EXPECT_EQ(t.row_text(24), status);

    std::vector<std::string> page;
    for (int row = 0; row < 24; ++row) page.push_back(t.row_text(row));
    search(t, F4, "nowhere");
    EXPECT_EQ(t.row_text(24), " Not found: NOWHERE");
    EXPECT_EQ(pc_attribute_of(t.cell(24, 1)), 0x4F);
    for (int row = 0; row < 24; ++row) EXPECT_EQ(t.row_text(row), page[size_t(row)]) << "row " << row;
    EXPECT_EQ(t.cursor_row(), 23) << "the highlight stays";
    EXPECT_TRUE(t.row_contains(23, "Another zip"));
    keys(t, {VTERM_KEY_UP});
    EXPECT_EQ(t.row_text(24), status) << "until the next key";
    EXPECT_EQ(t.cursor_row(), 22);

    t.send_key(F3);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    ASSERT_TRUE(t.row_contains(11, "NOWHERE")) << "the last text offered\n" << t.dump();
    t.send_text("f1.");
    keys(t, {VTERM_KEY_ESCAPE});
    EXPECT_EQ(t.cursor_row(), 22) << "ESC searched nothing\n" << t.dump();
    EXPECT_EQ(t.row_text(24), status);
    EXPECT_EQ(t.bell_count(), 0);
    t.send_key(F3);
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    EXPECT_TRUE(t.row_contains(11, "NOWHERE")) << "and kept the last text\n" << t.dump();
}

// In the settings form the first character typed replaces a field's text.
TEST(ListmuleFinish, TypingReplacesAFieldsTextInTheForm) {
    Settings settings;
    TerminalSession t(LISTMULE_PATH, with(lines_text({pcb_line("ONE.ZIP", 100, "First")}), &settings));
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    keys(t, {VTERM_KEY_INS, VTERM_KEY_ENTER, VTERM_KEY_ENTER});
    t.send_text("new.scr");
    ASSERT_TRUE(t.wait_idle()) << t.failure();
    EXPECT_TRUE(t.row_contains(4, "Name of file to store script in ? NEW.SCR" + std::string(32, ' ')))
        << t.dump();
    finish(t, times(VTERM_KEY_ENTER, 3) + std::vector<VTermKey>{VTERM_KEY_DOWN} + times(VTERM_KEY_ENTER, 6));
    EXPECT_EQ(t.exit_status(), 0) << t.output();
    EXPECT_NE(t.read_file("NEW.SCR").find("SEND \"D ONE.ZIP O^M\""), std::string::npos)
        << t.files_in_working_dir().size();
    EXPECT_FALSE(t.file_exists("LISTMULE.SCR"));
}

}  // namespace
