// Start-up: banner, the path of the file list, the open failure, the six
// windows, the settings file and the library settings the program changes.
#include <cctype>
#include <cstring>

#include "listmule_run_fixture.h"

namespace {

// A date as the compiler gives it, "Mar 30 1989" (the day blank-padded).
bool is_build_date(const std::string& date) {
    static const std::string months = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const auto digit = [&](size_t i) { return std::isdigit(static_cast<unsigned char>(date[i])); };
    if (date.size() != 11) return false;
    const size_t month = months.find(date.substr(0, 3));
    return month != std::string::npos && month % 3 == 0 && date[3] == ' ' &&
           (date[4] == ' ' || (date[4] >= '1' && date[4] <= '3')) && digit(5) && date[6] == ' ' && digit(7) &&
           digit(8) && digit(9) && digit(10);
}

// The banner at the start of `out`, followed by `rest`.
bool banner_then(const std::string& out, const std::string& rest) {
    const std::string head = "\nLISTMULE  Version 4.0\nCompiled on ";
    return out.size() == head.size() + 11 + 2 + rest.size() && out.compare(0, head.size(), head) == 0 &&
           is_build_date(out.substr(head.size(), 11)) && out.substr(head.size() + 11) == ".\n" + rest;
}

std::string screen_row(int row) {
    std::string text;
    for (int col = 0; col < 80; ++col) text += static_cast<char>(memory_char_at(row, col));
    return text.erase(text.find_last_not_of(' ') + 1);
}

FILE* input_of(const std::string& text) {
    static std::string buffer;
    buffer = text;
    return fmemopen(buffer.data(), buffer.size(), "r");
}

TEST(ReadWord, TakesOneBlankDelimitedWord) {
    const struct {
        const char* input;
        const char* word;
    } cases[] = {
        {"files.lst", "files.lst"},
        {"  my files.lst\n", "my"},
        {"\n\t dir/a.lst\tb\n", "dir/a.lst"},
        {"", ""},
        {"   \n", ""},
    };
    for (const auto& c : cases) {
        FILE* in = input_of(c.input);
        EXPECT_EQ(read_word(in), c.word) << "input \"" << c.input << "\"";
        std::fclose(in);
    }
}

class ProgramStart : public ListMuleRun {};

TEST_F(ProgramStart, OpenFailureEndsWithStatusOneBeforeTheScreenStarts) {
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {{dir_ + "/missing.lst", "No such file or directory"}, {dir_, "Is a directory"}};
    for (const auto& c : cases) {
        const std::string& path = c.path;
        memory_screen_reset();
        EXPECT_EQ(run(path, {}), 1) << path;
        EXPECT_TRUE(banner_then(out_, "ListMule: Error opening: " + path + ": " + c.reason + "\n")) << out_;
        EXPECT_EQ(open_count, 0);
        EXPECT_TRUE(snapshots().empty()) << "no key was read";
        EXPECT_EQ(screen_row(1), "LISTMULE  Version 4.0");
        EXPECT_EQ(memory_attr_at(1, 0), 0x07) << "the console's own colours";
    }
}

TEST_F(ProgramStart, BannerIsOnTheScreenUnderTheWindows) {
    ASSERT_EQ(run(numbered_list(3), {}), 1);
    EXPECT_TRUE(banner_then(out_, "")) << out_;
    // The full-screen main window covers it; closing brings it back.
    EXPECT_EQ(last().text(1, 1).substr(0, 9), "F0002.ZIP");
    EXPECT_EQ(screen_row(1), "LISTMULE  Version 4.0");
    EXPECT_EQ(screen_row(2), out_.substr(23, 24));
}

TEST_F(ProgramStart, WithoutArgumentThePathIsTheFirstWordTyped) {
    const std::string path = numbered_list(5);
    FILE* in = input_of("  " + path + " and more words\n");
    EXPECT_EQ(run("", {}, in), 1);
    std::fclose(in);
    EXPECT_TRUE(banner_then(out_, "\nPlease enter file containing PCBoard file list:")) << out_;
    ASSERT_FALSE(snapshots().empty());
    EXPECT_EQ(line_number(last(), 4), 5);
}

TEST_F(ProgramStart, NothingTypedAtThePromptIsAnOpenFailure) {
    FILE* in = input_of("");
    EXPECT_EQ(run("", {}, in), 1);
    std::fclose(in);
    EXPECT_NE(out_.find("list:ListMule: Error opening: "), std::string::npos) << out_;
}

TEST_F(ProgramStart, CreatesTheSixWindowsHiddenBehindTheMainWindow) {
    ASSERT_EQ(run(numbered_list(3), {}), 1);
    const Snapshot& s = last();
    const struct {
        int16_t top, left, bottom, right;
        uint16_t flags;
        const char* title;
    } expected[] = {
        {0, 0, 24, 79, 0x200C, ""},
        {0, 0, 24, 79, 0x202A, "LISTMULE  Version 4.0"},
        {10, 10, 12, 70, 0x202A, "BACKWARD SEARCH"},
        {10, 10, 12, 70, 0x202A, "FORWARD SEARCH"},
        {10, 10, 22, 56, 0x202A, "STATISTICS"},  // wide enough for any 32-bit totals
        {7, 10, 22, 70, 0x202A, "HELP"},
    };
    const int16_t numbers[] = {main_window,    form_window,       backward_window,
                               forward_window, statistics_window, help_window};
    for (int i = 0; i < 6; ++i) {
        ASSERT_EQ(numbers[i], i + 1);
        const Snapshot::Window& w = s.windows[i + 1];
        EXPECT_EQ(w.flags, expected[i].flags | WF_OPEN) << "window " << i + 1;
        EXPECT_EQ(w.top, expected[i].top);
        EXPECT_EQ(w.left, expected[i].left);
        EXPECT_EQ(w.bottom, expected[i].bottom);
        EXPECT_EQ(w.right, expected[i].right);
        EXPECT_EQ(w.title, expected[i].title);
        EXPECT_EQ(w.text_attr, colour_schemes[i + 1][2]) << "scheme of window " << i + 1;
    }
    EXPECT_EQ(s.windows[7].flags, 0);
    EXPECT_EQ(s.default_flags, 0x202A);
}

TEST_F(ProgramStart, PageUsesTheMainWindowsAttributes) {
    // On a monochrome adapter every window takes the monochrome scheme.
    memory_screen_reset(0x30);
    ASSERT_EQ(run(numbered_list(3), {}), 1);
    EXPECT_EQ(last().attr(0, 1), 0x70);
    EXPECT_EQ(last().attr(1, 1), 0x07);
    EXPECT_EQ(last().attr(24, 0), 0x4F);
}

TEST_F(ProgramStart, PickListKeysAreThePageKeysAndTheMoveKeyIsOff) {
    ASSERT_EQ(run(numbered_list(3), {}), 1);
    EXPECT_EQ(last().key_list_next, KC_PGDN);
    EXPECT_EQ(last().key_list_prev, KC_PGUP);
    EXPECT_EQ(last().move_key, 0);
}

TEST_F(ProgramStart, SettingsFileIsReadOverTheDefaults) {
    FILE* cnf = std::fopen("listmule.cnf", "wb");
    std::fwrite("U\0short", 1, 7, cnf);
    std::fclose(cnf);
    ASSERT_EQ(run(numbered_list(3), {}), 1);
    EXPECT_STREQ(settings.direction, "U");
    EXPECT_EQ(std::string(settings.script_name, 12), "shortule.scr");
    EXPECT_STREQ(settings.protocol, listmule_defaults.protocol);
}

TEST_F(ProgramStart, EachRunStartsFromTheDefaultsAndNoMarks) {
    ASSERT_EQ(run(numbered_list(3), {KC_INS}), 1);
    settings.direction[0] = 'X';
    std::strcpy(search_text, "zip");
    TearDown();
    SetUp();
    ASSERT_EQ(run(numbered_list(3), {}), 1);
    EXPECT_EQ(last().count, 0);
    EXPECT_EQ(last().bytes, 0);
    EXPECT_STREQ(settings.direction, "D");
    EXPECT_STREQ(search_text, "                    ");
}

}  // namespace
