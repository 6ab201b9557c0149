// F2: the marked files' count, bytes and download times in their window.
#include "selector/browse/statistics.h"

#include <cstdio>

#include "screen/screen.h"
#include "selector/browse/page.h"
#include "selector/browse/run_state.h"

namespace {

struct Rate {
    const char* format;
    int32_t bytes_per_second;
};

const Rate RATES[] = {
    {"    1200 Baud: %d minutes, %d seconds", 117},
    {"    2400 Baud: %d minutes, %d seconds", 232},
    {"    9600 Baud: %d minutes, %d seconds", 954},
    {"   19200 Baud: %d minutes, %d seconds", 1050},
};

struct TransferTime {
    int16_t minutes;
    int16_t seconds;
};

// The minutes are shown as a 16-bit number, the seconds left over come from
// the full 32-bit count.
TransferTime transfer_time(int32_t bytes, int32_t bytes_per_second) {
    const int32_t seconds = bytes / bytes_per_second;
    const int32_t minutes = seconds / 60;
    return {static_cast<int16_t>(minutes), static_cast<int16_t>(seconds - 60 * minutes)};
}

void print_line(int16_t row, const char* text) { print_at(row, 1, text); }

}  // namespace

void show_statistics() {
    select_window(statistics_window);
    clear_window();  // a shorter figure would leave digits of the last one
    show_window(statistics_window);
    char line[64];
    print_line(1, "Statistics for Selected files:");
    std::snprintf(line, sizeof line, "Total bytes selected: %ld", static_cast<long>(selected_bytes));
    print_line(2, line);
    std::snprintf(line, sizeof line, "Total number of files selected: %d", selected_count);
    print_line(3, line);
    print_line(5, "Approx. Download time (using YModem):");
    int16_t row = 6;
    for (const Rate& rate : RATES) {
        const TransferTime time = transfer_time(selected_bytes, rate.bytes_per_second);
        std::snprintf(line, sizeof line, rate.format, time.minutes, time.seconds);
        print_line(row++, line);
    }
    get_key();
    hide_window(statistics_window);
    select_window(main_window);
}
