// The emulated PC hardware shared by both devices: video memory, cursor,
// BIOS scrolling, equipment word and status port. The terminal device only
// shows this state; it never holds a second truth.
#include "screen/platform.h"

#include <cstdio>
#include <cstring>

#include "screen/terminal_device.h"

namespace {

constexpr int ROWS = 25;
constexpr int COLS = 80;
constexpr uint8_t BLANK_ATTR = 0x07;

PlatformDevice selected_device = DEVICE_TERMINAL;
int cursor_row = 0;
int cursor_col = 0;
int bell_count = 0;
uint16_t memory_equipment = 0x20;
uint8_t memory_ega_info = 0;
uint8_t status_value = 0;

uint8_t* cell(int row, int col) { return video_memory() + (row * COLS + col) * 2; }

void blank_cells(int row, int left, int right, int attr) {
    for (int col = left; col <= right; ++col) {
        cell(row, col)[0] = ' ';
        cell(row, col)[1] = static_cast<uint8_t>(attr);
    }
}

void copy_row_segment(int to_row, int from_row, int left, int right) {
    std::memmove(cell(to_row, left), cell(from_row, left), (right - left + 1) * 2);
}

int clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

// The BIOS clips rectangles to the screen; so do we, so that no call can
// reach outside video memory.
bool clip_rect(int& top, int& left, int& bottom, int& right) {
    top = clamp(top, 0, ROWS - 1);
    bottom = clamp(bottom, 0, ROWS - 1);
    left = clamp(left, 0, COLS - 1);
    right = clamp(right, 0, COLS - 1);
    return top <= bottom && left <= right;
}

}  // namespace

void platform_select(PlatformDevice device) { selected_device = device; }
PlatformDevice platform_device() { return selected_device; }

uint8_t* video_memory() {
    static uint8_t cells[ROWS * COLS * 2];
    static bool blanked = [] {
        for (int i = 0; i < ROWS * COLS; ++i) {
            cells[i * 2] = ' ';
            cells[i * 2 + 1] = BLANK_ATTR;
        }
        return true;
    }();
    (void)blanked;
    return cells;
}

uint16_t platform_equipment_word() {
    return selected_device == DEVICE_MEMORY ? memory_equipment : terminal_equipment_word();
}

uint8_t platform_ega_info_byte() { return selected_device == DEVICE_MEMORY ? memory_ega_info : 0; }

uint8_t platform_read_status_port(int) {
    status_value ^= 1;
    return status_value;
}

void platform_set_cursor(int row, int col) {
    cursor_row = row;
    cursor_col = col;
}

void platform_scroll_up(int top, int left, int bottom, int right, int lines, int attr) {
    if (!clip_rect(top, left, bottom, right)) return;
    int height = bottom - top + 1;
    if (lines <= 0 || lines >= height) lines = height;
    for (int row = top; row + lines <= bottom; ++row) copy_row_segment(row, row + lines, left, right);
    for (int row = bottom - lines + 1; row <= bottom; ++row) blank_cells(row, left, right, attr);
}

void platform_scroll_down(int top, int left, int bottom, int right, int lines, int attr) {
    if (!clip_rect(top, left, bottom, right)) return;
    int height = bottom - top + 1;
    if (lines <= 0 || lines >= height) lines = height;
    for (int row = bottom; row - lines >= top; --row) copy_row_segment(row, row - lines, left, right);
    for (int row = top; row < top + lines; ++row) blank_cells(row, left, right, attr);
}

void platform_bell() {
    ++bell_count;
    if (selected_device == DEVICE_TERMINAL) terminal_bell();
}

void platform_flush() {
    if (selected_device == DEVICE_TERMINAL) terminal_flush(video_memory(), cursor_row, cursor_col);
}

void platform_delay(long count) {
    if (selected_device != DEVICE_TERMINAL) return;
    platform_flush();
    terminal_pause_microseconds(count);
}

void platform_enter_full_screen() {
    if (selected_device != DEVICE_TERMINAL) return;
    std::fflush(stdout);
    terminal_enter();
    platform_flush();
}

void platform_leave_full_screen() {
    if (selected_device != DEVICE_TERMINAL) return;
    platform_flush();
    terminal_leave();
}

void memory_screen_reset(uint16_t equipment_word, uint8_t ega_info) {
    for (int row = 0; row < ROWS; ++row) blank_cells(row, 0, COLS - 1, BLANK_ATTR);
    cursor_row = 0;
    cursor_col = 0;
    bell_count = 0;
    memory_equipment = equipment_word;
    memory_ega_info = ega_info;
    memory_clear_input();
}

int memory_bell_count() { return bell_count; }
int memory_cursor_row() { return cursor_row; }
int memory_cursor_col() { return cursor_col; }
uint8_t memory_char_at(int row, int col) { return cell(row, col)[0]; }
uint8_t memory_attr_at(int row, int col) { return cell(row, col)[1]; }
