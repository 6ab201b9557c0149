/*
 * Reduces reports to wheel and left-press events, pairing presses by the cell and time kept from
 * the previous one.
 */
#include "screen/terminal/mouse_reports.h"

#include "screen/key_codes.h"
#include "screen/mouse_queue.h"

namespace {

constexpr long long DOUBLE_CLICK_MS = 400;
constexpr int MODIFIER_BITS = 4 | 8 | 16;  // Shift, Meta, Ctrl
constexpr int MOTION = 32;
constexpr int LEFT = 0, WHEEL_UP = 64, WHEEL_DOWN = 65;

}  // namespace

void MouseReports::report(int button, bool press, int row, int col, std::deque<int>& out) {
    if (!press || (button & MOTION)) return;
    // Held modifiers are masked out, so a wheel-up with Ctrl, 64 + 16 = 80, still counts as 64.
    switch (button & ~MODIFIER_BITS) {
    case WHEEL_UP: return queue_mouse_event(out, KC_MOUSE_WHEEL_UP, row, col);
    case WHEEL_DOWN: return queue_mouse_event(out, KC_MOUSE_WHEEL_DOWN, row, col);
    case LEFT: break;
    default: return;
    }
    // A gap of exactly 400 ms still pairs; a stored row of -1 matches no cell, since rows start at
    // 0.
    const bool second = row == last_row_ && col == last_col_ && now_ - last_click_ <= DOUBLE_CLICK_MS;
    queue_mouse_event(out, second ? KC_MOUSE_DOUBLE_CLICK : KC_MOUSE_CLICK, row, col);
    // A third press starts again with a click.
    last_row_ = second ? -1 : row;
    last_col_ = col;
    last_click_ = now_;
}
