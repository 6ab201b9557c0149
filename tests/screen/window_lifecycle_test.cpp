// Creating, showing, hiding, selecting, moving and closing windows, seen on
// the in-memory screen.
#include "window_test_fixture.h"

namespace {

using Lifecycle = StartedOverPattern;

// Takes windows through creation, display, stacking, moves and closing, and checks the window
// table and the memory screen after each kind of step. The fixture's patterned background is the
// reference: cells outside a window's rectangle must still match it, and closing the windows must
// bring it back. Window numbers, the current window, the two counts and stacking_order are shared
// state, so the expected numbers depend on each test starting with no window open.
TEST_F(Lifecycle, FirstWindowTakesNumberOneAndItsScheme) {
    int16_t n = create_window(5, 10, 9, 30, "Title");
    ASSERT_EQ(n, 1);
    const WindowRecord* w = get_window_record(n);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->flags, WF_OPEN | WF_BORDER | WF_VISIBLE | WF_CURSOR);
    EXPECT_EQ(w->border_attr, 0x70);
    EXPECT_EQ(w->clear_attr, 0x1E);
    EXPECT_EQ(w->text_attr, 0x1E);
    EXPECT_EQ(w->inactive_field_attr, 0x1F);
    EXPECT_EQ(w->active_field_attr, 0x70);
    EXPECT_EQ(w->title_attr, 0x70);
    EXPECT_EQ(w->fill_char, ' ');
    EXPECT_EQ(w->right_margin, w->buffer_cols - 1);
    EXPECT_EQ(current_window, 1);
    EXPECT_EQ(open_count, 1);
    EXPECT_EQ(stacked_count, 1);
}

TEST_F(Lifecycle, NumbersAreReusedLowestFirstWithTheirSchemes) {
    // Later windows take their colours from the scheme table again from near its start: window 11
    // has scheme 1 and window 12 has scheme 2. In a scheme, entry 0 is the border and entry 5 the
    // title.
    for (int i = 1; i <= 12; ++i) ASSERT_EQ(create_window(1, 1, 5, 20, nullptr), i);
    EXPECT_EQ(get_window_record(11)->border_attr, colour_schemes[1][0]);
    EXPECT_EQ(get_window_record(12)->title_attr, colour_schemes[2][5]);
    ASSERT_EQ(close_window(3), 0);
    ASSERT_EQ(close_window(7), 0);
    // Slots 3 and 7 are the only gaps among 1 to 12. They are filled in rising order, and the next
    // window then gets 13.
    EXPECT_EQ(create_window(1, 1, 5, 20, nullptr), 3);
    EXPECT_EQ(create_window(1, 1, 5, 20, nullptr), 7);
    EXPECT_EQ(create_window(1, 1, 5, 20, nullptr), 13);
}

TEST_F(Lifecycle, TableHoldsFiftyWindows) {
    // Rows and columns 0 to 2 with a border leave one interior cell, so the windows are as small
    // as bordered ones can be.
    for (int i = 1; i <= 50; ++i) ASSERT_EQ(create_window(0, 0, 2, 2, nullptr), i);
    // Window numbers run from 1 to 50, so the next creation is refused and open_count stays at 50.
    EXPECT_EQ(create_window(0, 0, 2, 2, nullptr), -1);
    EXPECT_EQ(open_count, 50);
    for (int i = 50; i >= 1; --i) ASSERT_EQ(close_window(int16_t(i)), 0);
    EXPECT_EQ(screen_snapshot(), background);
}

struct CornerCase {
    int16_t top, left, bottom, right;
    uint16_t flags;
    int16_t expected;  // -1 refused, else the interior rows
};

TEST_F(Lifecycle, CornersAreCheckedAgainstScreenAndBorder) {
    // A border takes two rows and two columns, and at least one of each must remain. Rows 10 to 12
    // leave one and are accepted, while rows 10 to 11 leave none and are refused. The full screen
    // with a border has 25 - 2 = 23 interior rows. Without a border a single cell is enough.
    const CornerCase cases[] = {
        {10, 10, 12, 20, WF_BORDER | WF_VISIBLE, 1},
        {10, 10, 11, 20, WF_BORDER | WF_VISIBLE, -1},
        {10, 10, 14, 11, WF_BORDER | WF_VISIBLE, -1},
        {10, 10, 10, 10, WF_VISIBLE, 1},
        {0, 0, 24, 79, WF_BORDER | WF_VISIBLE, 23},
        {0, 0, 25, 79, WF_VISIBLE, -1},
        {0, 0, 24, 80, WF_VISIBLE, -1},
        {-1, 0, 5, 5, WF_VISIBLE, -1},
        {0, -1, 5, 5, WF_VISIBLE, -1},
    };
    for (const CornerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.top << "," << c.left << "," << c.bottom << "," << c.right);
        int16_t n = create_window_ex(c.top, c.left, c.bottom, c.right, nullptr, c.flags, 0, 0);
        if (c.expected < 0) {
            EXPECT_EQ(n, -1);
            EXPECT_EQ(open_count, 0);
            continue;
        }
        ASSERT_GT(n, 0);
        EXPECT_EQ(window_interior_rows(n), c.expected);
        // Closing here lets a later refused case expect an open_count of 0, and lets the last
        // check expect the untouched background.
        close_window(n);
    }
    EXPECT_EQ(screen_snapshot(), background);
}

TEST_F(Lifecycle, BufferIsAtLeastTheInterior) {
    // Rows 2 to 6 and columns 2 to 21 are 5 by 20 cells, or 3 by 18 inside the border. A requested
    // size of 0 by 0 is raised to exactly that.
    int16_t exact = create_window_ex(2, 2, 6, 21, nullptr, WF_BORDER | WF_VISIBLE, 0, 0);
    // The two dimensions are treated separately: the 100 rows asked for are kept, while the 5
    // columns are raised to the 18 of the interior.
    int16_t tall = create_window_ex(10, 10, 12, 29, nullptr, WF_BORDER | WF_VISIBLE, 100, 5);
    int16_t rows = 0, cols = 0;
    ASSERT_EQ(get_window_size(exact, &rows, &cols), 0);
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(cols, 18);
    ASSERT_EQ(get_window_size(tall, &rows, &cols), 0);
    EXPECT_EQ(rows, 100);
    EXPECT_EQ(cols, 18);
    EXPECT_EQ(window_interior_rows(tall), 1);
}

TEST_F(Lifecycle, TitleIsCopiedAndAnEmptyOneIsNone) {
    char title[] = "Files";
    int16_t n = create_window(2, 2, 6, 30, title);
    // Changing the caller's array after creation shows whether the record holds its own copy of
    // the text.
    title[0] = 'X';
    EXPECT_STREQ(get_window_record(n)->title, "Files");
    // An empty title is stored as a null pointer, so code that reads the title has to allow for
    // null.
    EXPECT_EQ(get_window_record(create_window(2, 2, 6, 30, ""))->title, nullptr);
}

TEST_F(Lifecycle, OpeningDrawsOnlyItsRectangle) {
    int16_t n = create_window_ex(5, 10, 9, 30, nullptr, WF_BORDER | WF_VISIBLE, 0, 0);
    const WindowRecord* w = get_window_record(n);
    // Counts the cells that differ from the background outside the given rectangle, so 0 means
    // that opening drew nothing beyond its own corners.
    EXPECT_EQ(changed_outside(background, 5, 10, 9, 30), 0);
    EXPECT_EQ(memory_char_at(5, 10), 0xC9);
    EXPECT_EQ(memory_attr_at(5, 10), w->border_attr);
    EXPECT_EQ(memory_char_at(7, 20), ' ');
    EXPECT_EQ(memory_attr_at(7, 20), w->clear_attr);
    EXPECT_TRUE(screen_matches_image());
}

TEST_F(Lifecycle, HiddenWindowIsNeitherDrawnNorStackedUntilShown) {
    int16_t n = create_window_ex(5, 10, 9, 30, nullptr, WF_BORDER, 0, 0);
    ASSERT_GT(n, 0);
    EXPECT_EQ(screen_snapshot(), background);
    EXPECT_EQ(stacked_count, 0);
    // A hidden window counts as open and becomes the current one, but it has no place in the stack
    // until it is first shown.
    EXPECT_EQ(open_count, 1);
    EXPECT_EQ(current_window, n);
    ASSERT_EQ(show_window(n), 0);
    EXPECT_EQ(stacked_count, 1);
    EXPECT_EQ(memory_char_at(5, 10), 0xC9);
    // Showing a visible window succeeds and changes nothing. In particular it must not be stacked
    // a second time.
    EXPECT_EQ(show_window(n), 0);
    EXPECT_EQ(stacked_count, 1);
}

TEST_F(Lifecycle, HigherWindowCoversTheLowerOne) {
    filled_window(5, 5, 15, 40, 'A');
    filled_window(10, 20, 20, 60, 'B');
    // Row 12, column 25 belongs to both windows, so it shows the later one. The other three points
    // each lie in one window only.
    EXPECT_EQ(memory_char_at(12, 25), 'B');
    EXPECT_EQ(memory_char_at(7, 25), 'A');
    EXPECT_EQ(memory_char_at(12, 10), 'A');
    EXPECT_EQ(memory_char_at(17, 50), 'B');
    EXPECT_TRUE(screen_matches_image());
}

TEST_F(Lifecycle, HidingRedrawsWhatLayUnderWithinItsRectangleOnly) {
    filled_window(5, 5, 15, 40, 'A');
    filled_window(8, 15, 18, 50, 'B');
    int16_t top = filled_window(10, 20, 20, 60, 'C');
    std::vector<uint8_t> before = screen_snapshot();
    ASSERT_EQ(hide_window(top), 0);
    EXPECT_EQ(changed_outside(before, 10, 20, 20, 60), 0);
    // This cell lies in all three windows, so with the top one hidden it shows B, the next below.
    // Row 19, column 55 was covered by C alone and goes back to the background.
    EXPECT_EQ(memory_char_at(12, 25), 'B');
    EXPECT_EQ(memory_char_at(19, 55), background[(19 * 80 + 55) * 2]);
    EXPECT_EQ(memory_attr_at(19, 55), background[(19 * 80 + 55) * 2 + 1]);
    EXPECT_TRUE(screen_matches_image());
    EXPECT_EQ(hide_window(top), 0);
    // Hiding a window keeps its place in the stack, and hiding it twice is accepted, so the count
    // is still 3.
    EXPECT_EQ(stacked_count, 3);
}

TEST_F(Lifecycle, ReshownWindowKeepsItsPlaceAndSelectRaisesIt) {
    int16_t low = filled_window(5, 5, 15, 40, 'A');
    filled_window(10, 20, 20, 60, 'B');
    ASSERT_EQ(hide_window(low), 0);
    EXPECT_NE(memory_char_at(7, 10), 'A');
    ASSERT_EQ(show_window(low), 0);
    EXPECT_EQ(memory_char_at(7, 10), 'A');
    // The reshown window returns to its old place at the bottom, so B still covers the cells they
    // share. Only select_window raises it.
    EXPECT_EQ(memory_char_at(12, 25), 'B');
    EXPECT_EQ(stacking_order[1], low);

    std::vector<uint8_t> before = screen_snapshot();
    EXPECT_EQ(select_window(low), 2);
    EXPECT_EQ(memory_char_at(12, 25), 'A');
    // Raising a window can change only cells inside its own rectangle, because the others were not
    // covering or covered by it.
    EXPECT_EQ(changed_outside(before, 5, 5, 15, 40), 0);
    EXPECT_EQ(stacking_order[2], low);
    EXPECT_EQ(current_window, low);
    EXPECT_TRUE(screen_matches_image());
}

TEST_F(Lifecycle, ClosingRestoresWhatLayUnder) {
    int16_t a = filled_window(5, 5, 15, 40, 'A');
    int16_t b = filled_window(8, 15, 18, 50, 'B');
    int16_t c = filled_window(10, 20, 20, 60, 'C');
    ASSERT_EQ(close_window(b), 0);
    // Row 9, column 18 was covered by B but not by C, so closing B uncovers A there. At row 12,
    // column 25 C lay on top and must stay.
    EXPECT_EQ(memory_char_at(9, 18), 'A');
    EXPECT_EQ(memory_char_at(12, 25), 'C');
    EXPECT_TRUE(screen_matches_image());
    EXPECT_EQ(stacked_count, 2);
    EXPECT_EQ(get_window_record(b), nullptr);
    EXPECT_EQ(close_window(b), -1);
    close_window(c);
    close_window(a);
    EXPECT_EQ(screen_snapshot(), background);
    EXPECT_EQ(open_count, 0);
    EXPECT_EQ(stacked_count, 0);
}

TEST_F(Lifecycle, ClosingTheCurrentWindowSelectsTheTopStackedOne) {
    int16_t a = filled_window(2, 2, 8, 30, 'A');
    int16_t b = filled_window(12, 2, 18, 30, 'B');
    int16_t c = create_window(5, 40, 10, 70, nullptr);
    // The position is set in a window that is about to stop being current, so it can be checked
    // when the close brings that window back.
    set_window_cursor(b, 2, 7);
    ASSERT_EQ(select_window(c), c);
    ASSERT_EQ(close_window(c), 0);
    // With C gone, B is on top of the stack and becomes current. Its own cursor position comes
    // back too, in the window's coordinates.
    EXPECT_EQ(current_window, b);
    EXPECT_EQ(screen_row, 2);
    EXPECT_EQ(screen_col, 7);
    // Closing one that is not current leaves the current one alone.
    ASSERT_EQ(close_window(a), 0);
    EXPECT_EQ(current_window, b);
}

TEST_F(Lifecycle, ClosingAHiddenStackedWindowUnstacksIt) {
    int16_t a = filled_window(2, 2, 8, 30, 'A');
    filled_window(12, 2, 18, 30, 'B');
    hide_window(a);
    // The snapshot is taken with the window already hidden. Closing it then has only the table and
    // the stack to update, and no cell may change.
    std::vector<uint8_t> before = screen_snapshot();
    ASSERT_EQ(close_window(a), 0);
    EXPECT_EQ(stacked_count, 1);
    EXPECT_EQ(is_stacked(a), 0);
    EXPECT_EQ(screen_snapshot(), before);
}

TEST_F(Lifecycle, OperationsRefuseWindowsThatAreNotOpen) {
    // 0 is the base window, 5 was not created in this test, and -1 and 51 lie outside the table.
    // All four are refused with the same result and nothing is drawn.
    for (int16_t n : {int16_t(0), int16_t(5), int16_t(-1), int16_t(51)}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(show_window(n), -1);
        EXPECT_EQ(hide_window(n), -1);
        EXPECT_EQ(select_window(n), -1);
        EXPECT_EQ(close_window(n), -1);
        EXPECT_EQ(move_window(n, 1, 1, 5, 5), -1);
        EXPECT_EQ(get_window_record(n), nullptr);
        EXPECT_EQ(get_window_buffer(n), nullptr);
    }
    EXPECT_EQ(screen_snapshot(), background);
}

TEST_F(Lifecycle, DefiningOrOpeningAnOpenWindowIsRefused) {
    int16_t n = create_window(2, 2, 6, 30, nullptr);
    EXPECT_EQ(open_window(n), -1);
    EXPECT_EQ(last_error, 15);
    // Cleared between the two calls, so the second 15 must have been set by init_window_record
    // itself.
    last_error = 0;
    EXPECT_EQ(init_window_record(n, 0, 0, 0, 5, 5, ' ', 7, 7, 7, 7, 7, 7, nullptr, 0, 0), -1);
    EXPECT_EQ(last_error, 15);
    EXPECT_EQ(open_count, 1);
}

TEST_F(Lifecycle, InitRepairsCornersOutsideTheScreen) {
    // Top 30, left 90 and right 100 lie off the screen and become 0, 0 and 79, while bottom 3 is
    // valid and stays. Without a border this gives 3 - 0 + 1 = 4 rows and 80 columns, and the
    // requested buffer of 0 by 0 grows to that size.
    ASSERT_EQ(init_window_record(9, 0, 30, 90, 3, 100, ' ', 7, 7, 7, 7, 7, 7, nullptr, 0, 0), 0);
    // The slot is read straight from the table because get_window_record returns null until the
    // window is open.
    const WindowRecord& w = window_table[9];
    EXPECT_EQ(w.top, 0);
    EXPECT_EQ(w.left, 0);
    EXPECT_EQ(w.bottom, 3);
    EXPECT_EQ(w.right, 79);
    EXPECT_EQ(w.buffer_rows, 4);
    EXPECT_EQ(w.buffer_cols, 80);
    ASSERT_EQ(open_window(9), 0);
    EXPECT_EQ(current_window, 9);
}

struct DefineCase {
    int16_t number;
    uint16_t flags;
    int16_t top, left, bottom, right;
    int16_t buffer_rows, buffer_cols;
};

// Refused definitions leave a slot that cannot be opened.
TEST_F(Lifecycle, InitRefusesNoSuchSlotOrNoInterior) {
    // The first two numbers have no slot. The others fail on the interior: in case 9 bottom 30
    // becomes 24, so one row is left for a border that needs two. The buffer sizes given cannot
    // make up for that.
    const DefineCase cases[] = {
        {51, 0, 2, 2, 6, 30, 0, 0},
        {-1, 0, 2, 2, 6, 30, 0, 0},
        {9, WF_BORDER, 24, 0, 30, 79, 5, 0},     // bottom repaired onto the top row
        {10, WF_BORDER, 10, 10, 11, 40, 5, 50},  // a big buffer gives no interior
        {11, WF_BORDER, 10, 79, 14, 90, 8, 8},   // right repaired onto the left column
    };
    for (const DefineCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.number << ": " << c.top << "," << c.left << "," << c.bottom << "," << c.right);
        EXPECT_EQ(init_window_record(c.number, c.flags, c.top, c.left, c.bottom, c.right, ' ', 7, 7, 7, 7, 7,
                                     7, "T", c.buffer_rows, c.buffer_cols),
                  -1);
        EXPECT_EQ(open_window(c.number), -1);
    }
    EXPECT_EQ(open_count, 0);
    EXPECT_EQ(stacked_count, 0);
    EXPECT_EQ(screen_snapshot(), background);
}

TEST_F(Lifecycle, FullCreationTakesTheGivenSchemeAndFill) {
    // The scheme argument replaces the choice by window number: window 1 would otherwise have the
    // 0x70 border seen in the first test.
    int16_t n = create_window_full(3, 3, 8, 30, nullptr, WF_BORDER | WF_VISIBLE, 0, 0, 5, '.');
    ASSERT_EQ(n, 1);
    const WindowRecord* w = get_window_record(n);
    EXPECT_EQ(w->border_attr, 0x0F);
    EXPECT_EQ(w->clear_attr, 0x0E);
    EXPECT_EQ(w->inactive_field_attr, 0x0B);
    EXPECT_EQ(w->active_field_attr, 0x30);
    // An interior cell shows the fill character in the window's clear attribute, which is scheme
    // 5's here and not the text attribute's doing.
    EXPECT_EQ(memory_char_at(5, 10), '.');
    EXPECT_EQ(memory_attr_at(5, 10), 0x0E);
    // A scheme number on either side of the accepted range is refused before a window is opened,
    // so open_count stays at 1 for the window above.
    for (int16_t scheme : {int16_t(-2), int16_t(10)})
        EXPECT_EQ(create_window_full(3, 3, 8, 30, nullptr, WF_VISIBLE, 0, 0, scheme, ' '), -1) << scheme;
    EXPECT_EQ(open_count, 1);
}

TEST_F(Lifecycle, MoveRedrawsAtTheNewPlace) {
    int16_t n = filled_window(2, 2, 6, 21, 'M');
    EXPECT_EQ(move_window(n, 10, 40, 14, 59), 0);
    // The old top interior row must show the background's characters again in every column the
    // window had covered.
    for (int c = 2; c <= 21; ++c) EXPECT_EQ(memory_char_at(3, c), background[(3 * 80 + c) * 2]);
    EXPECT_EQ(memory_char_at(11, 41), 'M');
    EXPECT_EQ(memory_char_at(10, 40), 0xC9);
    EXPECT_TRUE(screen_matches_image());
}

TEST_F(Lifecycle, MoveIsNeverLargerThanTheBufferAndChecksCorners) {
    int16_t n = filled_window(2, 2, 6, 21, 'M');  // 3 x 18 interior and buffer
    // Rows 1 to 2 are taken up by the border and leave no interior. The next call fails because
    // column 80 is off the screen. Bad corners give -2, while a window that cannot be moved gives
    // -1.
    EXPECT_EQ(move_window(n, 1, 1, 2, 30), -2);
    EXPECT_EQ(move_window(n, 0, 0, 24, 80), -2);
    ASSERT_EQ(move_window(n, 5, 5, 20, 60), 0);
    int16_t top, left, bottom, right;
    get_window_corners(n, &top, &left, &bottom, &right);
    // The move asked for rows 5 to 20, but the window stops at its buffer's 3 rows plus 2 for the
    // border, so bottom is 9. In the same way 18 columns plus 2 make right 24 instead of 60.
    EXPECT_EQ(bottom, 5 + 2 + 3 - 1);
    EXPECT_EQ(right, 5 + 2 + 18 - 1);
    // A hidden window is refused with -1 even though these corners would suit it.
    hide_window(n);
    EXPECT_EQ(move_window(n, 1, 1, 5, 25), -1);
}

TEST_F(Lifecycle, FlagsAccessorReadsAndStores) {
    int16_t n = create_window(2, 2, 6, 30, nullptr);
    uint16_t flags = 0;
    ASSERT_EQ(access_window_flags(n, &flags, WINDOW_ACCESS_GET), 0);
    EXPECT_EQ(flags, WF_OPEN | WF_BORDER | WF_VISIBLE | WF_CURSOR);
    flags |= WF_SCROLL;
    ASSERT_EQ(access_window_flags(n, &flags, WINDOW_ACCESS_SET), 0);
    EXPECT_TRUE(get_window_record(n)->flags & WF_SCROLL);
    // An unknown operation gives -2 here and a window that is not open gives -1. The attributes
    // accessor uses the same two values the other way round, so a caller cannot share one check
    // between them.
    EXPECT_EQ(access_window_flags(n, &flags, 6), -2);
    EXPECT_EQ(access_window_flags(9, &flags, WINDOW_ACCESS_GET), -1);
}

TEST_F(Lifecycle, AttributesAccessorUsesRecordOrder) {
    int16_t n = create_window(2, 2, 6, 30, nullptr);
    int16_t v[6] = {0};
    // The arguments run border, clear, text, active field, inactive field, title.
    ASSERT_EQ(access_window_attributes(n, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], WINDOW_ACCESS_GET), 0);
    EXPECT_EQ(v[0], 0x70);  // border
    EXPECT_EQ(v[3], 0x70);  // active field
    EXPECT_EQ(v[4], 0x1F);  // inactive field
    // Six different values make sure that two attributes stored in each other's place are noticed.
    int16_t s[6] = {1, 2, 3, 4, 5, 6};
    ASSERT_EQ(access_window_attributes(n, &s[0], &s[1], &s[2], &s[3], &s[4], &s[5], WINDOW_ACCESS_SET), 0);
    const WindowRecord* w = get_window_record(n);
    EXPECT_EQ(w->border_attr, 1);
    EXPECT_EQ(w->clear_attr, 2);
    EXPECT_EQ(w->text_attr, 3);
    EXPECT_EQ(w->active_field_attr, 4);
    EXPECT_EQ(w->inactive_field_attr, 5);
    EXPECT_EQ(w->title_attr, 6);
    EXPECT_EQ(access_window_attributes(n, &s[0], &s[1], &s[2], &s[3], &s[4], &s[5], 3), -1);
    EXPECT_EQ(access_window_attributes(9, &s[0], &s[1], &s[2], &s[3], &s[4], &s[5], WINDOW_ACCESS_GET), -2);
}

TEST_F(Lifecycle, StackingOrderRaiseAndUnstack) {
    // The stack is filled by hand with numbers of windows that are not open, so only the order is
    // tested and nothing is drawn.
    stacked_count = 3;
    stacking_order[1] = 4;
    stacking_order[2] = 7;
    stacking_order[3] = 9;
    // Raising 4 moves 7 and 9 down one place each and puts 4 in the top place, giving 7, 9, 4.
    raise_window(4);
    EXPECT_EQ(stacking_order[1], 7);
    EXPECT_EQ(stacking_order[2], 9);
    EXPECT_EQ(stacking_order[3], 4);
    unstack_window(9);
    // unstack_window closes the gap in the order but leaves the count to its caller, so it is
    // lowered here before the order is checked.
    --stacked_count;
    EXPECT_EQ(stacking_order[1], 7);
    EXPECT_EQ(stacking_order[2], 4);
    EXPECT_EQ(is_stacked(9), 0);
    EXPECT_EQ(is_stacked(4), 1);
    // The numbers left in the order belong to no open window, so the stack is emptied before the
    // fixture ends the test.
    stacked_count = 0;
}

TEST_F(Lifecycle, BaseWindowIsTheWholeScreenAndNeverOpen) {
    // Window 0 has a 25 by 80 buffer and attributes of its own, but its flags are 0. It is
    // therefore never handed out as an open window and has to be read from the table.
    const WindowRecord& base = window_table[0];
    EXPECT_EQ(base.flags, 0);
    EXPECT_EQ(base.bottom, 24);
    EXPECT_EQ(base.right, 79);
    EXPECT_EQ(base.buffer_rows, 25);
    EXPECT_EQ(base.buffer_cols, 80);
    EXPECT_NE(base.buffer, nullptr);
    EXPECT_EQ(base.text_attr, 7);
    EXPECT_EQ(base.active_field_attr, 0x70);
    EXPECT_EQ(base.border_attr, 0);
    EXPECT_EQ(get_window_record(0), nullptr);
}

}  // namespace
