// Mouse reports as the terminal sends them, turned into mouse events that
// only get_key_with_mouse hands out, with the cell they happened on.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "screen/mouse_queue.h"
#include "screen/terminal/key_decoder.h"
#include "tests/screen/window_test_fixture.h"

namespace {

struct Event {
    int16_t key, row, col;
    bool operator==(const Event& o) const { return key == o.key && row == o.row && col == o.col; }
};

void PrintTo(const Event& e, std::ostream* os) { *os << e.key << "@" << e.row << "," << e.col; }

// Each report fed at its time in milliseconds; the events as a reader gets them.
std::vector<Event> events_of(const std::vector<std::pair<long long, std::string>>& reports) {
    KeyDecoder decoder;
    std::deque<int> chars;
    for (const auto& [time, bytes] : reports) {
        decoder.set_clock(time);
        for (char byte : bytes) decoder.feed(static_cast<uint8_t>(byte), chars);
    }
    std::vector<Event> events;
    MouseCell cell;
    for (;;) {
        take_mouse_markers(chars, cell);
        if (chars.size() < 2) break;
        EXPECT_EQ(chars[0], 0);
        events.push_back({static_cast<int16_t>(256 + chars[1]), static_cast<int16_t>(cell.row),
                          static_cast<int16_t>(cell.col)});
        chars.erase(chars.begin(), chars.begin() + 2);
    }
    EXPECT_TRUE(chars.empty());
    return events;
}

TEST(MouseReports, SgrAndX10FormsGiveEventsOnTheirCells) {
    const struct {
        const char* name;
        std::string bytes;
        Event event;
    } cases[] = {
        {"left press", "\033[<0;10;5M", {KC_MOUSE_CLICK, 4, 9}},
        {"with Ctrl", "\033[<16;1;1M", {KC_MOUSE_CLICK, 0, 0}},
        {"wheel up", "\033[<64;80;25M", {KC_MOUSE_WHEEL_UP, 24, 79}},
        {"wheel down with Shift", "\033[<69;3;2M", {KC_MOUSE_WHEEL_DOWN, 1, 2}},
        {"far cell", "\033[<0;300;120M", {KC_MOUSE_CLICK, 119, 299}},
        {"x10 press", "\033[M !%", {KC_MOUSE_CLICK, 4, 0}},
        {"x10 wheel", "\033[Ma*!", {KC_MOUSE_WHEEL_DOWN, 0, 9}},
    };
    for (const auto& c : cases) EXPECT_EQ(events_of({{0, c.bytes}}), std::vector<Event>{c.event}) << c.name;
}

TEST(MouseReports, ASecondPressSoonOnTheSameCellIsADoubleClick) {
    const std::string press = "\033[<0;10;5M", release = "\033[<0;10;5m";
    const Event click{KC_MOUSE_CLICK, 4, 9}, twice{KC_MOUSE_DOUBLE_CLICK, 4, 9};
    EXPECT_EQ(events_of({{1000, press + release}, {1300, press + release}}),
              (std::vector<Event>{click, twice}));
    EXPECT_EQ(events_of({{1000, press}, {1401, press}}), (std::vector<Event>{click, click})) << "too late";
    EXPECT_EQ(events_of({{1000, press}, {1100, "\033[<0;11;5M"}}),
              (std::vector<Event>{click, {KC_MOUSE_CLICK, 4, 10}}))
        << "another cell";
    EXPECT_EQ(events_of({{1000, press}, {1100, press}, {1200, press}}),
              (std::vector<Event>{click, twice, click}))
        << "a third press starts again";
}

TEST(MouseReports, KeysAroundAReportComeThrough) {
    KeyDecoder decoder;
    std::deque<int> chars;
    for (char byte : std::string("a\033[<64;2;2Mb\033[Ab")) decoder.feed(static_cast<uint8_t>(byte), chars);
    MouseCell cell;
    take_mouse_markers(chars, cell);
    ASSERT_EQ(chars.front(), 'a');
    chars.pop_front();
    take_mouse_markers(chars, cell);
    EXPECT_EQ(cell.row, 1);
    EXPECT_EQ(cell.col, 1);
    EXPECT_EQ(std::vector<int>(chars.begin(), chars.end()), (std::vector<int>{0, 0xF2, 'b', 0, 0x48, 'b'}));
}

using MouseKeys = WindowTest;

TEST_F(MouseKeys, OnlyGetKeyWithMouseHandsThemOut) {
    memory_feed_mouse(KC_MOUSE_CLICK, 3, 7);
    memory_feed_key('x');
    memory_feed_mouse(KC_MOUSE_WHEEL_DOWN, 20, 1);
    memory_feed_mouse(KC_MOUSE_DOUBLE_CLICK, 5, 6);
    EXPECT_EQ(get_key(), 'x') << "dropped, and nothing else read for it";
    EXPECT_EQ(get_key_with_mouse(), KC_MOUSE_WHEEL_DOWN);
    EXPECT_EQ(mouse_row, 20);
    EXPECT_EQ(mouse_col, 1);
    EXPECT_EQ(last_key_extended, 1);
    EXPECT_EQ(get_key_with_mouse(), KC_MOUSE_DOUBLE_CLICK);
    EXPECT_EQ(mouse_row, 5);
    EXPECT_EQ(mouse_col, 6);
}

TEST_F(MouseKeys, HotKeysServedMeanwhileReadWithoutThem) {
    static std::vector<int16_t> read_by_hook;
    read_by_hook.clear();
    int context = 0;
    help_context = &context;
    help_hook = [] { read_by_hook.push_back(get_key()); };
    memory_feed_key(help_key);
    memory_feed_mouse(KC_MOUSE_CLICK, 1, 1);
    memory_feed_key('k');
    memory_feed_mouse(KC_MOUSE_CLICK, 2, 2);
    EXPECT_EQ(get_key_with_mouse(), KC_MOUSE_CLICK);
    EXPECT_EQ(read_by_hook, std::vector<int16_t>{'k'});
    EXPECT_EQ(mouse_row, 2);
}

}  // namespace
