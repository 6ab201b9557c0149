// The window library on the in-memory screen, driven by a program of window
// and output operations read from the input, with any numbers, corners,
// flags and texts. After every operation the window table, the counts and
// the stacking order must agree; at the end everything is let go, so that a
// leak shows.
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "screen/memory/memory_device.h"
#include "screen/screen.h"
#include "tests/support/fresh_library.h"

namespace {

// A window number: mostly one in use, sometimes any, out of range included.
int16_t window_number(FuzzInput& in) { return in.in_range(-1, WINDOW_TABLE_SIZE + 2); }
int16_t row(FuzzInput& in) { return in.in_range(-2, IMAGE_ROWS + 4); }
int16_t col(FuzzInput& in) { return in.in_range(-2, IMAGE_COLS + 4); }
int16_t attr(FuzzInput& in) { return in.in_range(-1, 256); }

void create(FuzzInput& in) {
    const int16_t top = row(in), left = col(in), bottom = row(in), right = col(in);
    const std::string title = in.counted(90);
    const uint16_t flags = static_cast<uint16_t>(in.int16());
    // Buffers up to a few screens; larger ones only cost memory.
    const int16_t rows = in.in_range(-1, 60), cols = in.in_range(-1, 200);
    const int16_t scheme = in.in_range(-2, SCHEME_COUNT + 3);
    create_window_full(top, left, bottom, right, title.c_str(), flags, rows, cols, scheme, in.byte());
}

void keys_then_move(FuzzInput& in) {
    std::vector<int> keys;
    for (int count = in.byte() % 16; count > 0; --count) keys.push_back(in.byte());
    memory_clear_input();
    memory_feed_chars(keys.data(), static_cast<int>(keys.size()));
    // Once the fed keys run out, input reads as Esc and the move ends.
    move_window_by_keys(window_number(in));
}

void run_operation(FuzzInput& in) {
    switch (in.byte() % 20) {
    case 0: create(in); break;
    case 1: open_window(window_number(in)); break;
    case 2: close_window(window_number(in)); break;
    case 3: show_window(window_number(in)); break;
    case 4: hide_window(window_number(in)); break;
    case 5: select_window(window_number(in)); break;
    case 6: {
        const int16_t n = window_number(in), top = row(in), left = col(in), bottom = row(in);
        move_window(n, top, left, bottom, col(in));
        break;
    }
    case 7: {
        const int16_t n = window_number(in), a = attr(in);
        window_print(n, in.counted(200).c_str(), a);
        break;
    }
    case 8: {
        const int16_t r = row(in), c = col(in);
        print_at_attr(r, c, in.counted(120).c_str(), attr(in));
        break;
    }
    case 9: {
        const int16_t n = window_number(in), code = in.byte();
        window_put_char(n, code, attr(in));
        break;
    }
    case 10: {
        const int16_t n = window_number(in), r = in.int16();
        set_window_cursor(n, r, in.int16());
        break;
    }
    case 11: {
        const int16_t n = window_number(in);
        clear_window_attr(n, attr(in));
        break;
    }
    case 12: {
        const int16_t n = window_number(in);
        clear_window_eol(n, attr(in));
        break;
    }
    case 13: {
        const int16_t n = window_number(in), a = attr(in);
        set_cell_attributes(n, a, in.int16());
        break;
    }
    case 14: (in.byte() & 1) ? freeze_display() : thaw_display(); break;
    case 15: direct_output = in.byte() & 1; break;
    case 16: {
        const int16_t n = window_number(in), r = row(in), c = col(in);
        window_print_at_attr(n, r, c, in.counted(120).c_str(), attr(in));
        break;
    }
    case 17: put_char_attr(in.byte(), attr(in)); break;
    case 18: keys_then_move(in); break;
    default: {
        const int16_t r = row(in);
        set_cursor(r, col(in));
        break;
    }
    }
}

void check_table() {
    int open = 0;
    for (int n = 0; n < WINDOW_TABLE_SIZE; ++n) open += (window_table[n].flags & WF_OPEN) != 0;
    FUZZ_REQUIRE(open_count == open, "open_count " + std::to_string(open_count) + " with " +
                                         std::to_string(open) + " windows open");
    FUZZ_REQUIRE(stacked_count >= 0 && stacked_count <= open,
                 "stacked_count " + std::to_string(stacked_count));
    bool seen[WINDOW_TABLE_SIZE] = {};
    for (int position = 1; position <= stacked_count; ++position) {
        const int16_t n = stacking_order[position];
        FUZZ_REQUIRE(n >= 0 && n < WINDOW_TABLE_SIZE && !seen[n],
                     "stacking order holds a bad or repeated number");
        FUZZ_REQUIRE(window_table[n].flags & WF_OPEN, "a closed window is stacked");
        seen[n] = true;
    }
    FUZZ_REQUIRE(current_window >= 0 && current_window < WINDOW_TABLE_SIZE,
                 "current_window out of the table");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    start_fresh_library();
    screen_row = screen_col = 0;
    direct_output = 0;
    cursor_tracking = 1;
    start_windows(1);
    FuzzInput in(data, size);
    while (!in.empty()) {
        run_operation(in);
        check_table();
    }
    end_windows(1);
    check_table();
    FUZZ_REQUIRE(stacked_count == 0, "windows left stacked after end_windows");
    reset_window_library();
    memory_clear_input();
    return 0;
}
