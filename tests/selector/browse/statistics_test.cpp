// F2: the totals of the marked files and the download times, with the
// 32-bit division, in a window wide enough for any 32-bit figures.
#include "tests/selector/listmule_run_fixture.h"

namespace {

// A list line with `size` at the size column; without a size, a line too
// short to have one.
std::string sized_line(const std::string& name, const std::string& size) {
    if (size.empty()) return name;
    std::string line = name;
    line.resize(14, ' ');
    return line + size + "  01-27-94  Some file";
}

// What a row of the window's interior shows from its column 1, trailing
// blanks dropped.
std::string window_text(const Snapshot& s, int row) {
    std::string text(s.chars.begin() + row * 80 + 12, s.chars.begin() + row * 80 + 56);
    return text.erase(text.find_last_not_of(' ') + 1);
}

struct StatisticsCase {
    const char* name;
    std::vector<std::string> sizes;  // one line each, all marked
    const char* bytes;
    const char* count;
    std::vector<std::pair<int, int>> times;  // at 1200, 2400, 9600 and 19200 baud
};

void PrintTo(const StatisticsCase& c, std::ostream* os) { *os << c.name; }

class Statistics : public ListMuleRun, public ::testing::WithParamInterface<StatisticsCase> {};

TEST_P(Statistics, ShowsTotalsAndTimesUntilAKeyIsPressed) {
    const StatisticsCase& c = GetParam();
    std::vector<std::string> lines;
    std::vector<int> keys;
    for (size_t i = 0; i < c.sizes.size(); ++i) {
        lines.push_back(sized_line("FILE" + std::to_string(i) + ".ZIP", c.sizes[i]));
        keys.insert(keys.end(), {KC_INS, KC_DOWN});
    }
    lines.push_back(sized_line("MORE.ZIP", "1"));
    lines.push_back(sized_line("LAST.ZIP", "1"));
    keys.insert(keys.end(), {KC_F2, 'x', KC_DOWN});
    ASSERT_EQ(run(write_list(lines), keys), 1);

    const std::vector<Snapshot>& at = snapshots();
    ASSERT_GE(at.size(), 4u);
    const Snapshot& before = at[at.size() - 4];
    const Snapshot& shown = at[at.size() - 3];
    const Snapshot& back = at[at.size() - 2];
    // Rows 10 to 22, columns 10 to 56, the text from column 1 of the interior.
    EXPECT_EQ(shown.ch(10, 10), 0xDA);
    EXPECT_EQ(shown.ch(22, 56), 0xD9);
    EXPECT_NE(shown.text(10).find("STATISTICS"), std::string::npos);
    const std::vector<std::string> expected = {
        "Statistics for Selected files:",
        std::string("Total bytes selected: ") + c.bytes,
        std::string("Total number of files selected: ") + c.count,
        "",
        "Approx. Download time (using YModem):",
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(window_text(shown, 12 + static_cast<int>(i)), expected[i]) << "row " << i + 1;
    }
    const char* const speeds[] = {"    1200", "    2400", "    9600", "   19200"};
    for (size_t i = 0; i < 4; ++i) {
        const std::string line = std::string(speeds[i]) + " Baud: " + std::to_string(c.times[i].first) +
                                 " minutes, " + std::to_string(c.times[i].second) + " seconds";
        EXPECT_EQ(window_text(shown, 17 + static_cast<int>(i)), line);
    }
    EXPECT_EQ(window_text(shown, 21), "") << "nothing below";

    EXPECT_EQ(back.chars, before.chars) << "the list is back as it was";
    EXPECT_EQ(back.attrs, before.attrs);
    EXPECT_EQ(last().current, before.current->next) << "keys reach the list again";
}

INSTANTIATE_TEST_SUITE_P(
    Totals, Statistics,
    ::testing::Values(
        StatisticsCase{"NothingMarked", {}, "0", "0", {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
        StatisticsCase{
            "HundredMinutesAt1200", {"702000"}, "702000", "1", {{100, 0}, {50, 25}, {12, 15}, {11, 8}}},
        StatisticsCase{"SumOfSeveral",
                       {"350000", "2000", "350000"},
                       "702000",
                       "3",
                       {{100, 0}, {50, 25}, {12, 15}, {11, 8}}},
        StatisticsCase{"ShortLineCountsNoBytes", {""}, "0", "1", {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
        // More minutes than 16 bits hold, and the longest lines: all fit.
        StatisticsCase{"MinutesPastSixteenBits",
                       {"1000000000", "1000000000"},
                       "2000000000",
                       "2",
                       {{284900, 17}, {143678, 9}, {34940, 36}, {31746, 1}}},
        StatisticsCase{"LargestTotal",
                       {"2147483647"},
                       "2147483647",
                       "1",
                       {{305909, 21}, {154273, 15}, {37517, 11}, {34087, 2}}},
        // A size the list gives as negative counts as such: the longest line.
        StatisticsCase{"NegativeTotal",
                       {"-2147483648"},
                       "-2147483648",
                       "1",
                       {{-305909, -21}, {-154273, -15}, {-37517, -11}, {-34087, -2}}}),
    [](const ::testing::TestParamInfo<StatisticsCase>& param_info) {
        return std::string(param_info.param.name);
    });

// More marks than 16 bits count: the statistics and the status line show them.
class MarkedCount : public ListMuleRun {};

TEST_F(MarkedCount, PastSixteenBitsInTheStatisticsAndTheStatusLine) {
    constexpr int MARKED = 40000;
    std::vector<std::string> lines;
    std::vector<int> keys;
    char name[16];
    for (int n = 0; n < MARKED + 1; ++n) {
        std::snprintf(name, sizeof name, "F%05d.ZIP", n);
        lines.push_back(sized_line(name, "10"));
    }
    for (int n = 0; n < MARKED; ++n) keys.insert(keys.end(), {KC_INS, KC_DOWN});
    keys.insert(keys.end(), {KC_F2, 'x'});
    keep_snapshots_only_at('x');
    ASSERT_EQ(run(write_list(lines), keys), 1);
    ASSERT_EQ(snapshots().size(), 1u);
    const Snapshot& shown = snapshots()[0];
    EXPECT_EQ(window_text(shown, 13), "Total bytes selected: 400000");
    EXPECT_EQ(window_text(shown, 14), "Total number of files selected: 40000");
    EXPECT_EQ(window_text(shown, 17), "    1200 Baud: 56 minutes, 58 seconds");
    EXPECT_EQ(shown.text(24).substr(51), "40,000 marked, 400,000 bytes");
}

}  // namespace
