// Console output as DOS wrote it: to standard output, and through the BIOS
// teletype onto the screen at the cursor, so that what a program printed
// before its windows is in video memory when the library captures it.
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "screen/platform.h"

namespace {

constexpr int ROWS = 25;
constexpr int COLS = 80;
constexpr int TAB_WIDTH = 8;

// Teletype output keeps the attribute of the cell it writes into; a line
// scrolled in at the bottom is blank in the attribute of a cleared screen.
void teletype(uint8_t ch) {
    int row = platform_cursor_row();
    int col = platform_cursor_col();
    if (row < 0 || row >= ROWS || col < 0 || col >= COLS) {
        row = row < 0 ? 0 : row >= ROWS ? ROWS - 1 : row;
        col = col < 0 ? 0 : col >= COLS ? COLS - 1 : col;
    }
    switch (ch) {
    case '\n':
        col = 0;  // the C library wrote carriage return and line feed
        ++row;
        break;
    case '\r': col = 0; break;
    case '\b':
        if (col > 0) --col;
        break;
    case '\a': break;
    case '\t':
        do teletype(' ');
        while (platform_cursor_col() % TAB_WIDTH != 0);
        return;
    default:
        video_memory()[(row * COLS + col) * 2] = ch;
        if (++col == COLS) {
            col = 0;
            ++row;
        }
    }
    if (row == ROWS) {
        platform_scroll_up(0, 0, ROWS - 1, COLS - 1, 1, 0x07);
        row = ROWS - 1;
    }
    platform_set_cursor(row, col);
}

}  // namespace

void console_write(const char* text) {
    // While the terminal shows the full screen, text sent to it would land
    // in the middle of the picture; video memory shows it instead.
    if (!platform_device().owns_stdout()) {
        std::fputs(text, stdout);
        std::fflush(stdout);
    }
    for (const char* p = text; *p; ++p) teletype(static_cast<uint8_t>(*p));
}

void console_printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (length >= 0) {
        std::vector<char> text(static_cast<size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, again);
        console_write(text.data());
    }
    va_end(again);
}
