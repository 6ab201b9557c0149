// F2: the marked files' count, bytes and download times in their window,
// which is wide enough for the figures of any 32-bit totals.
#include "selector/browse/statistics.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "screen/screen.h"
#include "selector/browse/run_state.h"

namespace {

struct Rate {
    const char* format;
    int32_t bytes_per_second;
};

const Rate RATES[] = {
    {"    1200 Baud: %ld minutes, %ld seconds", 117},
    {"    2400 Baud: %ld minutes, %ld seconds", 232},
    {"    9600 Baud: %ld minutes, %ld seconds", 954},
    {"   19200 Baud: %ld minutes, %ld seconds", 1050},
};

constexpr int16_t STATISTICS_TOP = 10;
constexpr int16_t STATISTICS_LEFT = 10;
constexpr int16_t STATISTICS_BOTTOM = 22;
constexpr int16_t TEXT_COL = 1;

struct StatisticsLine {
    int16_t row;
    std::string text;
};

std::string printed(const char* format, long first, long second = 0) {
    char text[64];
    std::snprintf(text, sizeof text, format, first, second);
    return text;
}

// Minutes and seconds both in 32 bits: 16-bit minutes turned negative past
// 32,767 minutes, about 230 MB at 1200 baud.
std::vector<StatisticsLine> statistics_lines(int32_t bytes, int32_t count) {
    std::vector<StatisticsLine> lines = {
        {1, "Statistics for Selected files:"},
        {2, printed("Total bytes selected: %ld", bytes)},
        {3, printed("Total number of files selected: %ld", count)},
        {5, "Approx. Download time (using YModem):"},
    };
    int16_t row = 6;
    for (const Rate& rate : RATES) {
        const int32_t seconds = bytes / rate.bytes_per_second;
        const int32_t minutes = seconds / 60;
        lines.push_back({row++, printed(rate.format, minutes, seconds - 60 * minutes)});
    }
    return lines;
}

int16_t statistics_window_right() {
    size_t longest = 0;
    for (int32_t bytes : {INT32_MIN, INT32_MAX})
        for (const StatisticsLine& line : statistics_lines(bytes, INT32_MAX))
            longest = std::max(longest, line.text.size());
    // A border column each side, the text's column and a blank after it.
    return static_cast<int16_t>(STATISTICS_LEFT + 1 + TEXT_COL + longest + 1);
}

}  // namespace

int16_t create_statistics_window() {
    return create_window(STATISTICS_TOP, STATISTICS_LEFT, STATISTICS_BOTTOM, statistics_window_right(),
                         "STATISTICS");
}

void show_statistics() {
    select_window(statistics_window);
    clear_window();  // a shorter figure would leave digits of the last one
    show_window(statistics_window);
    for (const StatisticsLine& line : statistics_lines(selected_bytes, selected_count))
        print_at(line.row, TEXT_COL, line.text.c_str());
    get_key();
    hide_window(statistics_window);
    select_window(main_window);
}
