// Border sets, centred titles and the scroll-position marks.
#include "window_test_fixture.h"

namespace {

class Border : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        start_windows(0);
    }
};

// One horizontal code serves both the top and bottom sides, and one vertical code both the left
// and right.
struct StyleCase {
    uint16_t style_bits;
    uint8_t top_left, top_right, bottom_left, bottom_right, horizontal, vertical;
};

TEST_F(Border, EachStyleDrawsItsSetOnScreen) {
    const StyleCase cases[] = {
        {0x00, 0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA},
        {0x20, 0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3},
        {0x40, 0xD5, 0xB8, 0xD4, 0xBE, 0xCD, 0xB3},
        {0x60, 0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA},  // no fourth set: the double one
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.style_bits);
        // The style bits 0x20 and 0x40 are added to otherwise equal flags, so the cases differ in
        // nothing but the border set.
        int16_t n =
            create_window_ex(3, 4, 7, 20, nullptr, uint16_t(WF_BORDER | WF_VISIBLE | c.style_bits), 0, 0);
        int16_t attr = get_window_record(n)->border_attr;
        EXPECT_EQ(memory_char_at(3, 4), c.top_left);
        EXPECT_EQ(memory_char_at(3, 20), c.top_right);
        EXPECT_EQ(memory_char_at(7, 4), c.bottom_left);
        EXPECT_EQ(memory_char_at(7, 20), c.bottom_right);
        // Columns 5 to 19 and, below, rows 4 to 6 leave out the corners, which have codes of their
        // own.
        for (int col = 5; col < 20; ++col) {
            EXPECT_EQ(memory_char_at(3, col), c.horizontal);
            EXPECT_EQ(memory_char_at(7, col), c.horizontal);
        }
        for (int row = 4; row < 7; ++row) {
            EXPECT_EQ(memory_char_at(row, 4), c.vertical);
            EXPECT_EQ(memory_char_at(row, 20), c.vertical);
            EXPECT_EQ(memory_attr_at(row, 20), attr);
        }
        close_window(n);
    }
}

TEST_F(Border, ExplicitStyleOverridesTheFlags) {
    int16_t n = create_window(3, 4, 7, 20, nullptr);
    // Style 1 is the set that the flag bit 0x20 selects. The window was created without that bit,
    // so its screen corner is still the double 0xC9.
    draw_border(n, 1);
    EXPECT_EQ(image_char(3, 4), 0xDA);
    EXPECT_EQ(memory_char_at(3, 4), 0xC9);  // the image only
}

struct TitleCase {
    const char* title;
    int16_t right;      // window from column 10
    int16_t first_col;  // where the title starts
    const char* shown;
};

// The room is right - 10 - 1 cells, 8 for a right edge at 19. A title starts at column 11 plus
// half of the unused room, rounded down: "ABC" leaves 5 cells, so it starts at 11 + 2 = 13 with 2
// border cells before it and 3 after. A title longer than the room keeps its beginning.
TEST_F(Border, TitleIsCentredAndCutBetweenTheCorners) {
    const TitleCase cases[] = {
        {"ABCDEFGHIJKL", 19, 11, "ABCDEFGH"},  // room 8
        {"AB", 19, 14, "AB"},                  // (8 - 2) / 2 = 3
        {"ABC", 19, 13, "ABC"},                // (8 - 3) / 2 = 2
        {"ABCDEFGH", 19, 11, "ABCDEFGH"},
        {"XYZ", 12, 11, "X"},  // room 1
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.title);
        int16_t n = create_window(2, 10, 6, c.right, c.title);
        const WindowRecord* w = get_window_record(n);
        std::string shown = screen_text(2, c.first_col, c.first_col + int(strlen(c.shown)) - 1);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(memory_attr_at(2, c.first_col), w->title_attr);
        // Both corners must survive, also when the title was cut to fit between them.
        EXPECT_EQ(memory_char_at(2, 10), 0xC9);
        EXPECT_EQ(memory_char_at(2, c.right), 0xBB);
        // A title starting at column 11 touches the corner, so there is a border cell before it
        // only when it starts further right.
        if (c.first_col > 11) {
            EXPECT_EQ(memory_char_at(2, c.first_col - 1), 0xCD);
            EXPECT_EQ(memory_attr_at(2, c.first_col - 1), w->border_attr);
        }
        close_window(n);
    }
}

struct MarkCase {
    int16_t origin;
    int16_t offset;
};

// Ten buffer rows and columns behind five interior ones.
TEST_F(Border, MarksFollowTheScrollPosition) {
    // The origin can go from 0 to 10 - 5 = 5, six positions for five side cells, so origins 1 and
    // 2 share offset 2. The two ends stay exact: 0 gives the first cell and 5 the last.
    const MarkCase cases[] = {{0, 1}, {1, 2}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
    int16_t n = create_window_ex(5, 20, 11, 26, nullptr, WF_BORDER | WF_VISIBLE | WF_SCROLLBARS, 10, 10);
    WindowRecord* w = get_window_record(n);
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.origin);
        // Setting the record is enough, as the offsets are worked out from it at the call; no
        // redraw is needed.
        w->origin_row = c.origin;
        w->origin_col = c.origin;
        EXPECT_EQ(vertical_mark_row(n), c.offset);
        EXPECT_EQ(horizontal_mark_col(n), c.offset);
    }
}

TEST_F(Border, MarksAreDrawnOnTheLeftAndBottomSides) {
    int16_t n =
        create_window_ex(5, 20, 11, 26, nullptr, WF_BORDER | WF_VISIBLE | WF_SCROLLBARS | 0x20, 10, 10);
    WindowRecord* w = get_window_record(n);
    w->origin_row = 5;
    w->origin_col = 1;
    // With -1 the style comes from the flags, here the single-line set of 0x20. The result is read
    // from the image, where draw_border works.
    draw_border(n, -1);
    for (int row = 6; row <= 10; ++row) {
        // Offsets count from the window's top left corner: origin row 5 gives offset 5 and row 5 +
        // 5 = 10, origin column 1 gives offset 2 and column 20 + 2 = 22.
        EXPECT_EQ(image_char(row, 20), row == 10 ? 0xC5 : 0xB3) << row;
        EXPECT_EQ(image_char(row, 26), 0xB3) << row;
    }
    for (int col = 21; col <= 25; ++col) {
        EXPECT_EQ(image_char(11, col), col == 22 ? 0xC5 : 0xC4) << col;
        EXPECT_EQ(image_char(5, col), 0xC4) << col;
    }
}

// An offset of 0 means no mark. Taken as a position it would fall on a corner, so the bottom left
// one is checked as well.
TEST_F(Border, NoMarksWithoutSomethingToScroll) {
    int16_t n = create_window_ex(5, 20, 11, 26, nullptr, WF_BORDER | WF_VISIBLE | WF_SCROLLBARS, 0, 0);
    EXPECT_EQ(vertical_mark_row(n), 0);
    EXPECT_EQ(horizontal_mark_col(n), 0);
    for (int row = 6; row <= 10; ++row) EXPECT_EQ(memory_char_at(row, 20), 0xBA);
    for (int col = 21; col <= 25; ++col) EXPECT_EQ(memory_char_at(11, col), 0xCD);
    EXPECT_EQ(memory_char_at(11, 20), 0xC8);
}

TEST_F(Border, MarksNeedTheFlag) {
    int16_t n = create_window_ex(5, 20, 11, 26, nullptr, WF_BORDER | WF_VISIBLE, 10, 10);
    // With the flag, origin 3 would put a mark at offset 3, on row 8.
    get_window_record(n)->origin_row = 3;
    draw_border(n, -1);
    for (int row = 6; row <= 10; ++row) EXPECT_EQ(image_char(row, 20), 0xBA);
}

TEST_F(Border, FrameDirectGoesToTheScreenOnly) {
    // The image is 25 rows of 80 cells, two bytes each: 4000 bytes, compared whole after the frame
    // is drawn.
    std::vector<uint8_t> image(screen_image, screen_image + 4000);
    draw_frame_direct(2, 3, 5, 9, 0x4E);
    EXPECT_EQ(screen_text(2, 3, 9), "\xDA\xC4\xC4\xC4\xC4\xC4\xBF");
    EXPECT_EQ(screen_text(5, 3, 9), "\xC0\xC4\xC4\xC4\xC4\xC4\xD9");
    for (int row = 3; row <= 4; ++row) {
        EXPECT_EQ(memory_char_at(row, 3), 0xB3);
        EXPECT_EQ(memory_char_at(row, 9), 0xB3);
        EXPECT_EQ(memory_char_at(row, 5), ' ');
    }
    EXPECT_EQ(memory_attr_at(5, 9), 0x4E);
    EXPECT_EQ(std::vector<uint8_t>(screen_image, screen_image + 4000), image);
}

}  // namespace
