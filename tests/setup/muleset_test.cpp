// MULESET run in-process on the in-memory screen with scripted keys: the
// form it shows, the settings file it writes and how it ends.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <string>
#include <vector>

#include "forms/forms.h"
#include "screen/memory/memory_device.h"
#include "screen/platform.h"
#include "screen/screen.h"
#include "settings_file_image.h"
#include "setup/setup.h"
#include "tests/support/fresh_library.h"
#include "tests/support/scratch_files.h"
#include "tests/support/test_name.h"

namespace {

// Offsets and sizes of the fields in the file.
struct Place {
    std::size_t offset, size;
};
constexpr Place DIRECTION{0, 2}, SCRIPT_NAME{2, 40}, LIST_NAME{44, 40}, PROTOCOL{86, 2}, UPLOAD_DIR{88, 40},
    DOWNLOAD_DIR{128, 40};

std::string field_of(const std::string& file, Place place) {
    return file.size() >= place.offset + place.size ? file.substr(place.offset, place.size) : "";
}

// Keys that blank a 39-wide field from its first position.
std::vector<int> blank_field() { return std::vector<int>(39, KC_DEL); }
std::vector<int> typed(const std::string& text) { return {text.begin(), text.end()}; }
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct ScreenAtKey {
    std::vector<uint8_t> chars, attrs;
    int16_t move_key, key_list_next, key_list_prev, pick_accept_ends_form;
    int16_t text_attr, inactive_field_attr;  // of the current window
    std::string text(int row, int col, std::size_t length) const {
        return std::string(chars.begin() + row * 80 + col, chars.begin() + row * 80 + col + length);
    }
};

class MulesetRun : public ::testing::Test {
protected:
    void SetUp() override {
        start_fresh_forms_library();
        screens().clear();
        key_filter = look_at_screen;
    }
    void TearDown() override {
        memory_clear_input();
        give_back_forms_library();
    }

    // Runs the program with the keys; then the input runs out, which reads
    // as ESC. Keeps the standard output in `out`.
    int run(const std::vector<int>& keys) {
        for (int key : keys) memory_feed_key(key);
        testing::internal::CaptureStdout();
        const int status = muleset_run();
        std::fflush(stdout);
        out = testing::internal::GetCapturedStdout();
        return status;
    }
    std::string settings_file() const { return read_file(here.dir() / "LISTMULE.CNF"); }

    static std::vector<ScreenAtKey>& screens() {
        static std::vector<ScreenAtKey> all;
        return all;
    }

    InScratchDir here;
    std::string out;

private:
    static int16_t look_at_screen(int16_t key) {
        const WindowRecord& w = window_table[current_window];
        ScreenAtKey s{{},
                      {},
                      move_key,
                      key_list_next,
                      key_list_prev,
                      pick_accept_ends_form,
                      w.text_attr,
                      w.inactive_field_attr};
        for (int row = 0; row < 25; ++row) {
            for (int col = 0; col < 80; ++col) {
                s.chars.push_back(memory_char_at(row, col));
                s.attrs.push_back(memory_attr_at(row, col));
            }
        }
        screens().push_back(s);
        return key;
    }
};

const std::string BANNER = std::string("MULESET  Version 1.8\nCompiled on ") + __DATE__ + ".\n\n";

TEST_F(MulesetRun, AcceptedUnchangedWritesTheDefaultsByteForByte) {
    EXPECT_EQ(0, run({KC_CTRL_ENTER}));
    EXPECT_EQ(DEFAULT_FILE, settings_file());
    EXPECT_EQ(BANNER + "LISTMULE.CNF updated!\n\n", out);
}

TEST_F(MulesetRun, EnterThroughEveryFieldAlsoAccepts) {
    EXPECT_EQ(0,
              run(std::vector<int>(4, KC_ENTER) + std::vector<int>{KC_DOWN} + std::vector<int>(6, KC_ENTER)));
    EXPECT_EQ(DEFAULT_FILE, settings_file()) << "Down leaves the popup without a pick";
}

TEST_F(MulesetRun, ShowsItsOwnFormInOneWindow) {
    write_file(here.dir() / "LISTMULE.CNF", std::string(174, 'Q'));
    run({KC_ESC});
    ASSERT_FALSE(screens().empty());
    const ScreenAtKey& s = screens().front();
    EXPECT_EQ("MULESET  Version 1.8", s.text(0, 30, 20)) << "title centred on the top border";
    EXPECT_EQ("Are you using a PCBoard version < 14.0 ? N", s.text(22, 3, 42));
    EXPECT_EQ("Name of file to store script in ? LISTMULE.SCR", s.text(4, 3, 46))
        << "the program's defaults, not the file's values";
    EXPECT_EQ("Transfer protocol ? O", s.text(10, 3, 21));
    ASSERT_NE(s.text_attr, s.inactive_field_attr);
    EXPECT_EQ(s.text_attr, s.attrs[10 * 80 + 23]) << "the code is printed over its field";
    EXPECT_EQ(s.inactive_field_attr, s.attrs[22 * 80 + 44]);
    EXPECT_EQ(KC_F2, s.move_key) << "F2 still moves the window";
    EXPECT_EQ(KC_PGDN, s.key_list_next);
    EXPECT_EQ(KC_PGUP, s.key_list_prev);
    EXPECT_EQ(1, s.pick_accept_ends_form);
}

struct EditCase {
    const char* what;
    std::vector<int> keys;  // from the first field; the form is then accepted
    Place place;
    std::string stored;
};

// Fields in reading order: direction, script name, make list, list name,
// protocol, download directory, upload directory, ...
const std::vector<int> TO_SCRIPT = {KC_ENTER};
const std::vector<int> TO_LIST = {KC_ENTER, KC_ENTER, KC_ENTER};
const std::vector<int> TO_PROTOCOL = {KC_ENTER, KC_ENTER, KC_ENTER, KC_ENTER};
const std::vector<int> TO_DOWNLOAD = TO_PROTOCOL + std::vector<int>{KC_ENTER};
const std::vector<int> TO_UPLOAD = TO_DOWNLOAD + std::vector<int>{KC_ENTER};

class MulesetEdit : public MulesetRun, public ::testing::WithParamInterface<EditCase> {};

TEST_P(MulesetEdit, StoresTheEditedValueWithItsDefault) {
    const EditCase& c = GetParam();
    EXPECT_EQ(0, run(c.keys + std::vector<int>{KC_CTRL_ENTER}));
    const std::string file = settings_file();
    ASSERT_EQ(174u, file.size());
    EXPECT_EQ(c.stored, field_of(file, c.place).substr(0, c.stored.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, MulesetEdit,
    ::testing::Values(
        EditCase{"letter in capitals", {'u'}, DIRECTION, answer("U")},
        EditCase{"name without dot", TO_SCRIPT + typed("myfile") + std::vector<int>(6, KC_DEL), SCRIPT_NAME,
                 std::string("MYFILE.SCR") + '\0'},
        EditCase{"blank name", TO_SCRIPT + blank_field(), SCRIPT_NAME, std::string("LISTMULE.SCR") + '\0'},
        EditCase{"list name without dot", TO_LIST + typed("picks") + blank_field(), LIST_NAME,
                 std::string("PICKS.LST") + '\0'},
        EditCase{"blank list name", TO_LIST + blank_field(), LIST_NAME, std::string("LISTMULE.LST") + '\0'},
        // The first character typed replaces the text; a cursor key first keeps it.
        EditCase{"typed over the list name", TO_LIST + typed("mylist"), LIST_NAME,
                 std::string("MYLIST.LST") + '\0'},
        EditCase{"list name edited after a cursor key", TO_LIST + std::vector<int>{KC_RIGHT} + typed("o"),
                 LIST_NAME, name_field("LOSTMULE.LST")},
        EditCase{"list name edited after Backspace", TO_LIST + std::vector<int>{KC_BACKSPACE} + typed("x"),
                 LIST_NAME, name_field("XISTMULE.LST")},
        EditCase{"protocol picked", TO_PROTOCOL + std::vector<int>(9, KC_PGDN) + std::vector<int>{KC_ENTER},
                 PROTOCOL, answer("K")},
        EditCase{"blank download directory", TO_DOWNLOAD + blank_field(), DOWNLOAD_DIR,
                 std::string("\\download") + '\0'},
        EditCase{"blank upload directory", TO_UPLOAD + blank_field(), UPLOAD_DIR,
                 std::string("\\upload") + '\0'},
        EditCase{"directory kept with its blanks", TO_UPLOAD + typed("\\in") + std::vector<int>(4, KC_DEL),
                 UPLOAD_DIR, name_field("\\IN")}),
    [](const testing::TestParamInfo<EditCase>& param_info) { return test_name_of(param_info.param.what); });

// LISTMULE could not put such a directory into an upload script.
TEST_F(MulesetRun, DirectoryOfTwoWordsIsRefusedInTheForm) {
    const std::vector<int> keys = typed("u") + TO_UPLOAD + typed("\\my dl") +
                                  std::vector<int>{KC_DEL, KC_CTRL_ENTER} + blank_field() +
                                  std::vector<int>{KC_CTRL_ENTER};
    EXPECT_EQ(0, run(keys));
    const ScreenAtKey& refused = screens()[TO_UPLOAD.size() + 9];
    EXPECT_EQ(refused.text(23, 3, 74),
              "Directory: no blanks, controls, \" ; , ^ or bytes over 127; no ' or $ first");
    EXPECT_EQ(std::string("\\upload") + '\0', field_of(settings_file(), UPLOAD_DIR).substr(0, 8));
}

TEST_F(MulesetRun, CtrlEnterInThePopupEndsTheFormWithTheEditsKept) {
    EXPECT_EQ(0, run(std::vector<int>{'u', KC_ENTER, 'x', KC_ENTER, KC_ENTER, KC_ENTER, KC_CTRL_ENTER}));
    const std::string file = settings_file();
    EXPECT_EQ(answer("U"), field_of(file, DIRECTION));
    EXPECT_EQ(std::string("X.SCR") + '\0', field_of(file, SCRIPT_NAME).substr(0, 6));  // typed over the name
    EXPECT_EQ(answer("O"), field_of(file, PROTOCOL));
}

TEST_F(MulesetRun, EscapeLeavesTheOldFileAsItWas) {
    const std::string old_file = "old settings, not MULESET's";
    write_file(here.dir() / "LISTMULE.CNF", old_file);
    EXPECT_EQ(1, run({'u', KC_ENTER, 'x', KC_ESC}));
    EXPECT_EQ(old_file, settings_file());
    EXPECT_EQ(BANNER + "ESC pressed...LISTMULE.CNF not modified!\n", out);
}

TEST_F(MulesetRun, EscapeWithoutAFileCreatesNone) {
    EXPECT_EQ(1, run({KC_ESC}));
    EXPECT_FALSE(file_exists(here.dir() / "LISTMULE.CNF"));
}

TEST_F(MulesetRun, SettingsFileThatCannotBeCreatedIsReported) {
    ASSERT_EQ(0, mkdir((here.dir() / "LISTMULE.CNF").c_str(), 0755));
    EXPECT_EQ(1, run({KC_CTRL_ENTER}));
    EXPECT_EQ(BANNER + "ERROR creating the file LISTMULE.CNF: Is a directory\n", out);
}

TEST_F(MulesetRun, SettingsFileThatIsAFifoIsRefusedAtOnce) {
    ASSERT_EQ(0, mkfifo((here.dir() / "LISTMULE.CNF").c_str(), 0600));
    EXPECT_EQ(1, run({KC_CTRL_ENTER}));
    EXPECT_EQ(BANNER + "ERROR creating the file LISTMULE.CNF: Not a regular file\n", out);
}

// Another user's link in a shared directory: the file it names stays as it was.
TEST_F(MulesetRun, AnotherUsersLinkAsTheSettingsFileIsRefused) {
    if (geteuid() != 0) GTEST_SKIP() << "a link of another owner needs the superuser's lchown";
    write_file(here.dir() / "profile", "own");
    ASSERT_EQ(0, symlink("profile", (here.dir() / "LISTMULE.CNF").c_str()));
    ASSERT_EQ(0, lchown((here.dir() / "LISTMULE.CNF").c_str(), 65534, 65534));
    EXPECT_EQ(1, run({KC_CTRL_ENTER}));
    EXPECT_EQ(BANNER + "Error writing: LISTMULE.CNF: symbolic link owned by another user\n", out);
    EXPECT_EQ("own", read_file(here.dir() / "profile"));
}

TEST_F(MulesetRun, SettingsFileThatCannotBeWrittenIsReportedAndTheOldOneKept) {
    const std::string old_file(174, 'Q');
    write_file(here.dir() / "LISTMULE.CNF", old_file);
    rlimit old_limit;
    getrlimit(RLIMIT_FSIZE, &old_limit);
    rlimit small = old_limit;
    small.rlim_cur = 100;
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const int status = run({KC_CTRL_ENTER});
    setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_EQ(1, status);
    EXPECT_EQ(BANNER + "Error writing: LISTMULE.CNF\n", out);
    EXPECT_EQ(old_file, settings_file());
}

}  // namespace
