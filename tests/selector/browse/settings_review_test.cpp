// ENTER on the browse screen: the settings form over the Settings record,
// then either nothing (ESC) or the script and the list file from the values
// as edited; the settings file stays as it was.
#include <dirent.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

#include "tests/selector/listmule_run_fixture.h"

namespace {

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
std::vector<int> typed(const std::string& text) { return std::vector<int>(text.begin(), text.end()); }
std::vector<int> times(int key, int count) { return std::vector<int>(count, key); }

std::string file_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void set_name(char (&field)[NAME_SIZE], const char* name) {
    std::memset(field, 0, NAME_SIZE);
    std::strcpy(field, name);
}

class Review : public ListMuleRun {
protected:
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        DIR* dir = opendir(dir_.c_str());
        while (dirent* entry = readdir(dir)) {
            if (entry->d_name[0] != '.') names.push_back(entry->d_name);
        }
        closedir(dir);
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string in_dir(const std::string& name) const { return file_text(dir_ + "/" + name); }

    // For one more run in the same test: a fresh screen and library, and
    // the last run's list let go.
    void start_again() {
        discard_line_list();
        memory_screen_reset();
        reset_window_library();
        reset_forms_library();
    }

    // Three files, the first and the third marked with INS.
    std::vector<int> mark_first_and_third() { return {KC_INS, KC_DOWN, KC_DOWN, KC_INS}; }
    std::string three_files() { return write_list({numbered_line(1), numbered_line(2), numbered_line(3)}); }

    int run_with(const std::vector<std::string>& extra, const std::string& path,
                 const std::vector<int>& keys) {
        for (int key : keys) memory_feed_key(key);
        std::vector<std::string> args = {"listmule", path};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        testing::internal::CaptureStdout();
        const int status = listmule_run(static_cast<int>(args.size()), argv.data());
        std::fflush(stdout);
        out_ = testing::internal::GetCapturedStdout();
        expect_scripts_keep_rules();
        return status;
    }
};

struct FormCase {
    const char* name;
    std::vector<int> form_keys;  // after the marks and ENTER
    const char* script_file;
    std::vector<std::string> in_script;
    std::vector<std::string> not_in_script;
    bool list_file;
    const char* summary;  // the line left on the cleared screen
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

class FormEnds : public Review, public ::testing::WithParamInterface<FormCase> {};

TEST_P(FormEnds, WritesTheScriptFromTheValuesAsEdited) {
    const FormCase& c = GetParam();
    ASSERT_EQ(run(three_files(), mark_first_and_third() + std::vector<int>{KC_ENTER} + c.form_keys), 0)
        << out_;
    std::vector<std::string> expected_files = {"files.lst", c.script_file};
    if (c.list_file) expected_files.push_back("listmule.lst");
    std::sort(expected_files.begin(), expected_files.end());
    EXPECT_EQ(files(), expected_files);
    const std::string script = in_dir(c.script_file);
    for (const std::string& text : c.in_script)
        EXPECT_NE(script.find(text), std::string::npos) << text << "\n" << script;
    for (const std::string& text : c.not_in_script) EXPECT_EQ(script.find(text), std::string::npos) << text;
    if (c.list_file) {
        EXPECT_EQ(in_dir("listmule.lst"), numbered_line(1) + "\r\n" + numbered_line(3) + "\r\n");
    }
    EXPECT_EQ(out_.find("Error"), std::string::npos) << out_;
    const std::string summary = c.summary;
    ASSERT_GE(out_.size(), summary.size() + 1);
    EXPECT_EQ(out_.substr(out_.size() - summary.size() - 1), summary + "\n");
    for (int row = 0; row < 25; ++row) {
        for (int col = 0; col < 80; ++col) {
            const char shown = row == 0 && col < int(summary.size()) ? summary[col] : ' ';
            ASSERT_EQ(memory_char_at(row, col), shown) << "cleared at the end but for the summary";
        }
    }
}

const char* const DEFAULT_SUMMARY =
    "Wrote 2 download blocks into listmule.scr and appended 2 lines to listmule.lst.";

const std::vector<std::string> DEFAULT_BLOCKS = {
    "\r\n;***** QModem Script file produced by LISTMULE\r\n\r\n; ***Code for Downloading F0001.ZIP ***",
    "SEND \"D F0001.ZIP O^M\"\r\nWAITFOR \"Aborts Transfer\"\r\nDOWNLOAD O "
    "\\DOWNLOAD\\F0001.ZIP\r\n\r\nNEXT1:",
    "SEND \"D F0003.ZIP O^M\"\r\nWAITFOR \"Aborts Transfer\"\r\nDOWNLOAD O "
    "\\DOWNLOAD\\F0003.ZIP\r\n\r\nNEXT2:",
    "\r\n\r\nSEND \"^M\"\r\nBEEP 400",
};

INSTANTIATE_TEST_SUITE_P(
    Keys, FormEnds,
    ::testing::Values(
        FormCase{"CtrlEnterAcceptsTheDefaults",
                 {KC_CTRL_ENTER},
                 "listmule.scr",
                 DEFAULT_BLOCKS,
                 {"F0002", "DIAL", "UPLOAD"},
                 true,
                 DEFAULT_SUMMARY},
        // The popup opens on the stored protocol, so Enter there keeps it.
        FormCase{"EnterThroughEveryField",
                 times(KC_ENTER, 11),
                 "listmule.scr",
                 DEFAULT_BLOCKS,
                 {"F0002"},
                 true,
                 DEFAULT_SUMMARY},
        FormCase{
            "DirectionU",
            typed("U") + std::vector<int>{KC_CTRL_ENTER},
            "listmule.scr",
            {"; *** Code for Uploading F0001.ZIP ***", "SEND \"U F0001.ZIP O^M\"", "SEND \"File number 1^M\"",
             "UPLOAD O \\UPLOAD\\F0001.ZIP\r\n", "UPLOAD O \\UPLOAD\\F0003.ZIP\r\n"},
            {"Downloading"},
            true,
            "Wrote 2 upload blocks into listmule.scr and appended 2 lines to listmule.lst."},
        FormCase{"OtherScriptName",
                 std::vector<int>{KC_ENTER} + typed("other.scr") + times(KC_DEL, 3) +
                     std::vector<int>{KC_CTRL_ENTER},
                 "OTHER.SCR",
                 DEFAULT_BLOCKS,
                 {},
                 true,
                 "Wrote 2 download blocks into OTHER.SCR and appended 2 lines to listmule.lst."},
        FormCase{"ProtocolPickedInThePopup",
                 times(KC_ENTER, 4) + times(KC_PGDN, 4) + std::vector<int>{KC_ENTER, KC_CTRL_ENTER},
                 "listmule.scr",
                 {"SEND \"D F0001.ZIP Z^M\"", "DOWNLOAD Z \\DOWNLOAD\\F0001.ZIP"},
                 {" O^M"},
                 true,
                 DEFAULT_SUMMARY},
        FormCase{"NoListFile",
                 std::vector<int>{KC_ENTER, KC_ENTER} + typed("n") + std::vector<int>{KC_CTRL_ENTER},
                 "listmule.scr",
                 DEFAULT_BLOCKS,
                 {},
                 false,
                 "Wrote 2 download blocks into listmule.scr."},
        FormCase{"AutomaticStartWithoutOptions",
                 times(KC_ENTER, 4) + std::vector<int>{KC_DOWN, KC_ENTER, KC_ENTER} + typed("a") +
                     std::vector<int>{KC_CTRL_ENTER},
                 "listmule.scr",
                 {"LISTMULE\r\nSCRIPT QM_PCB.SCR\r\n\r\n; ***Code"},
                 {"WAITUNTIL", "DIAL"},
                 true,
                 DEFAULT_SUMMARY}),
    [](const ::testing::TestParamInfo<FormCase>& param_info) { return std::string(param_info.param.name); });

// The names come from a settings file in the current directory, which an
// unpacked archive could have put there: the summary shows their control
// bytes instead of sending them to the terminal.
TEST_F(Review, SummaryShowsTheNamesControlBytesEscaped) {
    SettingsRecord record = listmule_defaults;
    set_name(record.script_name, "x\x1b]0;t\x07.scr");
    set_name(record.list_name, "l\r\nFAKE.lst");
    ASSERT_EQ(write_settings(record, "LISTMULE.CNF"), 0);
    ASSERT_EQ(run(three_files(), {KC_INS, KC_ENTER, KC_CTRL_ENTER}), 0) << out_;
    EXPECT_EQ(out_.substr(out_.rfind("Wrote")),
              "Wrote 1 download block into x\\x1B]0;t\\x07.scr and appended 1 line to "
              "l\\x0D\\x0AFAKE.lst.\n");
    EXPECT_EQ(in_dir("x\x1b]0;t\x07.scr").substr(0, 4), "\r\n;*");
}

TEST_F(Review, EscInTheFormWritesNothingAndEndsWithStatusZero) {
    ASSERT_EQ(run(three_files(), {KC_INS, KC_ENTER, 'U', KC_ESC}), 0);
    EXPECT_EQ(files(), std::vector<std::string>{"files.lst"});
    EXPECT_EQ(out_.find("Error"), std::string::npos);
    EXPECT_EQ(open_count, 0);
    for (int row = 0; row < 25; ++row) {
        for (int col = 0; col < 80; ++col) ASSERT_EQ(memory_char_at(row, col), ' ') << "cleared at the end";
    }
    EXPECT_EQ(memory_cursor_row(), 0);
}

// The form window's interior starts at screen row 1, column 1.
std::string form_text(const Snapshot& s, int row, int col, size_t length) {
    return std::string(s.chars.begin() + (row + 1) * 80 + col + 1,
                       s.chars.begin() + (row + 1) * 80 + col + 1 + length);
}

TEST_F(Review, FormShowsTheDefaultsWithoutASettingsFile) {
    ASSERT_EQ(run(three_files(), {KC_ENTER, 'y', KC_ESC}), 0);  // 'y': a script without transfers
    const Snapshot& form = snapshots()[2];
    EXPECT_EQ(form.text(0, 29).substr(0, 21), "LISTMULE  Version 4.0");
    const struct {
        int row, col;
        std::string label, value;
    } fields[] = {
        {1, 43, "Generate <U>pload or <D>ownload script ? ", "D"},
        {3, 36, "Name of file to store script in ? ", "listmule.scr" + std::string(27, ' ')},
        {5, 46, "Generate a list file of programs selected ? ", "Y"},
        {7, 34, "Name of list file (see above) ? ", "listmule.lst" + std::string(27, ' ')},
        {9, 22, "Transfer protocol ? ", "O"},
        {11, 23, "Download Directory ? ", "\\DOWNLOAD" + std::string(30, ' ')},
        {13, 21, "Upload Directory ? ", "\\UPLOAD" + std::string(32, ' ')},
        {15, 49, "Execute Script <A>utomatically or <M>anually ? ", "M"},
        {17, 49, "Perform a Status <L>ine or <W>indow transfer ? ", "W"},
        {19, 37, "Automatic LOGOFF upon completion ? ", "N"},
        {21, 45, "Are you using a version of PCBoard <14.0 ? ", "N"},
    };
    for (const auto& f : fields) {
        EXPECT_EQ(form_text(form, f.row, 2, f.label.size()), f.label);
        EXPECT_EQ(form_text(form, f.row, f.col, f.value.size()), f.value) << f.label;
    }
    EXPECT_EQ(form.cursor_row, 2);
    EXPECT_EQ(form.cursor_col, 44);
}

TEST_F(Review, EditsAreForThisRunOnlyAndTheSettingsFileStaysAsItWas) {
    SettingsRecord record = listmule_defaults;
    set_name(record.script_name, "MY.SCR");  // unpadded: a six-wide field
    std::strcpy(record.protocol, "Z");
    ASSERT_EQ(write_settings(record, "LISTMULE.CNF"), 0);
    const std::string stored = in_dir("LISTMULE.CNF");

    // Typing past the end of the six-wide name field is refused.
    const std::vector<int> keys =
        std::vector<int>{KC_INS, KC_ENTER, KC_ENTER} + typed("ab.scrxy") + std::vector<int>{KC_CTRL_ENTER};
    ASSERT_EQ(run(three_files(), keys), 0) << out_;
    const Snapshot& form = snapshots()[2];
    EXPECT_EQ(form_text(form, 3, 36, 7), "MY.SCR ");
    EXPECT_EQ(form_text(form, 9, 22, 1), "Z");
    EXPECT_EQ(snapshots().back().bells, 2);
    EXPECT_EQ(files(), (std::vector<std::string>{"AB.SCR", "LISTMULE.CNF", "files.lst", "listmule.lst"}));
    EXPECT_NE(in_dir("AB.SCR").find("SEND \"D F0001.ZIP Z^M\""), std::string::npos);
    EXPECT_EQ(in_dir("LISTMULE.CNF"), stored);
}

TEST_F(Review, ListFileGetsEachRunsLinesAppended) {
    ASSERT_EQ(run(three_files(), {KC_INS, KC_ENTER, KC_CTRL_ENTER}), 0);
    start_again();
    ASSERT_EQ(run(three_files(), {KC_DOWN, KC_DOWN, KC_INS, KC_ENTER, KC_CTRL_ENTER}), 0);
    EXPECT_EQ(in_dir("listmule.lst"), numbered_line(1) + "\r\n" + numbered_line(3) + "\r\n");
    EXPECT_NE(in_dir("listmule.scr").find("F0003"), std::string::npos);
    EXPECT_EQ(in_dir("listmule.scr").find("F0001"), std::string::npos) << "the script is replaced";
}

TEST_F(Review, ScriptThatCannotBeCreatedEndsWithStatusMinusOne) {
    ASSERT_EQ(mkdir((dir_ + "/listmule.scr").c_str(), 0755), 0);
    ASSERT_EQ(run(three_files(), {KC_INS, KC_ENTER, KC_CTRL_ENTER}), -1);
    EXPECT_NE(out_.find("Error opening: listmule.scr"), std::string::npos) << out_;
    EXPECT_EQ(files(), (std::vector<std::string>{"files.lst", "listmule.scr"}));
    EXPECT_EQ(open_count, 0);
}

// A settings file made by other means, with values that cannot go into a
// script line: the form says so and takes the user back to the field, and
// the marks and the other edits stay.
TEST_F(Review, FormRefusesValuesThatCannotStandInTheScript) {
    SettingsRecord record = listmule_defaults;
    std::strcpy(record.protocol, "^");
    set_name(record.download_dir, "\\MY DL");
    ASSERT_EQ(write_settings(record, "LISTMULE.CNF"), 0);
    const std::vector<int> keys = mark_first_and_third() + std::vector<int>{KC_ENTER, KC_CTRL_ENTER} +
                                  times(KC_PGDN, 8) + std::vector<int>{KC_ENTER, KC_CTRL_ENTER} +
                                  typed("\\MYDL") + std::vector<int>{KC_DEL, KC_CTRL_ENTER};
    ASSERT_EQ(run(three_files(), keys), 0) << out_;
    const std::string protocol_message = "Protocol: one letter or digit, from the list";
    const std::string directory_message =
        "Directory: no blanks, controls, \" ; , ^ or bytes over 127; no ' or $ first";
    EXPECT_EQ(form_text(snapshots()[6], 22, 2, protocol_message.size()), protocol_message);
    EXPECT_EQ(snapshots()[6].bells, snapshots()[5].bells + 1);
    EXPECT_EQ(form_text(snapshots()[16], 22, 2, directory_message.size()), directory_message);
    EXPECT_EQ(snapshots()[16].cursor_row, 12);
    EXPECT_EQ(snapshots()[16].cursor_col, 24) << "on the download directory";
    const std::string script = in_dir("listmule.scr");
    EXPECT_NE(script.find("SEND \"D F0001.ZIP Z^M\""), std::string::npos) << script;
    EXPECT_NE(script.find("DOWNLOAD Z \\MYDL\\F0003.ZIP\r\n"), std::string::npos) << script;
    EXPECT_EQ(files(),
              (std::vector<std::string>{"LISTMULE.CNF", "files.lst", "listmule.lst", "listmule.scr"}));
}

// A download writes no upload directory into the script, so a blank in that
// one stops only a run that picks the upload.
TEST_F(Review, FormChecksOnlyTheDirectoryOfTheDirectionChosen) {
    SettingsRecord record = listmule_defaults;
    set_name(record.upload_dir, "\\MY UP");
    ASSERT_EQ(write_settings(record, "LISTMULE.CNF"), 0);
    ASSERT_EQ(run(three_files(), {KC_INS, KC_ENTER, KC_CTRL_ENTER}), 0) << out_;
    EXPECT_NE(in_dir("listmule.scr").find("DOWNLOAD O \\DOWNLOAD\\F0001.ZIP"), std::string::npos);

    start_again();
    ASSERT_EQ(run(three_files(), {KC_INS, KC_ENTER, 'U', KC_CTRL_ENTER, KC_ESC}), 0) << out_;
    const Snapshot& refused = last();  // as the ESC after Ctrl-Enter is read
    EXPECT_EQ(form_text(refused, 22, 2, 10), "Directory:");
    EXPECT_EQ(refused.cursor_row, 14);
    EXPECT_EQ(refused.cursor_col, 22) << "on the upload directory";
}

TEST_F(Review, EscStillLeavesARefusingForm) {
    SettingsRecord record = listmule_defaults;
    std::strcpy(record.direction, "U");
    set_name(record.upload_dir, "\\UP;LOAD");
    ASSERT_EQ(write_settings(record, "LISTMULE.CNF"), 0);
    ASSERT_EQ(run(three_files(), {KC_INS, KC_ENTER, KC_CTRL_ENTER, KC_ESC}), 0);
    EXPECT_EQ(files(), (std::vector<std::string>{"LISTMULE.CNF", "files.lst"}));
    EXPECT_EQ(out_.find("Error"), std::string::npos) << out_;
}

SettingsRecord automatic_start() {
    SettingsRecord record = listmule_defaults;
    std::strcpy(record.start_mode, "A");
    return record;
}

TEST_F(Review, DialEntryAndStartTimeComeFromTheCommandLine) {
    const struct {
        std::vector<std::string> args;
        std::string block;
    } cases[] = {
        {{}, "LISTMULE\r\nSCRIPT QM_PCB.SCR\r\n\r\n"},
        {{"--dial", "12", "--at", "21:30:05"},
         "LISTMULE\r\n\r\nWAITUNTIL 21:30:05\r\nDIAL \"12\"\r\nSCRIPT QM_PCB.SCR\r\n\r\n"},
        {{"--at", "23:59:59", "--dial", "The Board $1"},
         "LISTMULE\r\n\r\nWAITUNTIL 23:59:59\r\nDIAL \"The Board $$1\"\r\nSCRIPT QM_PCB.SCR\r\n\r\n"},
        {{"--at", "00:00:00", "--dial", "7"}, "LISTMULE\r\nDIAL \"7\"\r\nSCRIPT QM_PCB.SCR\r\n\r\n"},
        {{"--at", "08:00:00", "--at", "09:15:00"},
         "LISTMULE\r\n\r\nWAITUNTIL 09:15:00\r\nSCRIPT QM_PCB.SCR\r\n"},
    };
    ASSERT_EQ(write_settings(automatic_start(), "LISTMULE.CNF"), 0);
    const std::string list = three_files();
    for (const auto& c : cases) {
        start_again();
        ASSERT_EQ(run_with(c.args, list, {KC_INS, KC_ENTER, KC_CTRL_ENTER}), 0) << out_;
        const std::string script = in_dir("listmule.scr");
        EXPECT_NE(script.find(c.block), std::string::npos) << script;
        EXPECT_EQ(script.find("WAITUNTIL"), script.rfind("WAITUNTIL"));
        // Said on the plain console when the script has no DIAL line.
        const bool dials = script.find("DIAL") != std::string::npos;
        EXPECT_EQ(out_.find("The script will not dial: run LISTMULE with --dial ENTRY") != std::string::npos,
                  !dials)
            << out_;
    }
}

TEST_F(Review, ManualStartIgnoresTheDialEntry) {
    ASSERT_EQ(
        run_with({"--dial", "12", "--at", "21:30:05"}, three_files(), {KC_INS, KC_ENTER, KC_CTRL_ENTER}), 0);
    const std::string script = in_dir("listmule.scr");
    EXPECT_EQ(script.find("DIAL"), std::string::npos);
    EXPECT_EQ(script.find("WAITUNTIL"), std::string::npos);
}

TEST_F(Review, MalformedArgumentsAreRefusedBeforeTheScreenStarts) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--at", "24:00:00"}, "listmule: invalid start time: 24:00:00 (give HH:MM:SS"},
        {{"--at", "12:60:00"}, "listmule: invalid start time: 12:60:00 ("},
        {{"--at", "12:00:60"}, "listmule: invalid start time: 12:00:60 ("},
        {{"--at", "9:00:00"}, "listmule: invalid start time: 9:00:00 ("},
        {{"--at", "12:00"}, "listmule: invalid start time: 12:00 ("},
        {{"--at", "12-00-00"}, "listmule: invalid start time: 12-00-00 ("},
        {{"--at", "12:00:00 "}, "listmule: invalid start time: 12:00:00  ("},
        {{"--at", ""}, "listmule: invalid start time:  ("},
        {{"--dial", "7", "--at"}, "listmule: --at needs a value: --at HH:MM:SS\n"},
        {{"--dial"}, "listmule: --dial needs a value: --dial ENTRY\n"},
        {{"--dial", "a\"b"}, "listmule: invalid dial entry"},
        {{"--dial", "a\nSEND \"x"}, "listmule: invalid dial entry"},
        {{"--dial", "7^M"}, "listmule: invalid dial entry"},
        {{"--dial", "7\xff"}, "listmule: invalid dial entry"},
        {{"--dial", "7\x7f"}, "listmule: invalid dial entry"},
        {{"--dial", std::string(124, '7')},
         "listmule: invalid dial entry: at most 123 characters, no \", ^, control characters or byte 255\n"},
        {{"--dail", "3"}, "listmule: unknown option: --dail\n"},
    };
    const std::string list = three_files();
    for (const auto& c : cases) {
        memory_screen_reset();
        testing::internal::CaptureStderr();
        ASSERT_EQ(run_with(c.args, list, {KC_INS, KC_ENTER, KC_CTRL_ENTER}), 2) << c.message;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.find(c.message), 0u) << said;
        const std::string hint = "\nTry 'listmule --help' for more information.\n";
        EXPECT_EQ(said.substr(said.size() - hint.size()), hint);
        EXPECT_EQ(out_, "") << "not even the banner";
        EXPECT_EQ(open_count, 0);
        EXPECT_TRUE(snapshots().empty()) << "no key was read";
        EXPECT_EQ(files(), std::vector<std::string>{"files.lst"});
    }
}

}  // namespace
