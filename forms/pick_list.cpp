/*
 * Shows a choice list in a popup window and runs it until the user takes an entry or leaves. The
 * first item is a header whose name holds the layout numbers and the title; the entries after it
 * count from 1. pick_from_list_at measures the list, opens and fills the window and hands a Popup
 * to run_keys, which returns an entry number or a PICK_ code. *picked follows the highlight all
 * the while.
 */
#include "forms/pick_list.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "screen/key_codes.h"
#include "screen/keyboard.h"
#include "screen/mouse.h"
#include "screen/output.h"
#include "screen/startup.h"
#include "screen/video.h"
#include "screen/window.h"

// Non-zero lets key_accept leave the list with PICK_ACCEPT; at 0 the key is treated like any other
// key without a list function.
int16_t pick_accept_ends_form = 0;

void paint_list_row(int16_t window, int16_t row, int16_t col, int16_t attr, int16_t count) {
    set_window_cursor(window, row, col);
    set_cell_attributes(window, attr, count);
}

namespace {

// State of one open popup, shared by the helpers below. list is the header item, so valid values
// of current run from 1 to count.
struct Popup {
    ChoiceItem* list;
    int16_t window;
    int16_t count;  // entries, not counting the header item
    int16_t width;  // interior width
    int16_t page;   // rows shown at once
    int16_t highlight, normal;
    bool wraps;       // a one-line popup steps round from one end to the other
    int16_t current;  // 1-based entry number
};

// Number 0 gives the header itself. The walk does not test for the end, so number must not exceed
// the count of entries.
ChoiceItem* entry(ChoiceItem* list, int16_t number) {
    ChoiceItem* item = list;
    for (int16_t i = 0; i < number; ++i) item = item->next;
    return item;
}

int16_t refuse(ChoiceItem** picked) {
    *picked = nullptr;
    beep();
    return PICK_NO_POPUP;
}

void move_to(Popup& p, int16_t number, ChoiceItem** picked) {
    // The old row loses its highlight before current changes; the new one is painted when run_keys
    // comes back to the top of its loop.
    paint_list_row(p.window, p.current - 1, 0, p.normal, p.width);
    p.current = number;
    *picked = entry(p.list, number);
}

// The entry shown on the mouse's cell, or 0 when it is not on one.
int16_t entry_under_mouse(const Popup& p) {
    const WindowRecord* record = get_window_record(p.window);
    const int16_t b = window_border_width(*record);
    // With the mouse on row 8, a window top of 5 and a border of 1, row is 2; if the window is
    // scrolled by an origin_row of 10, that is entry 13.
    const int16_t row = static_cast<int16_t>(mouse_row - record->top - b);
    const int16_t col = static_cast<int16_t>(mouse_col - record->left - b);
    if (row < 0 || row >= p.page || col < 0 || col >= p.width) return 0;
    const int16_t number = static_cast<int16_t>(row + record->origin_row + 1);
    return number <= p.count ? number : 0;
}

// A click takes the entry under it; the wheel steps as the list keys do,
// stopping quietly at the ends.
bool follow_mouse(Popup& p, int16_t key, ChoiceItem** picked) {
    // A wheel step still ends in false, so run_keys goes on waiting; only a click on an entry
    // returns true and takes it.
    if (key == KC_MOUSE_WHEEL_UP && p.current > 1) move_to(p, p.current - 1, picked);
    if (key == KC_MOUSE_WHEEL_DOWN && p.current < p.count) move_to(p, p.current + 1, picked);
    if (key != KC_MOUSE_CLICK && key != KC_MOUSE_DOUBLE_CLICK) return false;
    const int16_t number = entry_under_mouse(p);
    if (number == 0) return false;
    move_to(p, number, picked);
    return true;
}

int16_t run_keys(Popup& p, ChoiceItem** picked) {
    for (;;) {
        paint_list_row(p.window, p.current - 1, 0, p.highlight, p.width);
        const int16_t key = get_key_with_mouse();
        if (is_mouse_key(key)) {
            if (follow_mouse(p, key, picked)) return p.current;
        } else if (key == key_list_prev) {
            if (p.current > 1)
                move_to(p, p.current - 1, picked);
            else if (p.wraps)
                move_to(p, p.count, picked);
            else
                beep();
        } else if (key == key_list_next) {
            if (p.current < p.count)
                move_to(p, p.current + 1, picked);
            else if (p.wraps)
                move_to(p, 1, picked);
            else
                beep();
        } else if (key == KC_ENTER) {
            return p.current;
        } else if (key == key_list_page_down) {
            // With 20 entries and a page of 8, entry 15 goes to 20 rather than 23, and a further
            // press beeps. Paging does not wrap, even in a one-line popup.
            if (p.current == p.count)
                beep();
            else
                move_to(p, std::min<int16_t>(p.current + p.page, p.count), picked);
        } else if (key == key_list_page_up) {
            if (p.current == 1)
                beep();
            else
                move_to(p, std::max<int16_t>(p.current - p.page, 1), picked);
        } else if (key == key_prev_field) {
            // On this and the other PICK_ returns *picked still holds the highlighted entry, so a
            // caller has to look at the result before using it.
            return PICK_PREV_FIELD;
        } else if (key == key_next_field) {
            return PICK_NEXT_FIELD;
        } else if (key == key_escape) {
            return PICK_ESCAPE;
        } else if (key == key_accept && pick_accept_ends_form) {
            return PICK_ACCEPT;
        } else if (!last_key_extended) {
            // The key is put back so that whoever reads the keyboard next receives it as typed
            // input.
            push_key(key);
            return PICK_TYPED;
        }  // other extended keys are ignored
    }
}

}  // namespace

int16_t pick_from_list(ChoiceItem* list, ChoiceItem** picked) {
    return pick_from_list_at(list, nullptr, picked);
}

int16_t pick_from_list_at(ChoiceItem* list, const ChoiceItem* start, ChoiceItem** picked) {
    if (!list || list->magic != CHOICE_ITEM_MAGIC) {
        last_error = FORM_ERR_NOT_CHOICE_LIST;
        return refuse(picked);
    }
    const ListHeader header = read_list_header(list->name ? list->name : "");
    int count = 0;
    int width = static_cast<int>(std::strlen(header.title));
    int initial = header.initial;
    for (const ChoiceItem* item = list->next; item; item = item->next) {
        ++count;
        width = std::max(width, static_cast<int>(std::strlen(item->name)));
        // A start that is null or not in the list matches nothing, and the header's initial entry
        // stands.
        if (item == start) initial = count;
    }
    // This also keeps entry() within the list, as it is called with initial below.
    if (count == 0 || initial < 1 || initial > count) {
        last_error = FORM_ERR_NO_SUCH_CHOICE;
        return refuse(picked);
    }
    const int b = header.max_visible == 1 ? 0 : 1;
    const uint16_t flags = WF_SCROLLBARS | (b ? WF_BORDER : 0);
    int left = header.left;
    // Moves the popup left until it fits: left 60, width 30 and a border would end at column 91,
    // so left becomes 48 and the right edge 79.
    if (left + width + 2 * b - 1 > 79) left = 80 - 2 * b - width;
    const int visible = std::min<int>(count, header.max_visible);
    int top = header.top;
    if (top + visible + 2 * b - 1 > 24) top = 25 - 2 * b - visible;
    // The corners are inclusive: a border adds a cell on both sides, so the far corner is one past
    // the text, while without one it is the last text cell.
    const int d = b ? 1 : -1;
    // A list too long or too wide for the screen gives corners the window
    // table refuses, as does a table without a free window.
    const int16_t window =
        create_window_ex(top, left, top + visible + d, left + width + d, header.title, flags, count, 0);
    if (window < 0) return refuse(picked);

    ChoiceItem* item = list->next;
    // Entry n goes on row n - 1, the numbering that move_to and entry_under_mouse count on.
    for (int16_t row = 0; item; item = item->next, ++row) window_print_at(window, row, 0, item->name);
    const WindowRecord* record = get_window_record(window);
    Popup p{list,
            window,
            static_cast<int16_t>(count),
            static_cast<int16_t>(width),
            window_interior_rows(window),
            record->active_field_attr,
            record->text_attr,
            b == 0,
            static_cast<int16_t>(initial)};
    *picked = entry(list, p.current);
    // By now the rows are filled and *picked is set, so Enter pressed at once takes the initial
    // entry.
    show_window(window);
    const int16_t result = run_keys(p, picked);
    close_window(window);
    return result;
}

ListHeader read_list_header(const char* header) {
    int numbers[4] = {0, 0, 999, 1};  // what a header that gives fewer numbers gets
    // Scanning stops at the first thing that is not a number, so "5 10 Colours" gives 5, 10, 999
    // and 1.
    std::sscanf(header, "%d %d %d %d ", &numbers[0], &numbers[1], &numbers[2], &numbers[3]);
    // The title runs from the first letter A to Z or a to z and is empty when there is none. It
    // points into the header string, which has to outlive the result.
    const char* title = header;
    while (*title != '\0' && !((*title >= 'A' && *title <= 'Z') || (*title >= 'a' && *title <= 'z'))) ++title;
    return ListHeader{static_cast<int16_t>(numbers[0]), static_cast<int16_t>(numbers[1]),
                      static_cast<int16_t>(numbers[2]), static_cast<int16_t>(numbers[3]), title};
}
