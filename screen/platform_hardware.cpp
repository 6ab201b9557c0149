// The emulated PC hardware shared by every device: video memory, cursor,
// BIOS scrolling, equipment word and status port. A device only shows this
// state; it never holds a second truth.
#include "screen/platform.h"

#include <cstring>

#include "screen/terminal/terminal_device.h"

namespace {

// Holds the emulated screen as one array of cells and a cursor position, which scrolling and
// cursor calls change without touching the device. platform_flush hands both to the selected
// device; delaying, entering and leaving full screen flush by themselves. The bell, the equipment
// word and the EGA byte are passed straight to the device.
constexpr int ROWS = 25;
constexpr int COLS = 80;
constexpr uint8_t BLANK_ATTR = 0x07;

const ScreenDevice* device = &terminal_device;
int cursor_row = 0;
int cursor_col = 0;
uint8_t status_value = 0;

// Two bytes per cell, so row 1, column 2 starts at byte (80 + 2) * 2 = 164.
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
    // False when the edges are still crossed after clamping, as with top 10 and bottom 5; the
    // scrolls then do nothing.
    return top <= bottom && left <= right;
}

}  // namespace

// Only the address is kept, so the device must outlive its use here.
void platform_select(const ScreenDevice& selected) { device = &selected; }
const ScreenDevice& platform_device() { return *device; }

uint8_t* video_memory() {
    static uint8_t cells[ROWS * COLS * 2];
    // The static initialiser runs on the first call alone, so later calls do not wipe what was
    // drawn.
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

uint16_t platform_equipment_word() { return device->equipment_word(); }

uint8_t platform_ega_info_byte() { return device->ega_info_byte(); }

uint8_t platform_read_status_port(int) {
    // Flipping on each read lets a loop that waits for either state of bit 0 end within two reads.
    status_value ^= 1;
    return status_value;
}

void platform_set_cursor(int row, int col) {
    cursor_row = row;
    cursor_col = col;
}

int platform_cursor_row() { return cursor_row; }
int platform_cursor_col() { return cursor_col; }

void platform_scroll_up(int top, int left, int bottom, int right, int lines, int attr) {
    if (!clip_rect(top, left, bottom, right)) return;
    int height = bottom - top + 1;
    if (lines <= 0 || lines >= height) lines = height;
    // Going from the top down reads each row before it is overwritten. Rows 5 to 10 scrolled by 2
    // copy 7 to 10 onto 5 to 8, then blank 9 and 10. When lines equals the height nothing is
    // copied and all rows are blanked.
    for (int row = top; row + lines <= bottom; ++row) copy_row_segment(row, row + lines, left, right);
    for (int row = bottom - lines + 1; row <= bottom; ++row) blank_cells(row, left, right, attr);
}

void platform_scroll_down(int top, int left, int bottom, int right, int lines, int attr) {
    if (!clip_rect(top, left, bottom, right)) return;
    int height = bottom - top + 1;
    if (lines <= 0 || lines >= height) lines = height;
    // The reverse order, from the bottom up, for the same reason: 8 goes to 10 first and 5 to 7
    // last, then 5 and 6 are blanked.
    for (int row = bottom; row - lines >= top; --row) copy_row_segment(row, row - lines, left, right);
    for (int row = top; row < top + lines; ++row) blank_cells(row, left, right, attr);
}

void platform_bell() { device->bell(); }

void platform_flush() { device->show(video_memory(), cursor_row, cursor_col); }

void platform_delay(long count) {
    // Flushing first puts the current step of an effect on view during the pause.
    platform_flush();
    device->pause_microseconds(count);
}

const char* platform_enter_full_screen() {
    // On refusal nothing is shown and the device's reason is returned.
    if (const char* refusal = device->enter()) return refusal;
    platform_flush();
    return nullptr;
}

void platform_leave_full_screen() {
    // Must come before leave(), after which the device has given the terminal back.
    platform_flush();
    device->leave();
}
