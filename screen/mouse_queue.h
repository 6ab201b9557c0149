/// @file
/// How a device queues a mouse event among its console characters: a marker
/// holding the event's cell, then 0 and the event's scan code as for any
/// extended key, so that the cell is known by the time the key is read.
/// Markers are negative, which no console character is.
#pragma once
#include <algorithm>
#include <deque>

/// The screen cell of a mouse event.
struct MouseCell {
    int row = 0;  ///< from 0
    int col = 0;  ///< from 0
};

/// Rows and columns beyond this are taken as this, so both fit one marker.
constexpr int MOUSE_CELL_LIMIT = 0x7FFF;

/// Appends the event to a device's console characters. `key_code` is one of
/// the KC_MOUSE_ codes.
inline void queue_mouse_event(std::deque<int>& chars, int key_code, int row, int col) {
    row = std::clamp(row, 0, MOUSE_CELL_LIMIT);
    col = std::clamp(col, 0, MOUSE_CELL_LIMIT);
    chars.push_back(-1 - (row << 15 | col));
    chars.push_back(0);
    chars.push_back(key_code - 256);
}

/// Takes the markers at the front of `chars` into `cell`.
inline void take_mouse_markers(std::deque<int>& chars, MouseCell& cell) {
    while (!chars.empty() && chars.front() < 0) {
        const int marker = -1 - chars.front();
        chars.pop_front();
        cell.row = marker >> 15;
        cell.col = marker & MOUSE_CELL_LIMIT;
    }
}

/// The next console character of `chars`, the mouse markers before it taken
/// into `cell`; Esc (27) when none is left, as input that has gone away reads.
inline int take_console_char(std::deque<int>& chars, MouseCell& cell) {
    take_mouse_markers(chars, cell);
    if (chars.empty()) return 27;
    const int ch = chars.front();
    chars.pop_front();
    return ch;
}
