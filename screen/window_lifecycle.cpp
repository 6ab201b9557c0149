#include "screen/draw.h"
#include "screen/effects.h"
#include "screen/lib_alloc.h"
#include "screen/output.h"
#include "screen/startup.h"
#include "screen/video.h"
#include "screen/window.h"

// Draws a window into the screen image: border first, then its interior.
static void paint_window(int16_t number, const WindowRecord& record) {
    if (record.flags & WF_BORDER) draw_border(number, -1);
    compose_window(number);
}

static void stack_on_top(int16_t number) {
    ++stacked_count;
    raise_window(number);
}

// A visible window that never reached the stacking order (its flags set by
// hand) must not lower the count.
static void take_off_stack(int16_t number) {
    if (!is_stacked(number)) return;
    unstack_window(number);
    --stacked_count;
}

int16_t open_window(int16_t number) {
    if (images_stale) reset_screen_images();
    WindowRecord* record = window_slot(number);
    if (record == nullptr) return -1;
    if (record->flags & WF_OPEN) {
        last_error = 15;
        return -1;
    }
    if (record->buffer == nullptr) return -1;  // never defined
    record->flags |= WF_OPEN;
    fill_window_buffer(number, record->clear_attr);
    current_window = number;
    if (record->flags & WF_VISIBLE) {
        paint_window(number, *record);
        stack_on_top(number);
        show_with_effect(number);
        update_cursor(number);
    }
    ++open_count;
    return 0;
}

static void free_window_storage(WindowRecord& record) {
    lib_free(record.buffer);
    lib_free(record.title);
    record.buffer = nullptr;
    record.title = nullptr;
}

int16_t close_window(int16_t number) {
    WindowRecord* record = get_window_record(number);
    if (record == nullptr) return -1;
    record->flags &= ~WF_OPEN;
    if (record->flags & WF_VISIBLE) {
        restore_background(number);
        bool others_stacked = stacked_count >= 2;
        if (others_stacked) recompose_others(number);
        take_off_stack(number);
        hide_with_effect(number);
        if (others_stacked) {
            if (number == current_window)
                select_window(stacking_order[stacked_count]);
            else
                update_cursor(current_window);
        }
    } else {
        take_off_stack(number);
    }
    --open_count;
    free_window_storage(*record);
    return 0;
}

int16_t show_window(int16_t number) {
    WindowRecord* record = get_window_record(number);
    if (record == nullptr) return -1;
    if (record->flags & WF_VISIBLE) return 0;
    record->flags |= WF_VISIBLE;
    if (is_stacked(number)) {
        // Shown before and hidden since: it comes back at its old place.
        recompose_all(number);
    } else {
        paint_window(number, *record);
        stack_on_top(number);
    }
    show_with_effect(number);
    update_cursor(current_window);
    return 0;
}

int16_t hide_window(int16_t number) {
    WindowRecord* record = get_window_record(number);
    if (record == nullptr) return -1;
    if (!(record->flags & WF_VISIBLE)) return 0;
    record->flags &= ~WF_VISIBLE;
    restore_background(number);
    if (stacked_count > 1) recompose_others(number);
    if (number == current_window) hide_cursor();
    recompose_all(number);
    hide_with_effect(number);
    return 0;
}

int16_t select_window(int16_t number) {
    WindowRecord* record = get_window_record(number);
    if (record == nullptr) return -1;
    int16_t previous = current_window;
    if ((record->flags & WF_VISIBLE) && number != current_window) {
        restore_background(number);
        recompose_others(number);
        paint_window(number, *record);
        // Made visible through its flags, it has no place in the order yet.
        if (is_stacked(number))
            raise_window(number);
        else
            stack_on_top(number);
        flush_window_down(number);
        current_window = number;
        update_cursor(number);
    } else {
        current_window = number;
        if (is_stacked(number)) raise_window(number);
    }
    screen_row = record->cursor_row;
    screen_col = record->cursor_col;
    return previous;
}

int16_t move_window(int16_t number, int16_t top, int16_t left, int16_t bottom, int16_t right) {
    WindowRecord* record = get_window_record(number);
    if (record == nullptr || !(record->flags & WF_VISIBLE)) return -1;
    int16_t b = (record->flags & WF_BORDER) ? 2 : 0;
    if (bottom < top + b || right < left + b || right > 79 || bottom > 24 || top < 0 || left < 0) return -2;
    hide_window(number);
    if (bottom - top - b + 1 >= record->buffer_rows) bottom = top + b + record->buffer_rows - 1;
    if (right - left - b + 1 >= record->buffer_cols) right = left + b + record->buffer_cols - 1;
    record->top = top;
    record->left = left;
    record->bottom = bottom;
    record->right = right;
    record->origin_row = 0;
    record->origin_col = 0;
    keep_cursor_visible(number);
    show_window(number);
    return 0;
}
