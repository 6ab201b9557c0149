#include "screen/memory/memory_device.h"

#include <deque>

#include "screen/mouse_queue.h"
#include "screen/platform.h"

namespace {

constexpr int ROWS = 25;
constexpr int COLS = 80;
constexpr uint8_t BLANK_ATTR = 0x07;

int bell_count = 0;
uint16_t equipment = 0x20;
uint8_t ega_info_byte = 0;
MouseCell last_mouse;

std::deque<int>& fed_chars() {
    static std::deque<int> chars;
    return chars;
}

const uint8_t* cell(int row, int col) { return video_memory() + (row * COLS + col) * 2; }

const char* enter() { return nullptr; }
void leave() {}
bool owns_stdout() { return false; }
void show(const uint8_t*, int, int) {}
void bell() { ++bell_count; }
void pause_microseconds(long) {}
uint16_t report_equipment() { return equipment; }
uint8_t report_ega_info() { return ega_info_byte; }

int read_char() { return take_console_char(fed_chars(), last_mouse); }

int char_waiting() { return fed_chars().empty() ? 0 : 1; }
// Scripted input never has to be waited for.
int wait_char(int) { return 1; }

void mouse_cell(int* row, int* col) {
    *row = last_mouse.row;
    *col = last_mouse.col;
}

// Scripted keys are keys: a 3 fed is read as 3 either way.
void ctrl_c_is_scripted(bool) {}

}  // namespace

const ScreenDevice memory_device = {
    enter,           leave,     owns_stdout,  show,      bell,       pause_microseconds, report_equipment,
    report_ega_info, read_char, char_waiting, wait_char, mouse_cell, ctrl_c_is_scripted,
};

void memory_screen_reset(uint16_t equipment_word, uint8_t ega_info) {
    platform_scroll_up(0, 0, ROWS - 1, COLS - 1, 0, BLANK_ATTR);
    platform_set_cursor(0, 0);
    bell_count = 0;
    equipment = equipment_word;
    ega_info_byte = ega_info;
    last_mouse = MouseCell();
    memory_clear_input();
}

void memory_feed_chars(const int* chars, int count) {
    for (int i = 0; i < count; ++i) fed_chars().push_back(chars[i]);
}

void memory_feed_key(int key_code) {
    if (key_code >= 256) {
        fed_chars().push_back(0);
        fed_chars().push_back(key_code - 256);
    } else {
        fed_chars().push_back(key_code);
    }
}

void memory_feed_mouse(int key_code, int row, int col) { queue_mouse_event(fed_chars(), key_code, row, col); }

void memory_clear_input() { fed_chars().clear(); }

int memory_chars_left() { return static_cast<int>(fed_chars().size()); }
int memory_bell_count() { return bell_count; }
int memory_cursor_row() { return platform_cursor_row(); }
int memory_cursor_col() { return platform_cursor_col(); }
uint8_t memory_char_at(int row, int col) { return cell(row, col)[0]; }
uint8_t memory_attr_at(int row, int col) { return cell(row, col)[1]; }
