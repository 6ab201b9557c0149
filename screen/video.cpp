// The video access layer over the platform's emulated PC hardware.
#include "screen/video.h"

#include <cstring>

#include "screen/platform.h"
#include "screen/startup.h"

int16_t screen_segment = COLOUR_SEGMENT;
int16_t status_port = COLOUR_STATUS_PORT;
int16_t vio_mode = VIO_SYNCED;
int16_t screen_cols = 80;
int16_t screen_rows = 25;
int16_t beep_enabled = 1;

namespace {

constexpr long VIDEO_BYTES = 25 * 80 * 2;
constexpr int SYNCED_ROW_BYTES = 160;

// Both segments address the one emulated video memory. Bytes that would fall
// outside the visible page are dropped, as they would not be seen on the PC.
bool in_page(long offset, long bytes) { return offset >= 0 && offset + bytes <= VIDEO_BYTES; }

long block_offset(int16_t row, int16_t col) { return (static_cast<long>(row) * screen_cols + col) * 2; }

long synced_offset(int16_t row, int16_t col) {
    return static_cast<long>(row & 0xFF) * SYNCED_ROW_BYTES + static_cast<long>(col & 0xFF) * 2;
}

// Waits for the start of a horizontal retrace: display active first, then
// the retrace bit rising.
void wait_for_retrace() {
    while (platform_read_status_port(status_port) & 1) {
    }
    while (!(platform_read_status_port(status_port) & 1)) {
    }
}

template <typename Copy>
void block_copy(int16_t row, int16_t col, int16_t count, Copy copy) {
    if (count <= 0) return;
    long offset = block_offset(row, col);
    long bytes = static_cast<long>(count) * 2;
    long first = offset < 0 ? -offset : 0;
    long last = offset + bytes > VIDEO_BYTES ? VIDEO_BYTES - offset : bytes;
    if (first < last) copy(video_memory() + (offset + first), first, last - first);
}

void check_vio_mode() {
    if (vio_mode != VIO_BLOCK && vio_mode != VIO_SYNCED) fatal_error("Invalid Video I/O Mode (ZV_VIO)");
}

}  // namespace

uint16_t read_equipment_word() { return platform_equipment_word(); }

int16_t detect_adapter() {
    switch (read_equipment_word() & 0x30) {
    case 0x10:
    case 0x20: return ADAPTER_COLOUR;
    case 0x30: return ADAPTER_MONO;
    default: return (platform_ega_info_byte() & 1) ? ADAPTER_OWN_BIOS_COLOUR : ADAPTER_OWN_BIOS_MONO;
    }
}

void write_screen_cells(int16_t row, int16_t col, const uint8_t* cells, int16_t count) {
    check_vio_mode();
    if (vio_mode == VIO_SYNCED) {
        write_cells_synced(row, col, cells, count);
        return;
    }
    block_copy(row, col, count,
               [cells](uint8_t* video, long skip, long bytes) { std::memcpy(video, cells + skip, bytes); });
}

void read_screen_cells(int16_t row, int16_t col, uint8_t* cells, int16_t count) {
    check_vio_mode();
    if (vio_mode == VIO_SYNCED) {
        read_cells_synced(row, col, cells, count);
        return;
    }
    block_copy(row, col, count,
               [cells](uint8_t* video, long skip, long bytes) { std::memcpy(cells + skip, video, bytes); });
}

void write_cells_synced(int16_t row, int16_t col, const uint8_t* cells, int16_t count) {
    uint8_t* const video = video_memory();
    long offset = synced_offset(row, col);
    for (int16_t i = 0; i < count; ++i, offset += 2) {
        wait_for_retrace();
        if (in_page(offset, 2)) std::memcpy(video + offset, cells + i * 2, 2);
    }
}

void read_cells_synced(int16_t row, int16_t col, uint8_t* cells, int16_t count) {
    const uint8_t* const video = video_memory();
    long offset = synced_offset(row, col);
    for (int16_t i = 0; i < count; ++i, offset += 2) {
        wait_for_retrace();
        if (in_page(offset, 2)) std::memcpy(cells + i * 2, video + offset, 2);
    }
}

void set_hardware_cursor(int16_t row, int16_t col) { platform_set_cursor(row, col); }

void hide_cursor() { set_hardware_cursor(25, 81); }

void scroll_rect_up(int16_t top, int16_t left, int16_t bottom, int16_t right, int16_t lines, int16_t attr) {
    platform_scroll_up(top, left, bottom, right, lines, attr & 0xFF);
}

void scroll_rect_down(int16_t top, int16_t left, int16_t bottom, int16_t right, int16_t lines, int16_t attr) {
    platform_scroll_down(top, left, bottom, right, lines, attr & 0xFF);
}

void beep() {
    if (beep_enabled) platform_bell();
}

void update_screen() { platform_flush(); }

void pause_screen(int32_t count) { platform_delay(count); }

const char* enter_full_screen() { return platform_enter_full_screen(); }

void leave_full_screen() { platform_leave_full_screen(); }
