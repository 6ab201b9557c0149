/*
 * Moves or resizes a rectangle by keys and hands the result back through the caller's pointers.
 * The frame is drawn straight onto the screen and never enters the screen image, so erasing it
 * means flushing the same edges from that image. An accepted key changes a copy in step_outline,
 * then the old frame is erased and the new one drawn. The pointers are written only after the
 * loop, so a failed prompt window returns -3 with them untouched.
 */
#include "screen/window_move.h"

#include "screen/draw.h"
#include "screen/key_codes.h"
#include "screen/keyboard.h"
#include "screen/output.h"
#include "screen/window.h"

namespace {

// The two texts are equally long, so each overwrites the other completely without clearing the
// line.
constexpr const char* MOVE_PROMPT =
    " Use Arrows to Move Window -- Press End to Change Size -- Return to Quit";
constexpr const char* SIZE_PROMPT =
    " Use Arrows to Change Size -- Press End to Move Window -- Return to Quit";

struct Outline {
    int16_t top, left, bottom, right;
};

struct Limits {
    int16_t min_row, min_col, max_row, max_col;
    int16_t border2;  // twice the border width
    int16_t max_rows, max_cols;
};

// Applies one arrow key to the outline when the mode's rule allows it;
// false when the key is to be ignored.
bool step_outline(Outline& o, const Limits& l, bool size_mode, int16_t key) {
    if (!size_mode) {
        switch (key) {
        case KC_UP:
            if (o.top <= l.min_row) return false;
            --o.top, --o.bottom;
            return true;
        case KC_DOWN:
            if (o.bottom >= l.max_row) return false;
            ++o.top, ++o.bottom;
            return true;
        case KC_LEFT:
            if (o.left <= l.min_col) return false;
            --o.left, --o.right;
            return true;
        case KC_RIGHT:
            if (o.right >= l.max_col) return false;
            ++o.left, ++o.right;
            return true;
        }
        return false;
    }
    // Top and left stay fixed here. With border 1, max_rows 10 and top 5, bottom can go from 7
    // (one interior row) to 16 (ten), or only to max_row if that is less.
    switch (key) {
    case KC_UP:
        if (o.bottom <= o.top + l.border2) return false;
        --o.bottom;
        return true;
    case KC_DOWN:
        if (o.bottom >= o.top + l.border2 + l.max_rows - 1 || o.bottom >= l.max_row) return false;
        ++o.bottom;
        return true;
    case KC_LEFT:
        if (o.right <= o.left + l.border2) return false;
        --o.right;
        return true;
    case KC_RIGHT:
        if (o.right >= o.left + l.border2 + l.max_cols - 1 || o.right >= l.max_col) return false;
        ++o.right;
        return true;
    }
    return false;
}

void show_prompt(int16_t prompt, bool size_mode) {
    window_print_at(prompt, 0, 3, size_mode ? SIZE_PROMPT : MOVE_PROMPT);
}

void draw_outline(const Outline& o, int16_t attr) {
    draw_frame_direct(o.top, o.left, o.bottom, o.right, attr);
}

}  // namespace

int16_t drag_outline(int16_t* top, int16_t* left, int16_t* bottom, int16_t* right, int16_t min_row,
                     int16_t min_col, int16_t max_row, int16_t max_col, int16_t attr, int16_t border,
                     int16_t max_rows, int16_t max_cols, int16_t end_key) {
    const int16_t prompt =
        create_window_ex(IMAGE_ROWS - 1, 0, IMAGE_ROWS - 1, IMAGE_COLS - 2, nullptr, WF_VISIBLE, 0, 0);
    if (prompt < 0) return -3;
    // Set for the length of the drag and put back after the loop; the early return above comes
    // before the change, so it has nothing to restore.
    const int16_t saved_overlap_check = overlap_check;
    overlap_check = 1;

    const Limits limits{min_row, min_col, max_row, max_col, int16_t(2 * border), max_rows, max_cols};
    Outline outline{*top, *left, *bottom, *right};
    bool size_mode = false;
    draw_outline(outline, attr);
    show_prompt(prompt, size_mode);

    for (;;) {
        const int16_t key = get_key();
        // Tested before KC_END, so an end_key equal to KC_END finishes instead of switching mode.
        // All three keys keep the current outline and lead to the same return value, 0.
        if (key == KC_ENTER || key == key_escape || key == end_key) break;
        if (key == KC_END) {
            size_mode = !size_mode;
            show_prompt(prompt, size_mode);
            continue;
        }
        Outline next = outline;
        if (!step_outline(next, limits, size_mode, key)) continue;
        // The old frame goes first: erasing it after drawing would also wipe the cells the two
        // frames share.
        flush_outline(outline.top, outline.left, outline.bottom, outline.right);
        outline = next;
        draw_outline(outline, attr);
    }

    overlap_check = saved_overlap_check;
    flush_outline(outline.top, outline.left, outline.bottom, outline.right);
    close_window(prompt);
    *top = outline.top;
    *left = outline.left;
    *bottom = outline.bottom;
    *right = outline.right;
    return 0;
}
