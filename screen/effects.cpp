#include "screen/effects.h"
#include "screen/draw.h"
#include "screen/output.h"
#include "screen/video.h"
#include "screen/window.h"

int16_t effect_delay = 2000;

// Each step is shown and paced in real time, a count of one about a
// microsecond, rather than by a loop whose speed depends on the processor.
void busy_wait(int32_t count) {
    if (count < 2) return;
    pause_screen(count);
}

void freeze_display() { display_frozen = 1; }

void thaw_display() {
    display_frozen = 0;
    int16_t number = current_window;
    const WindowRecord* w = get_window_record(number);
    // With no window open or the current one hidden there is nothing to show.
    if (w == nullptr || !(w->flags & WF_VISIBLE)) return;
    recompose_others(number);
    keep_cursor_visible(number);
    if (w->flags & WF_BORDER) draw_border(number, -1);
    compose_window(number);
    flush_window_down(number);
    update_cursor(number);
}

namespace {

struct Rect {
    int16_t top, left, bottom, right;
    int16_t width() const { return int16_t(right - left + 1); }
    int16_t height() const { return int16_t(bottom - top + 1); }
};

Rect outer_rect(const WindowRecord& w) { return {w.top, w.left, w.bottom, w.right}; }

int16_t min16(int a, int b) { return int16_t(a < b ? a : b); }

// Ring k: the rectangle shrunk by k rows and 2k columns, its sides two cells
// thick to match the two-column step. A ring turned inside out writes
// nothing: its side columns would lie outside the window.
void flush_ring(const Rect& r, int16_t k) {
    int16_t top = r.top + k, bottom = r.bottom - k;
    int16_t left = r.left + 2 * k, right = r.right - 2 * k;
    if (top > bottom || left > right) return;
    flush_outline(top, left, bottom, right);
    flush_outline(top, int16_t(left + 1), bottom, int16_t(left + 1));
    flush_outline(top, int16_t(right - 1), bottom, int16_t(right - 1));
}

bool has_rings(const Rect& r) { return r.top < r.bottom && r.left < r.right; }

int16_t ring_count(const Rect& r) { return int16_t(min16(r.width() / 2, r.height()) / 2); }

void explode(const Rect& r) {
    if (!has_rings(r)) {
        flush_outline(r.top, r.left, r.bottom, r.right);
        return;
    }
    int16_t s = ring_count(r);
    int32_t delay = effect_delay - 200 * s;
    if (s < 2) s = min16(r.width(), r.height());
    for (int16_t k = s; k >= 1; --k) {
        flush_ring(r, k);
        busy_wait(delay);
    }
    flush_ring(r, 0);
}

void implode(const Rect& r) {
    if (!has_rings(r)) {
        flush_outline(r.top, r.left, r.bottom, r.right);
        return;
    }
    int16_t s = ring_count(r);
    int32_t delay = effect_delay - 200 * s;
    for (int16_t k = 0; k <= s; ++k) {
        if (k > 0) busy_wait(delay);
        flush_ring(r, k);
    }
}

void diagonal_frames(const WindowRecord& w, bool growing) {
    Rect r = outer_rect(w);
    int16_t n = min16(r.width() / 2, r.height());
    int32_t delay = effect_delay - 200 * n;
    for (int16_t i = 1; i < n; ++i) {
        if (growing)
            draw_frame_direct(r.top, r.left, int16_t(r.top + i), int16_t(r.left + 2 * i), w.border_attr);
        else
            draw_frame_direct(r.top, r.left, int16_t(r.bottom - i), int16_t(r.right - 2 * i), w.border_attr);
        busy_wait(delay);
    }
}

void write_image_row(int16_t image_row, int16_t screen_row_to, const Rect& r) {
    write_screen_cells(screen_row_to, r.left, screen_image + (image_row * IMAGE_COLS + r.left) * CELL_BYTES,
                       r.width());
}

// The bottom row enters first and the window unrolls downward.
void roll_down(const Rect& r) {
    int32_t delay = effect_delay / 2 - r.width() * r.height();
    for (int16_t i = 0; i < r.height(); ++i) {
        if (i > 0) scroll_rect_down(r.top, r.left, int16_t(r.top + i), r.right, 1, default_clear_attr);
        write_image_row(int16_t(r.bottom - i), r.top, r);
        busy_wait(delay);
    }
}

// The window rolls up into its top row, uncovering what lies below.
void roll_up(const Rect& r) {
    int16_t n = int16_t(r.bottom - r.top);
    int32_t delay = effect_delay / 2 - r.width() * (n + 1);
    for (int16_t i = 0; i <= n; ++i) {
        int16_t y = int16_t(r.bottom - i);
        if (i < n) scroll_rect_up(r.top, r.left, y, r.right, 1, default_clear_attr);
        write_image_row(y, y, r);
        busy_wait(delay);
    }
}

// A window comes in from its top row and goes from its bottom row.
void flush_window(int16_t window, bool showing) {
    if (showing)
        flush_window_down(window);
    else
        flush_window_up(window);
}

void play_effect(int16_t window, bool showing) {
    const WindowRecord* w = window_slot(window);
    if (w == nullptr) return;
    switch (w->flags & WF_EFFECT) {
    case WF_EFFECT_EXPLODE: showing ? explode(outer_rect(*w)) : implode(outer_rect(*w)); break;
    case WF_EFFECT_DIAGONAL:
        diagonal_frames(*w, showing);
        flush_window(window, showing);
        break;
    case WF_EFFECT_ROLL: showing ? roll_down(outer_rect(*w)) : roll_up(outer_rect(*w)); break;
    default: flush_window(window, showing); break;
    }
}

}  // namespace

void show_with_effect(int16_t window) { play_effect(window, true); }

void hide_with_effect(int16_t window) { play_effect(window, false); }
