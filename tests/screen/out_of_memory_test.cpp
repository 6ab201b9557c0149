// The window table when memory runs out. Each allocation an operation makes
// is failed in turn through the library's own allocator, so the real failure
// paths run; every failure must leave the table, the stacking order and the
// screen as they were, and the slot free for the next creation.
#include <cstring>
#include <functional>
#include <vector>

#include "tests/screen/allocation_failures.h"
#include "tests/screen/window_test_fixture.h"

namespace {

// What a failed creation must not touch.
struct TableState {
    // The screen is what the in-memory terminal shows, and the image is the library's own copy of
    // it. Both are kept because either could be changed without the other.
    std::vector<uint8_t> screen, image;
    std::vector<WindowRecord> records;
    std::vector<int16_t> stacking;
    int16_t current, open, stacked;

    // Copies everything by value, so the state stays as it was while the library goes on changing
    // its globals.
    static TableState now() {
        TableState s;
        s.screen.assign(video_memory(), video_memory() + IMAGE_CELLS * CELL_BYTES);
        s.image.assign(screen_image, screen_image + sizeof screen_image);
        // The buffer and title inside a record are copied as pointers. Comparing records later
        // therefore shows whether a window's storage was replaced, not whether the text in it
        // changed.
        s.records.assign(window_table, window_table + WINDOW_TABLE_SIZE);
        // Stacking entries count from 1, so the ones in use are 1 to stacked_count.
        s.stacking.assign(stacking_order + 1, stacking_order + 1 + stacked_count);
        s.current = current_window;
        s.open = open_count;
        s.stacked = stacked_count;
        return s;
    }
};

// The slot of the failed creation is left out of the comparison, since its record may have been
// partly filled in; the caller checks that one by itself.
void expect_unchanged_but_slot(const TableState& before, int16_t slot) {
    const TableState after = TableState::now();
    EXPECT_EQ(after.current, before.current);
    EXPECT_EQ(after.open, before.open);
    EXPECT_EQ(after.stacked, before.stacked);
    EXPECT_EQ(after.stacking, before.stacking);
    // Comparing inside EXPECT_TRUE keeps a failure from printing thousands of screen bytes.
    EXPECT_TRUE(after.screen == before.screen) << "nothing is drawn";
    EXPECT_TRUE(after.image == before.image);
    for (int16_t n = 0; n < WINDOW_TABLE_SIZE; ++n) {
        if (n == slot) continue;
        EXPECT_EQ(std::memcmp(&after.records[n], &before.records[n], sizeof(WindowRecord)), 0)
            << "window " << n;
    }
}

// The expected number of allocations guards the test itself: if a creation began to allocate more
// or less often, the set of failure points tried would change, and the count would show it.
struct CreateCase {
    const char* what;
    std::function<int16_t()> create;
    int32_t allocations;  // buffer, then the title copy when there is a title
};

// A null title and an empty one both cost a single allocation, so neither gets a copy. A buffer of
// 100 rows still comes in one piece, which leaves the count at 2.
const CreateCase create_cases[] = {
    {"create_window with a title", [] { return create_window(5, 10, 12, 40, "Files"); }, 2},
    {"create_window without a title", [] { return create_window(5, 10, 12, 40, nullptr); }, 1},
    {"create_window with an empty title", [] { return create_window(5, 10, 12, 40, ""); }, 1},
    {"create_window_ex with a buffer taller than the window",
     [] { return create_window_ex(5, 10, 7, 40, "List", WF_BORDER | WF_VISIBLE, 100, 0); }, 2},
    {"create_window_ex hidden", [] { return create_window_ex(5, 10, 12, 40, "Later", WF_BORDER, 0, 0); }, 2},
    {"create_window_full with its own scheme and fill",
     [] { return create_window_full(5, 10, 12, 40, "Stats", default_flags, 0, 0, 3, '.'); }, 2},
};

class OutOfMemory : public WindowTest {
protected:
    // The library started over a patterned screen, with a full-screen window
    // already open when `over_window` is set.
    void start(bool over_window) {
        // The order matters: the pattern has to be on the screen before start_windows, so that it
        // is the background the windows lie over.
        reset_window_library();
        memory_screen_reset();
        paint_pattern();
        start_windows(1);
        if (over_window) {
            // The base window takes number 1, which is why the creation under test is expected in
            // slot 2. A failed ASSERT here leaves this helper only, not the test that called it.
            ASSERT_EQ(create_window(0, 0, 24, 79, "Base"), 1);
        }
    }
};

TEST_F(OutOfMemory, FailedCreationLeavesTheSlotFreeAndNothingDrawn) {
    for (const CreateCase& c : create_cases) {
        for (bool over_window : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (over_window ? ", over a window" : ""));
            const int16_t slot = over_window ? 2 : 1;
            TableState before;
            const auto clean = fail_each_allocation<int16_t>(
                [&] {
                    start(over_window);
                    // Taken anew after each restart, because the buffer of the window beneath may
                    // lie at another address each time.
                    before = TableState::now();
                },
                c.create,
                [&](int32_t, int16_t result) {
                    // A failed creation must return -1 with the slot not open and both pointers
                    // null. A pointer left behind could be freed a second time when the slot is
                    // used again.
                    EXPECT_EQ(result, -1);
                    const WindowRecord& record = window_table[slot];
                    EXPECT_FALSE(record.flags & WF_OPEN);
                    EXPECT_EQ(record.buffer, nullptr);
                    EXPECT_EQ(record.title, nullptr);
                    expect_unchanged_but_slot(before, slot);
                    EXPECT_EQ(open_window(slot), -1) << "a slot without storage cannot be opened";
                    // Getting the same number again shows that the failure did not use up the
                    // slot. The window this opens is cleared away by the restart in start.
                    EXPECT_EQ(c.create(), slot) << "the same creation works once memory is back";
                });
            // The figures in clean belong to the run in which no allocation failed; its window is
            // still open when open_count is checked.
            EXPECT_EQ(clean.allocations, c.allocations);
            EXPECT_EQ(clean.result, slot);
            EXPECT_EQ(open_count, over_window ? 2 : 1);
        }
    }
}

TEST_F(OutOfMemory, RedefiningAnUnopenedSlotFreesItsOldStorageFirst) {
    // A slot defined but never opened holds storage that a failed redefinition
    // must neither keep nor free twice.
    start(false);
    // The slot is filled in but not opened, so open_count stays 0 while the record already owns a
    // buffer and a title.
    ASSERT_EQ(init_window_record(7, WF_BORDER, 2, 2, 8, 30, ' ', 7, 7, 7, 0x70, 7, 7, "Old", 0, 0), 0);
    // The empty first step means that nothing is reset between rounds. The first failure therefore
    // meets the storage of "Old", later ones meet the emptied slot, and the last run, without a
    // failure, leaves "New" in place.
    const auto clean = fail_each_allocation<int16_t>(
        [] {},
        [] { return init_window_record(7, WF_BORDER, 2, 2, 8, 30, ' ', 7, 7, 7, 0x70, 7, 7, "New", 0, 0); },
        [](int32_t, int16_t result) {
            EXPECT_EQ(result, -1);
            EXPECT_EQ(window_table[7].buffer, nullptr);
            EXPECT_EQ(window_table[7].title, nullptr);
            EXPECT_EQ(open_count, 0);
        });
    EXPECT_EQ(clean.allocations, 2);
    EXPECT_EQ(clean.result, 0);
    EXPECT_STREQ(window_table[7].title, "New");
}

TEST_F(OutOfMemory, StartWithoutABaseWindowBufferStillRuns) {
    const auto clean = fail_each_allocation<int16_t>(
        [] {
            reset_window_library();
            memory_screen_reset();
            paint_pattern();
        },
        [] {
            start_windows(1);
            // Starting the library yields no result, so a 0 stands in for the value the helper
            // expects.
            return int16_t(0);
        },
        [](int32_t, int16_t) {
            EXPECT_EQ(window_table[0].buffer, nullptr);
            EXPECT_FALSE(window_table[0].flags & WF_OPEN);
            // Without an open base window the text goes straight to the screen at the given row
            // and column.
            print_at(3, 4, "direct");
            EXPECT_EQ(screen_text(3, 4, 9), "direct");
            const int16_t n = create_window(5, 5, 10, 30, "After");
            // Window 0 having no buffer must not hinder others: the new window gets number 1, and
            // its interior starts at (6, 6), inside the border.
            ASSERT_EQ(n, 1);
            print_at(0, 0, "inside");
            EXPECT_EQ(screen_text(6, 6, 11), "inside");
            end_windows(1);
            EXPECT_EQ(open_count, 0);
            // These cells showed "inside" a moment ago and must show the painted pattern again,
            // whose letter here is 'g'.
            EXPECT_EQ(screen_text(6, 6, 11), std::string(6, 'g')) << "the background is back";
        });
    // Starting makes one allocation, the base window's buffer, so the checks above run for one
    // failure.
    EXPECT_EQ(clean.allocations, 1);
    EXPECT_NE(window_table[0].buffer, nullptr);
}

}  // namespace
