// The accessors of the window table: records, flags, attributes, corners,
// sizes, views and cursors of open windows.
#include "screen/window.h"

WindowRecord* get_window_record(int16_t number) {
    WindowRecord* record = window_slot(number);
    if (record == nullptr || !(record->flags & WF_OPEN)) return nullptr;
    return record;
}

int16_t access_window_flags(int16_t number, uint16_t* flags, int16_t mode) {
    WindowRecord* record = get_window_record(number);
    if (record == nullptr) return -1;
    if (mode == WINDOW_ACCESS_GET)
        *flags = record->flags;
    else if (mode == WINDOW_ACCESS_SET)
        // Whether the slot is open is the table's own record, as at creation:
        // a flag word written from a literal must not close the window behind
        // the counts and the stacking order.
        record->flags = uint16_t(*flags | WF_OPEN);
    else
        return -2;
    return 0;
}

int16_t access_window_attributes(int16_t number, int16_t* border_attr, int16_t* clear_attr,
                                 int16_t* text_attr, int16_t* active_field_attr, int16_t* inactive_field_attr,
                                 int16_t* title_attr, int16_t mode) {
    WindowRecord* record = get_window_record(number);
    if (record == nullptr) return -2;
    int16_t* fields[] = {&record->border_attr,       &record->clear_attr,          &record->text_attr,
                         &record->active_field_attr, &record->inactive_field_attr, &record->title_attr};
    int16_t* values[] = {border_attr,       clear_attr,          text_attr,
                         active_field_attr, inactive_field_attr, title_attr};
    if (mode != WINDOW_ACCESS_GET && mode != WINDOW_ACCESS_SET) return -1;
    for (int i = 0; i < 6; ++i) {
        if (mode == WINDOW_ACCESS_GET)
            *values[i] = *fields[i];
        else
            *fields[i] = *values[i];
    }
    return 0;
}

int16_t get_window_corners(int16_t number, int16_t* top, int16_t* left, int16_t* bottom, int16_t* right) {
    const WindowRecord* record = get_window_record(number);
    if (record == nullptr) return -1;
    *top = record->top;
    *left = record->left;
    *bottom = record->bottom;
    *right = record->right;
    return 0;
}

// No open check: composition asks this of windows being closed.
int16_t window_interior_rows(int16_t number) {
    const WindowRecord* record = window_slot(number);
    if (record == nullptr) return 0;
    return record->bottom - record->top - 2 * window_border_width(*record) + 1;
}

int16_t window_interior_cols(int16_t number) {
    const WindowRecord* record = window_slot(number);
    if (record == nullptr) return 0;
    return record->right - record->left - 2 * window_border_width(*record) + 1;
}

int16_t get_window_size(int16_t number, int16_t* buffer_rows, int16_t* buffer_cols) {
    const WindowRecord* record = get_window_record(number);
    if (record == nullptr) return -1;
    *buffer_rows = record->buffer_rows;
    *buffer_cols = record->buffer_cols;
    return 0;
}

int16_t get_scroll_origin(int16_t number, int16_t* origin_row, int16_t* origin_col) {
    const WindowRecord* record = get_window_record(number);
    if (record == nullptr) return -1;
    *origin_row = record->origin_row;
    *origin_col = record->origin_col;
    return 0;
}

int16_t get_window_cursor(int16_t number, int16_t* cursor_row, int16_t* cursor_col) {
    const WindowRecord* record = get_window_record(number);
    if (record == nullptr) return -1;
    *cursor_row = record->cursor_row;
    *cursor_col = record->cursor_col;
    return 0;
}

uint8_t* get_window_buffer(int16_t number) {
    const WindowRecord* record = get_window_record(number);
    return record == nullptr ? nullptr : record->buffer;
}
