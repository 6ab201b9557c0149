// Dragging a window's outline with scripted keys on the memory screen: moves
// and sizes within the limits, the ending keys, the prompt line, and a screen
// that changes only where the window was and where it went.
#include <initializer_list>
#include <string>
#include <vector>

#include "window_test_fixture.h"

namespace {

const std::string MOVE_TEXT = " Use Arrows to Move Window -- Press End to Change Size -- Return to Quit";
const std::string SIZE_TEXT = " Use Arrows to Change Size -- Press End to Move Window -- Return to Quit";

struct Corners {
    int16_t top, left, bottom, right;
    bool operator==(const Corners& o) const {
        return top == o.top && left == o.left && bottom == o.bottom && right == o.right;
    }
};

std::ostream& operator<<(std::ostream& out, const Corners& c) {
    return out << c.top << "," << c.left << "-" << c.bottom << "," << c.right;
}

std::vector<int> repeat(int key, int times) { return std::vector<int>(size_t(times), key); }

std::vector<int> keys(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

class WindowMove : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        snapshots.clear();
    }
    void TearDown() override {
        key_filter = nullptr;
        WindowTest::TearDown();
    }

    static void feed(const std::vector<int>& codes) {
        for (int code : codes) memory_feed_key(code);
    }

    static Corners corners_of(int16_t n) {
        const WindowRecord* w = get_window_record(n);
        return {w->top, w->left, w->bottom, w->right};
    }

    // A window whose buffer is all `code`, shown once filled.
    static int16_t window_with(Corners c, uint16_t flags, int16_t rows, int16_t cols, char code) {
        int16_t n = create_window_ex(c.top, c.left, c.bottom, c.right, nullptr, uint16_t(flags & ~WF_VISIBLE),
                                     rows, cols);
        WindowRecord* w = get_window_record(n);
        for (int i = 0; i < w->buffer_rows * w->buffer_cols; ++i) w->buffer[i * 2] = uint8_t(code);
        show_window(n);
        return n;
    }

    // F2, the drag's keys, then a key that get_key must hand out: the drag
    // ended exactly at the script's last key.
    static void drag_through_get_key(const std::vector<int>& drag_keys) {
        memory_feed_key(KC_F2);
        feed(drag_keys);
        memory_feed_key('z');
        EXPECT_EQ(get_key(), 'z');
        EXPECT_EQ(memory_chars_left(), 0);
        EXPECT_EQ(moving_window, 0);
    }

    // Window 1 lies under the dragged window 2 and reaches the bottom row, which
    // the prompt line covers during the drag.
    static int16_t build_scene(Corners dragged) {
        paint_pattern();
        create_window_ex(12, 0, 24, 60, "UNDER", WF_BORDER | WF_VISIBLE, 0, 0);
        int16_t n = create_window_ex(dragged.top, dragged.left, dragged.bottom, dragged.right, "DRAGGED",
                                     WF_BORDER | WF_VISIBLE | WF_CURSOR, 0, 40);
        print_at(1, 2, "text");
        set_cursor(1, 2);
        return n;
    }

    struct Snapshot {
        std::vector<uint8_t> screen, image;
        int16_t overlap_check, moving_window;
    };
    static std::vector<Snapshot> snapshots;

    // Records what the screen shows each time the drag waits for a key.
    static void record_snapshots() {
        key_filter = [](int16_t key) -> int16_t {
            snapshots.push_back({screen_snapshot(), std::vector<uint8_t>(screen_image, screen_image + 4000),
                                 overlap_check, moving_window});
            return key;
        };
    }
};

std::vector<WindowMove::Snapshot> WindowMove::snapshots;

struct DragCase {
    const char* name;
    uint16_t flags;
    int16_t buffer_rows, buffer_cols;
    std::vector<int> keys;  // ending key included
    Corners expected;
};

TEST_F(WindowMove, ArrowsMoveAndSizeTheWindowWithinTheRules) {
    const uint16_t bordered = WF_BORDER | WF_VISIBLE;
    const DragCase cases[] = {
        {"up stops at row 0", bordered, 0, 0, keys({repeat(KC_UP, 6), {KC_ENTER}}), {0, 10, 5, 40}},
        {"down stops at row 24", bordered, 0, 0, keys({repeat(KC_DOWN, 20), {KC_ENTER}}), {19, 10, 24, 40}},
        {"left stops at column 0", bordered, 0, 0, keys({repeat(KC_LEFT, 11), {KC_ENTER}}), {5, 0, 10, 30}},
        {"right stops at column 79",
         bordered,
         0,
         0,
         keys({repeat(KC_RIGHT, 45), {KC_ENTER}}),
         {5, 49, 10, 79}},
        {"size up keeps one interior row",
         bordered,
         0,
         0,
         keys({{KC_END}, repeat(KC_UP, 6), {KC_ENTER}}),
         {5, 10, 7, 40}},
        {"size left keeps one interior column",
         bordered,
         0,
         0,
         keys({{KC_END}, repeat(KC_LEFT, 40), {KC_ENTER}}),
         {5, 10, 10, 12}},
        {"a buffer of the interior's size never grows",
         bordered,
         0,
         0,
         {KC_END, KC_DOWN, KC_RIGHT, KC_ENTER},
         {5, 10, 10, 40}},
        {"shrunk, it grows back to its buffer and no further",
         bordered,
         0,
         0,
         keys({{KC_END, KC_UP, KC_UP},
               repeat(KC_LEFT, 3),
               repeat(KC_DOWN, 4),
               repeat(KC_RIGHT, 5),
               {KC_ENTER}}),
         {5, 10, 10, 40}},
        {"a larger buffer lets it grow to the buffer's size",
         bordered,
         8,
         40,
         keys({{KC_END}, repeat(KC_DOWN, 20), repeat(KC_RIGHT, 30), {KC_ENTER}}),
         {5, 10, 14, 51}},
        {"growth stops at the screen's edge",
         bordered,
         100,
         100,
         keys({{KC_END}, repeat(KC_DOWN, 30), repeat(KC_RIGHT, 50), {KC_ENTER}}),
         {5, 10, 24, 79}},
        {"without a border it shrinks to one cell",
         WF_VISIBLE,
         0,
         0,
         keys({{KC_END}, repeat(KC_UP, 10), repeat(KC_LEFT, 40), {KC_ENTER}}),
         {5, 10, 5, 10}},
        {"End twice is move mode again", bordered, 0, 0, {KC_END, KC_END, KC_UP, KC_ENTER}, {4, 10, 9, 40}},
        {"size mode moves only the bottom-right corner",
         bordered,
         0,
         0,
         {KC_UP, KC_END, KC_LEFT, KC_END, KC_RIGHT, KC_ENTER},
         {4, 11, 9, 40}},
        {"Esc keeps the last place", bordered, 0, 0, {KC_UP, KC_ESC}, {4, 10, 9, 40}},
        {"F2 keeps the last place", bordered, 0, 0, {KC_UP, KC_F2}, {4, 10, 9, 40}},
        {"F2 in size mode keeps the last size", bordered, 0, 0, {KC_END, KC_UP, KC_F2}, {5, 10, 9, 40}},
        {"other keys are ignored", bordered, 0, 0, {'a', KC_HOME, 10, KC_UP, KC_ENTER}, {4, 10, 9, 40}},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        int16_t n = window_with({5, 10, 10, 40}, c.flags, c.buffer_rows, c.buffer_cols, 'W');
        drag_through_get_key(c.keys);
        EXPECT_EQ(corners_of(n), c.expected);
        EXPECT_TRUE(screen_matches_image());
        EXPECT_EQ(memory_bell_count(), 0);
        TearDown();
    }
}

TEST_F(WindowMove, OnlyTheOutlineAndThePromptChangeWhileDragging) {
    const Corners start{5, 10, 10, 40};
    const int16_t n = build_scene(start);
    const int16_t frame_attr = get_window_record(n)->border_attr;
    const std::vector<uint8_t> before = screen_snapshot();
    const std::vector<uint8_t> image_before(screen_image, screen_image + 4000);
    overlap_check = 0;
    record_snapshots();
    drag_through_get_key({KC_UP, KC_END, KC_RIGHT, KC_ENTER});

    struct Expected {
        Corners outline;
        const std::string& prompt;
    };
    const Expected expected[] = {
        {{5, 10, 10, 40}, MOVE_TEXT},  // before Up
        {{4, 10, 9, 40}, MOVE_TEXT},   // before End
        {{4, 10, 9, 40}, SIZE_TEXT},   // before Right
        {{4, 10, 9, 41}, SIZE_TEXT},   // before Return
    };
    ASSERT_EQ(snapshots.size(), 6u);  // F2 first, the key after the drag last
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE("key " + std::to_string(i));
        const Snapshot& s = snapshots[i + 1];
        const Corners& o = expected[i].outline;
        const std::string prompt_row =
            "   " + expected[i].prompt + std::string(79 - 3 - expected[i].prompt.size(), ' ');
        EXPECT_EQ(s.overlap_check, 1);
        EXPECT_EQ(s.moving_window, 1);
        int wrong = 0;
        for (int r = 0; r < 25; ++r)
            for (int c = 0; c < 80; ++c) {
                const int i2 = (r * 80 + c) * 2;
                const bool on_rows = r == o.top || r == o.bottom;
                const bool on_cols = c == o.left || c == o.right;
                const bool inside = r >= o.top && r <= o.bottom && c >= o.left && c <= o.right;
                uint8_t want_char = before[i2], want_attr = before[i2 + 1];
                if (inside && (on_rows || on_cols)) {
                    want_attr = uint8_t(frame_attr);
                    if (on_rows && on_cols)
                        want_char = r == o.top ? (c == o.left ? 0xDA : 0xBF) : (c == o.left ? 0xC0 : 0xD9);
                    else
                        want_char = on_rows ? 0xC4 : 0xB3;
                } else if (r == 24 && c < 79) {
                    want_char = uint8_t(prompt_row[size_t(c)]);
                    want_attr = s.screen[i2 + 1];
                }
                if (s.screen[i2] != want_char || s.screen[i2 + 1] != want_attr) ++wrong;
                // The image holds the windows, not the outline.
                if (r != 24 || c == 79) {
                    if (s.image[i2] != image_before[i2] || s.image[i2 + 1] != image_before[i2 + 1]) ++wrong;
                }
            }
        EXPECT_EQ(wrong, 0);
    }
    EXPECT_EQ(overlap_check, 0);
}

TEST_F(WindowMove, AfterTheDragTheScreenIsAsIfTheWindowHadBeenMadeThere) {
    const Corners start{5, 10, 10, 40};
    const Corners end{4, 10, 9, 41};
    const int16_t n = build_scene(start);
    const std::vector<uint8_t> before = screen_snapshot();
    drag_through_get_key({KC_UP, KC_END, KC_RIGHT, KC_ENTER});
    EXPECT_EQ(corners_of(n), end);
    EXPECT_EQ(current_window, n);
    EXPECT_EQ(changed_outside(before, 4, 10, 10, 41), 0);
    const std::vector<uint8_t> moved = screen_snapshot();
    const int cursor_row = memory_cursor_row(), cursor_col = memory_cursor_col();

    TearDown();
    SetUp();
    build_scene(end);
    EXPECT_TRUE(moved == screen_snapshot());
    EXPECT_EQ(cursor_row, end.top + 1 + 1);
    EXPECT_EQ(cursor_col, end.left + 1 + 2);
    EXPECT_EQ(cursor_row, memory_cursor_row());
    EXPECT_EQ(cursor_col, memory_cursor_col());
}

TEST_F(WindowMove, HiddenClosedAndFixedWindowsAreNotDragged) {
    paint_pattern();
    const int16_t hidden = filled_window(5, 10, 10, 40, 'H', WF_BORDER);
    const int16_t fixed = filled_window(5, 10, 10, 40, 'F', WF_BORDER | WF_VISIBLE | WF_FIXED);
    const int16_t closed = filled_window(12, 10, 16, 40, 'C');
    close_window(closed);
    const std::vector<uint8_t> before = screen_snapshot();
    feed({KC_UP, KC_ENTER});
    const int chars = memory_chars_left();

    EXPECT_EQ(move_window_by_keys(hidden), -1);
    EXPECT_EQ(move_window_by_keys(closed), -1);
    EXPECT_EQ(move_window_by_keys(0), -1);
    EXPECT_EQ(move_window_by_keys(fixed), -2);
    EXPECT_EQ(memory_chars_left(), chars);
    EXPECT_TRUE(before == screen_snapshot());
    EXPECT_EQ(corners_of(fixed), (Corners{5, 10, 10, 40}));
    EXPECT_EQ(moving_window, 0);
}

TEST_F(WindowMove, WithoutAFreeWindowForThePromptNothingMoves) {
    paint_pattern();
    const int16_t n = filled_window(5, 10, 10, 40, 'W');
    while (create_window_ex(0, 0, 0, 0, nullptr, 0, 0, 0) > 0) {
    }
    const std::vector<uint8_t> before = screen_snapshot();
    feed({KC_UP, KC_ENTER});

    Corners c{5, 10, 10, 40};
    EXPECT_EQ(drag_outline(&c.top, &c.left, &c.bottom, &c.right, 0, 0, 24, 79, 0x70, 1, 4, 29, KC_F2), -3);
    EXPECT_EQ(c, (Corners{5, 10, 10, 40}));
    EXPECT_EQ(move_window_by_keys(n), 0);
    EXPECT_EQ(corners_of(n), (Corners{5, 10, 10, 40}));
    EXPECT_EQ(memory_chars_left(), 3);
    EXPECT_TRUE(before == screen_snapshot());
    EXPECT_EQ(moving_window, 0);
}

TEST_F(WindowMove, OutlineKeepsToTheCallersLimitsAndEndKeyAndLeavesNothingBehind) {
    struct OutlineCase {
        const char* name;
        std::vector<int> keys;
        Corners expected;
    };
    // Limits rows 2-14, columns 3-50; a border and a 6 x 20 interior at most.
    const OutlineCase cases[] = {
        {"moves stop at the top and left limits",
         keys({repeat(KC_UP, 10), repeat(KC_LEFT, 10), {'q'}}),
         {2, 3, 6, 23}},
        {"moves stop at the bottom and right limits",
         keys({repeat(KC_DOWN, 10), repeat(KC_RIGHT, 40), {'q'}}),
         {10, 30, 14, 50}},
        {"growth stops at the largest interior",
         keys({{KC_END}, repeat(KC_DOWN, 10), repeat(KC_RIGHT, 40), {KC_ESC}}),
         {5, 8, 12, 29}},
        {"growth stops at the limits",
         keys({repeat(KC_DOWN, 3),
               repeat(KC_RIGHT, 25),
               {KC_END},
               repeat(KC_DOWN, 10),
               repeat(KC_RIGHT, 5),
               {KC_ENTER}}),
         {8, 30, 14, 50}},
    };
    paint_pattern();
    filled_window(3, 5, 20, 60, 'W');
    const std::vector<uint8_t> before = screen_snapshot();
    const int16_t open_before = open_count;
    for (const OutlineCase& c : cases) {
        SCOPED_TRACE(c.name);
        feed(c.keys);
        memory_feed_key('z');
        Corners o{5, 8, 9, 28};
        EXPECT_EQ(drag_outline(&o.top, &o.left, &o.bottom, &o.right, 2, 3, 14, 50, 0x4F, 1, 6, 20, 'q'), 0);
        EXPECT_EQ(o, c.expected);
        EXPECT_EQ(get_key(), 'z');
        EXPECT_TRUE(before == screen_snapshot());
        EXPECT_EQ(open_count, open_before);
    }
}

}  // namespace
