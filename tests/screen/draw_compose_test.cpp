// Composition into the screen image, copying rectangles out, and the frozen
// display.
#include "window_test_fixture.h"

namespace {

using Compose = StartedOverPattern;

// Both images must equal the picture that was on the screen before the library started, and
// neither may be marked stale.
TEST_F(Compose, CaptureMakesTheScreenTheBackground) {
    EXPECT_EQ(images_stale, 0);
    EXPECT_EQ(std::vector<uint8_t>(screen_image, screen_image + 4000), background);
    EXPECT_EQ(std::vector<uint8_t>(background_image, background_image + 4000), background);
}

TEST_F(Compose, FirstWindowCapturesWhatWasWrittenSince) {
    // Written straight to the screen after the start, so the images do not have it yet. It lies
    // under the coming window, and closing that window can bring it back only if creation captured
    // the screen again.
    put_screen_cell(20, 70, 'Q', 0x4F);
    int16_t n = create_window(18, 60, 22, 79, nullptr);
    EXPECT_NE(memory_char_at(20, 70), 'Q');
    close_window(n);
    EXPECT_EQ(memory_char_at(20, 70), 'Q');
    EXPECT_EQ(memory_attr_at(20, 70), 0x4F);
}

TEST_F(Compose, ViewShowsTheBufferFromItsClampedOrigin) {
    int16_t n = create_window_ex(2, 2, 4, 6, nullptr, WF_VISIBLE, 10, 20);  // 3 x 5 view
    WindowRecord* w = get_window_record(n);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 20; ++c) w->buffer[(r * 20 + c) * 2] = uint8_t('A' + r + c);
    w->origin_row = 4;
    w->origin_col = 2;
    ASSERT_EQ(compose_window(n), 0);
    // Without a border the view starts at the window's own corner: screen cell (2, 2) shows buffer
    // cell (4, 2), and (4, 6) shows (6, 6).
    EXPECT_EQ(image_char(2, 2), 'A' + 4 + 2);
    EXPECT_EQ(image_char(4, 6), 'A' + 6 + 6);
    w->origin_row = 9;
    w->origin_col = 30;
    ASSERT_EQ(compose_window(n), 0);
    // The largest origins are 10 - 3 = 7 and 20 - 5 = 15. Composing writes the clamped values back
    // into the record.
    EXPECT_EQ(w->origin_row, 7);
    EXPECT_EQ(w->origin_col, 15);
    EXPECT_EQ(image_char(2, 2), 'A' + 7 + 15);
    w->origin_row = -3;
    w->origin_col = -1;
    compose_window(n);
    EXPECT_EQ(w->origin_row, 0);
    EXPECT_EQ(w->origin_col, 0);
}

TEST_F(Compose, ViewWiderThanItsBufferShowsOnlyTheBuffer) {
    int16_t n = filled_window(2, 2, 6, 21, 'W');  // 3 x 18 buffer
    // Dropping the border widens the view to 5 x 20 while the buffer stays 3 x 18. It then fills
    // rows 2 to 4 and columns 2 to 19, and the old corners beyond it remain.
    uint16_t flags = WF_OPEN | WF_VISIBLE;        // border taken away
    access_window_flags(n, &flags, WINDOW_ACCESS_SET);
    ASSERT_EQ(compose_window(n), 0);
    EXPECT_EQ(image_char(2, 2), 'W');
    EXPECT_EQ(image_char(4, 19), 'W');
    EXPECT_EQ(image_char(2, 21), 0xBB);  // beyond the buffer: left as it was
    EXPECT_EQ(image_char(6, 2), 0xC8);
}

TEST_F(Compose, CellUncoveredOnlyOutsideHigherVisibleWindows) {
    int16_t low = create_window(5, 5, 15, 40, nullptr);
    int16_t high = create_window(10, 20, 20, 60, nullptr);
    // Row 7 is above the higher window, which starts at row 10.
    EXPECT_EQ(cell_is_uncovered(low, 7, 25), 1);
    EXPECT_EQ(cell_is_uncovered(low, 10, 20), 0);  // border of the higher one
    EXPECT_EQ(cell_is_uncovered(low, 15, 40), 0);
    EXPECT_EQ(cell_is_uncovered(low, 12, 19), 1);
    EXPECT_EQ(cell_is_uncovered(high, 12, 25), 1);
    overlap_check = 0;
    EXPECT_EQ(cell_is_uncovered(low, 12, 25), 1);
    // Switched on again before hiding; otherwise the last check would pass whether or not hidden
    // windows are skipped.
    overlap_check = 1;
    hide_window(high);
    EXPECT_EQ(cell_is_uncovered(low, 12, 25), 1);
}

TEST_F(Compose, CoveredCellsEndAtEachEdgeOfTheHigherWindow) {
    // Large enough to contain all the cells tested, so the answers depend on the higher window
    // alone. Its edges belong to it: row 20 is covered, row 21 is not.
    const int16_t low = create_window(2, 2, 22, 77, nullptr);
    create_window(10, 20, 20, 60, nullptr);
    struct {
        const char* edge;
        int16_t row, col;
        int16_t uncovered;
    } cells[] = {
        {"top, inside", 10, 40, 0},     {"top, outside", 9, 40, 1},    {"bottom, inside", 20, 40, 0},
        {"bottom, outside", 21, 40, 1}, {"left, inside", 15, 20, 0},   {"left, outside", 15, 19, 1},
        {"right, inside", 15, 60, 0},   {"right, outside", 15, 61, 1},
    };
    for (const auto& cell : cells)
        EXPECT_EQ(cell_is_uncovered(low, cell.row, cell.col), cell.uncovered) << cell.edge;
}

TEST_F(Compose, RestoreBackgroundCoversTheOuterRectangleOnly) {
    int16_t n = create_window(5, 5, 15, 40, nullptr);
    create_window(0, 50, 3, 79, nullptr);
    // The rectangle includes the window's border. The second window lies apart from it and must
    // keep its corner in the image.
    restore_background(n);
    for (int r = 5; r <= 15; ++r)
        for (int c = 5; c <= 40; ++c)
            ASSERT_EQ(image_char(r, c), background[(r * 80 + c) * 2]) << r << "," << c;
    EXPECT_EQ(image_char(0, 50), 0xC9);
    EXPECT_EQ(image_char(4, 5), background[(4 * 80 + 5) * 2]);
}

TEST_F(Compose, FlushOutlineWritesTheFrameOfCellsOnly) {
    // With the image zeroed, a cell copied to the screen shows up as 0.
    std::memset(screen_image, 0, sizeof screen_image);
    // Refused in turn: a bottom above the top, a negative row, and a right edge before the left.
    // The screen must not change for them.
    EXPECT_EQ(flush_outline(5, 10, 4, 20), -1);
    EXPECT_EQ(flush_outline(-1, 10, 4, 20), -1);
    EXPECT_EQ(flush_outline(5, 10, 8, 9), -1);
    EXPECT_EQ(screen_snapshot(), background);
    EXPECT_EQ(flush_outline(5, 10, 8, 20), 0);
    EXPECT_EQ(memory_char_at(5, 15), 0);
    EXPECT_EQ(memory_char_at(8, 15), 0);
    EXPECT_EQ(memory_char_at(6, 10), 0);
    EXPECT_EQ(memory_char_at(7, 20), 0);
    // Just inside the outline, so it keeps the old picture.
    EXPECT_EQ(memory_char_at(6, 11), background[(6 * 80 + 11) * 2]);
    EXPECT_EQ(changed_outside(background, 5, 10, 8, 20), 0);
    // One row is a valid outline: top and bottom may be equal.
    EXPECT_EQ(flush_outline(12, 3, 12, 6), 0);
    EXPECT_EQ(memory_char_at(12, 6), 0);
}

TEST_F(Compose, FrozenDisplayKeepsTheScreenUntilThawed) {
    create_window(15, 0, 20, 30, nullptr);
    std::vector<uint8_t> before = screen_snapshot();
    freeze_display();
    create_window(2, 2, 8, 30, nullptr);
    int16_t b = create_window(2, 40, 8, 70, nullptr);
    // Creation still composes into the image while the screen stands still, so the two differ
    // until the thaw.
    EXPECT_EQ(screen_snapshot(), before);
    EXPECT_EQ(image_char(2, 40), 0xC9);
    EXPECT_EQ(image_char(2, 2), 0xC9);
    thaw_display();
    EXPECT_EQ(display_frozen, 0);
    EXPECT_EQ(memory_char_at(2, 40), 0xC9);
    // The thaw copies the current window's rectangle and no more: the window at (2, 2) is in the
    // image but not yet on the screen.
    EXPECT_EQ(changed_outside(before, 2, 40, 8, 70), 0);  // only the current window
    EXPECT_EQ(current_window, b);
}

TEST_F(Compose, ThawWithNoWindowOpenDrawsNothing) {
    freeze_display();
    thaw_display();
    EXPECT_EQ(display_frozen, 0);
    EXPECT_EQ(screen_snapshot(), background);
}

TEST_F(Compose, RecomposeAllPaintsInStackingOrder) {
    filled_window(5, 5, 15, 40, 'A');
    filled_window(10, 20, 20, 60, 'B');
    // Back to the bare background, so that letters found afterwards come from the recomposition
    // and not from creating the windows.
    std::memcpy(screen_image, background_image, sizeof screen_image);
    recompose_all(0);
    EXPECT_EQ(image_char(12, 25), 'B');
    EXPECT_EQ(image_char(7, 25), 'A');
    EXPECT_TRUE(screen_matches_image());
    std::memcpy(screen_image, background_image, sizeof screen_image);
    // Leaves out window 2, the upper one, so the cell that both windows cover shows the lower
    // one's 'A'.
    recompose_others(2);
    EXPECT_EQ(image_char(12, 25), 'A');
}

}  // namespace
