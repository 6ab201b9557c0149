#include "screen/window_move.h"

#include "screen/keyboard.h"
#include "screen/window.h"

int16_t move_window_by_keys(int16_t window) {
    // A closed slot may still carry WF_VISIBLE: only open windows are dragged.
    const WindowRecord* record = get_window_record(window);
    if (record == nullptr || !(record->flags & WF_VISIBLE)) return -1;
    if (record->flags & WF_FIXED) return -2;
    const int16_t border = window_border_width(*record);

    moving_window = 1;
    int16_t top = record->top;
    int16_t left = record->left;
    int16_t bottom = record->bottom;
    int16_t right = record->right;
    drag_outline(&top, &left, &bottom, &right, 0, 0, IMAGE_ROWS - 1, IMAGE_COLS - 1, record->border_attr,
                 border, record->buffer_rows, record->buffer_cols, move_end_key);
    // Even a drag that could not start redraws the window in place.
    move_window(window, top, left, bottom, right);
    moving_window = 0;
    return 0;
}
