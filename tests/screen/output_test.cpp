// Text output on the in-memory screen: windows, overlap, wrapping, scrolling,
// control codes, insert, word wrap, clearing and the direct mode.
#include <cstring>
#include <string>
#include <vector>

#include "window_test_fixture.h"

namespace {

constexpr uint16_t SHOWN = WF_VISIBLE | WF_CURSOR;

class Output : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        direct_output = 0;
        cursor_tracking = 1;
    }

    static int16_t make(int16_t top, int16_t left, int16_t bottom, int16_t right, uint16_t flags,
                        int16_t rows = 0, int16_t cols = 0) {
        int16_t w = create_window_ex(top, left, bottom, right, "", flags, rows, cols);
        EXPECT_GT(w, 0);
        return w;
    }

    static std::string buffer_row(int16_t window, int row) {
        const WindowRecord* w = get_window_record(window);
        std::string text;
        for (int c = 0; c < w->buffer_cols; ++c)
            text += static_cast<char>(w->buffer[(row * w->buffer_cols + c) * CELL_BYTES]);
        return text;
    }

    static uint8_t buffer_attr(int16_t window, int row, int col) {
        const WindowRecord* w = get_window_record(window);
        return w->buffer[(row * w->buffer_cols + col) * CELL_BYTES + 1];
    }

    static void expect_cursor(int16_t window, int16_t row, int16_t col) {
        const WindowRecord* w = get_window_record(window);
        EXPECT_EQ(w->cursor_row, row);
        EXPECT_EQ(w->cursor_col, col);
    }
};

TEST_F(Output, PrintInABorderedWindowLandsInsideItAndLeavesTheCursorAfter) {
    int16_t w = make(10, 10, 20, 50, WF_BORDER | SHOWN);
    print_at(2, 5, "abc");
    EXPECT_EQ(screen_text(13, 16, 18), "abc");
    EXPECT_EQ(memory_attr_at(13, 17), get_window_record(w)->text_attr);
    EXPECT_EQ(screen_image[(13 * 80 + 18) * CELL_BYTES], 'c');
    EXPECT_EQ(memory_cursor_row(), 13);
    EXPECT_EQ(memory_cursor_col(), 19);
    EXPECT_EQ(screen_row, 2);
    EXPECT_EQ(screen_col, 8);

    print_at_attr(3, 0, "d", 0x4E);
    EXPECT_EQ(memory_char_at(14, 11), 'd');
    EXPECT_EQ(memory_attr_at(14, 11), 0x4E);
}

TEST_F(Output, CharacterUnderAHigherWindowShowsOnlyWhenUncovered) {
    int16_t low = make(5, 5, 15, 40, WF_BORDER | SHOWN);
    int16_t high = make(8, 8, 12, 30, WF_BORDER | SHOWN);
    const uint8_t covered = memory_char_at(10, 11);

    window_print_at(low, 4, 5, "Z");  // screen (10, 11), under the higher window
    window_print_at(low, 0, 0, "Y");  // screen (6, 6), in the open
    EXPECT_EQ(buffer_row(low, 4)[5], 'Z');
    EXPECT_EQ(memory_char_at(10, 11), covered);
    EXPECT_EQ(memory_char_at(6, 6), 'Y');

    ASSERT_EQ(hide_window(high), 0);
    EXPECT_EQ(memory_char_at(10, 11), 'Z');
}

TEST_F(Output, OutputPastTheBufferEndWrapsToTheTopOrScrolls) {
    struct Case {
        uint16_t flags;
        const char* row0;
        const char* row1;
        int16_t cursor_row, cursor_col;
    };
    const Case cases[] = {
        {SHOWN, "kbcde", "fghij", 0, 1},
        {SHOWN | WF_SCROLL, "fghij", "k    ", 1, 1},
    };
    for (const Case& c : cases) {
        reset_window_library();
        int16_t w = make(0, 0, 1, 4, c.flags);  // 2 x 5, no border
        print_here("abcdefghijk");
        EXPECT_EQ(buffer_row(w, 0), c.row0) << c.flags;
        EXPECT_EQ(buffer_row(w, 1), c.row1) << c.flags;
        EXPECT_EQ(screen_text(0, 0, 4), c.row0) << c.flags;
        EXPECT_EQ(screen_text(1, 0, 4), c.row1) << c.flags;
        expect_cursor(w, c.cursor_row, c.cursor_col);
    }
}

TEST_F(Output, KeepCursorVisibleJumpsEightColumnsAndScrollsRowsByTheLeast) {
    struct Case {
        int16_t width, height, buffer_rows, buffer_cols;
        int16_t origin_row, origin_col, cursor_row, cursor_col;
        int16_t want_row, want_col;
    };
    const Case cases[] = {
        {40, 3, 3, 80, 0, 0, 0, 40, 0, 8},   // past the right edge: 8 beyond the cursor
        {40, 3, 3, 80, 0, 0, 0, 39, 0, 0},   // still inside
        {40, 3, 3, 80, 0, 0, 0, 75, 0, 41},  // near the buffer end: composition clamps it
        {40, 3, 3, 80, 0, 16, 0, 10, 0, 2},  // left of the view: 8 before the cursor
        {40, 3, 3, 80, 0, 16, 0, 5, 0, 0},
        {5, 3, 3, 20, 0, 0, 0, 5, 0, 1},    // narrow window steps one column
        {1, 3, 3, 20, 0, 0, 0, 4, 0, 4},    // one column wide
        {1, 3, 3, 20, 0, 0, 0, 19, 0, 19},  // ... at the buffer end
        {40, 3, 10, 80, 0, 0, 5, 0, 3, 0},  // below the view
        {40, 3, 10, 80, 3, 0, 1, 0, 1, 0},  // above the view
    };
    for (const Case& c : cases) {
        reset_window_library();
        int16_t w = make(0, 0, c.height + 1, c.width + 1, WF_BORDER, c.buffer_rows, c.buffer_cols);
        WindowRecord* r = get_window_record(w);
        r->origin_row = c.origin_row;
        r->origin_col = c.origin_col;
        r->cursor_row = c.cursor_row;
        r->cursor_col = c.cursor_col;
        const bool moved = c.want_row != c.origin_row || c.want_col != c.origin_col;
        EXPECT_EQ(keep_cursor_visible(w), moved ? 1 : 0) << c.width << " " << c.cursor_col;
        EXPECT_EQ(r->origin_row, c.want_row) << c.width << " " << c.cursor_row;
        EXPECT_EQ(r->origin_col, c.want_col) << c.width << " " << c.cursor_col;
    }
}

TEST_F(Output, ReachingTheRightEdgeOfAWideBufferShiftsTheView) {
    int16_t w = make(2, 0, 5, 41, WF_BORDER | SHOWN, 0, 80);  // 40 columns showing 80
    std::string text;
    for (int i = 0; i < 41; ++i) text += static_cast<char>('A' + i % 26);
    print_at(0, 0, text.c_str());
    EXPECT_EQ(get_window_record(w)->origin_col, 8);
    EXPECT_EQ(memory_char_at(3, 1), 'I');   // buffer column 8
    EXPECT_EQ(memory_char_at(3, 33), 'O');  // buffer column 40, the last one printed
    EXPECT_EQ(memory_cursor_col(), 34);
}

TEST_F(Output, StepCursorWrapsAroundTheScreen) {
    struct Case {
        int16_t row, col, direction, result, want_row, want_col;
    };
    const Case cases[] = {
        {0, 0, 3, 0, 24, 79}, {24, 79, 4, 0, 0, 0}, {0, 5, 1, 0, 24, 5}, {24, 5, 2, 0, 0, 5},
        {7, 79, 4, 0, 8, 0},  {7, 0, 3, 0, 6, 79},  {7, 7, 5, -1, 7, 7},
    };
    for (const Case& c : cases) {
        set_cursor(c.row, c.col);
        EXPECT_EQ(step_cursor(c.direction), c.result);
        EXPECT_EQ(screen_row, c.want_row) << c.row << "," << c.col << " dir " << c.direction;
        EXPECT_EQ(screen_col, c.want_col) << c.row << "," << c.col << " dir " << c.direction;
        EXPECT_EQ(memory_cursor_row(), c.want_row);
    }
}

TEST_F(Output, DirectModeWrapsAtTheScreenEdgeAndTakesLineFeedLiterally) {
    print_at(5, 70, "ABCDEFGHIJ\nLMNO");
    EXPECT_EQ(screen_text(5, 70, 79), "ABCDEFGHIJ");
    EXPECT_EQ(memory_char_at(6, 0), '\n');
    EXPECT_EQ(screen_text(6, 1, 4), "LMNO");
    EXPECT_EQ(memory_attr_at(6, 2), 7);
    EXPECT_EQ(memory_cursor_row(), 6);
    EXPECT_EQ(memory_cursor_col(), 5);
    EXPECT_EQ(screen_image[(5 * 80 + 70) * CELL_BYTES], 0);  // the image is left alone
}

TEST_F(Output, DirectOutputSwitchWritesToTheScreenWhileAWindowIsOpen) {
    int16_t w = make(10, 10, 20, 50, WF_BORDER | SHOWN);
    direct_output = 1;
    print_at(0, 0, "dd");
    EXPECT_EQ(screen_text(0, 0, 1), "dd");
    EXPECT_EQ(buffer_row(w, 0).substr(0, 2), "  ");
}

TEST_F(Output, ControlCodesMoveTheCursor) {
    struct Case {
        int16_t row, col, code, want_row, want_col;
    };
    const Case cases[] = {
        {2, 3, 9, 2, 8},       {2, 8, 9, 2, 16},      {2, 152, 9, 2, 8},      {2, 155, 9, 2, 8},
        {2, 5, 8, 2, 4},       {2, 5, KC_LEFT, 2, 4}, {2, 5, KC_RIGHT, 2, 6}, {2, 5, KC_UP, 1, 5},
        {2, 5, KC_DOWN, 3, 5}, {2, 5, 13, 3, 0},      {2, 5, 10, 3, 5},
    };
    int16_t w = make(0, 0, 5, 79, WF_BORDER | WF_CONTROL, 10, 200);
    for (const Case& c : cases) {
        set_window_cursor(w, c.row, c.col);
        ASSERT_EQ(window_put_char(w, c.code, -1), 0);
        expect_cursor(w, c.want_row, c.want_col);
        EXPECT_EQ(buffer_row(w, c.row), std::string(200, ' ')) << "code " << c.code;
    }
}

TEST_F(Output, WithoutControlFlagControlCodesAreStoredAsCharacters) {
    int16_t w = make(0, 0, 5, 30, WF_BORDER | SHOWN);
    print_at(0, 0, "a\tb\r");
    EXPECT_EQ(buffer_row(w, 0).substr(0, 4), "a\tb\r");
}

TEST_F(Output, CarriageReturnAndLineFeedBreakLines) {
    int16_t w = make(0, 0, 5, 30, WF_BORDER | WF_CONTROL | SHOWN);
    print_at(0, 0, "ab\r\ncd\nef");
    EXPECT_EQ(buffer_row(w, 0).substr(0, 4), "ab  ");
    EXPECT_EQ(buffer_row(w, 2).substr(0, 4), "cd  ");
    EXPECT_EQ(buffer_row(w, 3).substr(0, 4), "  ef");
    EXPECT_EQ(screen_text(4, 1, 4), "  ef");
}

// The buffer is one run of cells: insertion and line splits shift everything
// after the cursor, into the following rows.
TEST_F(Output, InsertModeShiftsTheRestOfTheBufferAndSplitsLines) {
    int16_t w = make(0, 0, 4, 7, WF_BORDER | WF_CONTROL | SHOWN);  // 3 x 6
    print_at(0, 0, "abcd");
    print_at(1, 0, "efgh");
    WindowRecord* r = get_window_record(w);
    r->flags |= WF_INSERT;
    print_at(0, 1, "X");
    EXPECT_EQ(buffer_row(w, 0), "aXbcd ");
    EXPECT_EQ(buffer_row(w, 1), " efgh ");
    EXPECT_EQ(screen_text(1, 1, 6), "aXbcd ");
    EXPECT_EQ(screen_text(2, 1, 6), " efgh ");

    print_at(0, 2, "\r");
    EXPECT_EQ(buffer_row(w, 0), "aX    ");
    EXPECT_EQ(buffer_row(w, 1), "bcd  e");
    EXPECT_EQ(buffer_row(w, 2), "fgh   ");
    EXPECT_EQ(screen_text(2, 1, 6), "bcd  e");
    expect_cursor(w, 1, 0);
}

TEST_F(Output, InsertSplitOnTheLastRowScrollsOrContinuesAtTheTop) {
    struct Case {
        uint16_t flags;
        const char* row0;
        const char* row1;
        int16_t cursor_row;
    };
    const Case cases[] = {
        {WF_CONTROL | WF_SCROLL, "ab    ", "cd    ", 1},
        {WF_CONTROL, "cd    ", "ab    ", 0},
    };
    for (const Case& c : cases) {
        reset_window_library();
        int16_t w = make(0, 0, 1, 5, c.flags);  // 2 x 6, hidden
        window_print_at(w, 0, 0, "wxyz");
        window_print_at(w, 1, 0, "abcd");
        get_window_record(w)->flags |= WF_INSERT;
        window_print_at(w, 1, 2, "\r");
        EXPECT_EQ(buffer_row(w, 0), c.row0) << c.flags;
        EXPECT_EQ(buffer_row(w, 1), c.row1) << c.flags;
        expect_cursor(w, c.cursor_row, 0);
    }
}

TEST_F(Output, WordWrapMovesTheLastWordToTheNextLine) {
    struct Case {
        int16_t rows, cols;
        uint16_t flags;
        const char* text;
        std::vector<std::string> want;
        int16_t cursor_row, cursor_col;
    };
    const Case cases[] = {
        {3, 10, WF_WRAP, "hello world", {"hello     ", "world     ", "          "}, 1, 5},
        {3, 10, WF_WRAP, "abcdefghijkl", {"abcdefghij", "kl        ", "          "}, 1, 2},
        {2, 6, WF_WRAP | WF_SCROLL, "ab cd ef ghij", {"ef    ", "ghij  "}, 1, 4},
        {2, 6, WF_WRAP, "ab cd ef ghij", {"ghijd ", "ef    "}, 0, 4},  // over row 0
        {1, 5, WF_WRAP | WF_SCROLL, "ab cdefgh", {"h    "}, 0, 1},
    };
    for (const Case& c : cases) {
        reset_window_library();
        int16_t w = make(0, 0, c.rows - 1, c.cols - 1, c.flags | SHOWN);
        print_at(0, 0, c.text);
        for (int row = 0; row < c.rows; ++row) {
            EXPECT_EQ(buffer_row(w, row), c.want[row]) << c.text << " row " << row;
            EXPECT_EQ(screen_text(row, 0, c.cols - 1), c.want[row]) << c.text << " row " << row;
        }
        expect_cursor(w, c.cursor_row, c.cursor_col);
    }
}

TEST_F(Output, SetCellAttributesRecoloursARunAndShowsItWithinTheInterior) {
    int16_t w = make(3, 3, 6, 10, WF_BORDER | SHOWN);  // 2 x 6
    print_at(0, 0, "abcdef");
    print_at(1, 0, "ghijkl");
    const uint8_t text = get_window_record(w)->text_attr;
    set_window_cursor(w, 0, 3);
    ASSERT_EQ(set_cell_attributes(w, 0x4F, 5), 0);
    EXPECT_EQ(buffer_attr(w, 0, 2), text);
    EXPECT_EQ(buffer_attr(w, 0, 3), 0x4F);
    EXPECT_EQ(buffer_attr(w, 1, 1), 0x4F);
    EXPECT_EQ(buffer_attr(w, 1, 2), text);
    EXPECT_EQ(memory_attr_at(4, 6), text);
    EXPECT_EQ(memory_attr_at(4, 7), 0x4F);
    EXPECT_EQ(memory_attr_at(4, 9), 0x4F);
    EXPECT_EQ(memory_attr_at(4, 10), get_window_record(w)->border_attr);
    EXPECT_EQ(memory_attr_at(5, 4), text);  // only the cursor's row is sent
    EXPECT_EQ(buffer_row(w, 0), "abcdef");

    set_window_cursor(w, 1, 4);
    EXPECT_EQ(set_cell_attributes(w, 0x70, 1000), 0);  // stops at the buffer end
    EXPECT_EQ(buffer_attr(w, 1, 5), 0x70);
    EXPECT_EQ(set_cell_attributes(49, 0x70, 1), -1);
}

TEST_F(Output, ClearingAHiddenWindowTouchesOnlyItsBuffer) {
    int16_t w = make(2, 2, 8, 30, WF_BORDER);
    window_print_at(w, 1, 1, "hidden");
    const std::vector<uint8_t> before = screen_snapshot();
    clear_window_attr(w, 0x5A);
    EXPECT_EQ(buffer_row(w, 1), std::string(27, ' '));
    EXPECT_EQ(buffer_attr(w, 1, 1), 0x5A);
    expect_cursor(w, 0, 0);
    EXPECT_EQ(screen_snapshot(), before);
}

TEST_F(Output, ClearingTheCurrentWindowBlanksItsInteriorAndHomesTheCursor) {
    int16_t w = make(2, 2, 8, 30, WF_BORDER | SHOWN);
    print_at(3, 4, "text");
    get_window_record(w)->origin_col = 0;
    clear_window();
    EXPECT_EQ(screen_text(6, 3, 29), std::string(27, ' '));
    EXPECT_EQ(memory_attr_at(6, 6), get_window_record(w)->clear_attr);
    expect_cursor(w, 0, 0);
    EXPECT_EQ(memory_cursor_row(), 3);
    EXPECT_EQ(memory_cursor_col(), 3);
}

TEST_F(Output, ClearToEndOfLineInAWindowAndOnTheScreen) {
    int16_t w = make(2, 2, 8, 12, WF_BORDER | SHOWN);  // 9 columns
    print_at(0, 0, "abcdefghi");
    set_cursor(0, 3);
    clear_to_eol();
    EXPECT_EQ(buffer_row(w, 0), "abc      ");
    EXPECT_EQ(screen_text(3, 3, 11), "abc      ");

    close_window(w);
    print_at(4, 70, "0123456789");
    set_cursor(4, 75);
    clear_to_eol_attr(0x1F);
    EXPECT_EQ(screen_text(4, 70, 79), "01234     ");
    EXPECT_EQ(memory_attr_at(4, 79), 0x1F);
    EXPECT_EQ(memory_attr_at(4, 74), 7);
}

TEST_F(Output, DirectClearBlanksTheWholeScreenAndHomesTheCursor) {
    print_at(24, 79, "x");
    print_at(0, 0, "y");
    clear_with_attr(0x1F);
    EXPECT_EQ(memory_char_at(24, 79), ' ');
    EXPECT_EQ(memory_attr_at(24, 79), 0x1F);
    EXPECT_EQ(memory_char_at(0, 0), ' ');
    EXPECT_EQ(memory_cursor_row(), 0);
    EXPECT_EQ(memory_cursor_col(), 0);
}

TEST_F(Output, CursorOutsideTheBufferIsBroughtBackIn) {
    struct Case {
        int16_t row, col, want_row, want_col;
    };
    const Case cases[] = {
        {0, 6, 1, 0},   // past the last column: next row
        {1, -1, 0, 5},  // before the first column: previous row's end
        {0, -1, 2, 5},  // ... which before row 0 is the last row
        {3, 2, 0, 2},   // past the last row
        {2, 6, 0, 0},   // past the last column of the last row
    };
    int16_t w = make(0, 0, 4, 7, WF_BORDER | SHOWN);  // 3 x 6
    for (const Case& c : cases) {
        set_cursor(c.row, c.col);
        expect_cursor(w, c.want_row, c.want_col);
        EXPECT_EQ(memory_cursor_row(), 1 + c.want_row);
        EXPECT_EQ(memory_cursor_col(), 1 + c.want_col);
    }
}

TEST_F(Output, HardwareCursorHiddenForAWindowWithoutCursorFlag) {
    make(2, 2, 8, 30, WF_BORDER | WF_VISIBLE);
    set_cursor(1, 1);
    EXPECT_EQ(memory_cursor_row(), 25);
    EXPECT_EQ(memory_cursor_col(), 81);
    place_cursor(1);
    EXPECT_EQ(memory_cursor_row(), 25);
}

TEST_F(Output, PlaceCursorHidesOrShowsAtTheOutputCursor) {
    set_cursor(4, 9);
    place_cursor(0);
    EXPECT_EQ(memory_cursor_row(), 25);
    place_cursor(1);
    EXPECT_EQ(memory_cursor_row(), 4);
    EXPECT_EQ(memory_cursor_col(), 9);
}

TEST_F(Output, OutputToAClosedCurrentWindowIsRefused) {
    int16_t hidden = make(2, 2, 8, 30, WF_BORDER);
    int16_t shown = make(10, 10, 20, 50, WF_BORDER | SHOWN);
    ASSERT_EQ(close_window(shown), 0);
    ASSERT_EQ(current_window, shown);
    const std::vector<uint8_t> before = screen_snapshot();
    print_at(0, 0, "lost");
    clear_window();
    clear_to_eol();
    EXPECT_EQ(window_put_char(shown, 'x', -1), -1);
    EXPECT_EQ(set_window_cursor(shown, 0, 0), -1);
    EXPECT_EQ(screen_snapshot(), before);
    EXPECT_EQ(buffer_row(hidden, 0), std::string(27, ' '));
}

TEST_F(Output, BlankStringKeepsTheLength) {
    char text[] = "abc def";
    blank_string(text);
    EXPECT_STREQ(text, "       ");
}

}  // namespace
