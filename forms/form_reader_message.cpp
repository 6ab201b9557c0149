#include <cstring>

#include "forms/form_reader.h"
#include "screen/output.h"
#include "screen/window.h"

int16_t message_window_number = 0;
int16_t message_row = 0;
int16_t message_col = 0;
int16_t message_length = 0;

int16_t show_message(const char* text, int16_t attr) {
    const int16_t length = text ? static_cast<int16_t>(std::strlen(text)) : 0;
    const int16_t window = message_window_number;
    // Output to a window that is not open has no effect, so there is nothing
    // to draw; the length is still what the line holds from now on.
    const WindowRecord* record = get_window_record(window);
    if (record) {
        const int16_t fill = record->fill_char;
        const int16_t blank_attr = record->clear_attr;
        if (!text) set_window_cursor(window, message_row, message_col);
        else if (attr == -1) window_print_at(window, message_row, message_col, text);
        else window_print_at_attr(window, message_row, message_col, text, attr);
        for (int16_t i = length; i < message_length; ++i) window_put_char(window, fill, blank_attr);
    }
    message_length = length;
    return length;
}

int16_t set_message_window(int16_t window) {
    const int16_t previous = message_window_number;
    message_window_number = window;
    return previous;
}

int16_t message_window() { return message_window_number; }
