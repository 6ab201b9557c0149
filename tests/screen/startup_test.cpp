// Starting and ending the library, the adapter it adapts to, fatal errors and
// the move key.
#include <unistd.h>

#include <csignal>
#include <new>
#include <stdexcept>

#include "window_test_fixture.h"

namespace {

using Startup = WindowTest;

TEST_F(Startup, BannerComesBackWhenTheWindowsClose) {
    console_write("MULESET  settings editor\n(c) the authors\n");
    // Gives the snapshot an attribute of its own, so a capture that restored only characters would
    // fail.
    put_screen_cell(2, 0, 'C', 0x4E);  // a coloured cell the banner may have had
    std::vector<uint8_t> banner = screen_snapshot();
    start_windows(1);
    // Starting with capture must not alter the screen; the pictures compared later rest on that.
    EXPECT_EQ(screen_snapshot(), banner);
    int16_t a = create_window_ex(0, 0, 10, 40, "Settings", WF_BORDER | WF_VISIBLE | WF_EFFECT_EXPLODE, 0, 0);
    int16_t b = create_window(1, 5, 5, 60, nullptr);
    EXPECT_NE(screen_snapshot(), banner);
    // Windows are closed in the reverse of the order they were opened, and the last close has to
    // bring back the banner underneath.
    close_window(b);
    close_window(a);
    EXPECT_EQ(screen_snapshot(), banner);
}

TEST_F(Startup, WithoutCaptureTheScreenIsBlankedAndStaysTheBackground) {
    paint_pattern();
    // Moves the cursor away from the corner first, or the checks for row 0 and column 0 could pass
    // without start_windows() having moved it.
    platform_set_cursor(12, 40);
    start_windows(0);
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 80; ++c) {
            ASSERT_EQ(memory_char_at(r, c), ' ');
            ASSERT_EQ(memory_attr_at(r, c), 7);
        }
    EXPECT_EQ(memory_cursor_row(), 0);
    EXPECT_EQ(memory_cursor_col(), 0);
    EXPECT_EQ(images_stale, 1);
    std::vector<uint8_t> blank = screen_snapshot();
    close_window(create_window(5, 5, 10, 30, nullptr));
    EXPECT_EQ(screen_snapshot(), blank);
}

// The first two fields are what the adapter reports; the rest is what start_windows() must make of
// it.
struct AdapterCase {
    uint16_t equipment;
    uint8_t ega_info;
    int16_t vio, segment, port;
    bool mono;
};

TEST_F(Startup, AdapterDecidesCopyModeSegmentAndSchemes) {
    // Bits 4 and 5 of the equipment word give the initial video mode: 0x10 and 0x20 are colour
    // text modes, 0x30 is monochrome and 0x00 leaves it open. In that last case ega_info decides
    // the schemes, while segment and port stay those of a colour adapter.
    const AdapterCase cases[] = {
        {0x20, 0, VIO_SYNCED, COLOUR_SEGMENT, COLOUR_STATUS_PORT, false},
        {0x10, 0, VIO_SYNCED, COLOUR_SEGMENT, COLOUR_STATUS_PORT, false},
        {0x30, 0, VIO_BLOCK, MONO_SEGMENT, MONO_STATUS_PORT, true},
        {0x00, 0, VIO_BLOCK, COLOUR_SEGMENT, COLOUR_STATUS_PORT, true},
        {0x00, 1, VIO_BLOCK, COLOUR_SEGMENT, COLOUR_STATUS_PORT, false},
    };
    for (const AdapterCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "equipment " << c.equipment << " info " << int(c.ega_info));
        memory_screen_reset(c.equipment, c.ega_info);
        reset_window_library();
        // These globals outlive a case, so they are set back here; otherwise the values of one
        // adapter could make the check of the next one pass.
        vio_mode = 0;
        screen_segment = COLOUR_SEGMENT;
        status_port = COLOUR_STATUS_PORT;
        start_windows(1);
        EXPECT_EQ(vio_mode, c.vio);
        EXPECT_EQ(screen_segment, c.segment);
        EXPECT_EQ(status_port, c.port);
        EXPECT_EQ(colour_schemes[1][0], c.mono ? 0x0F : 0x70);
    }
}

TEST_F(Startup, MonochromeWindowsAllUseTheMonochromeAttributes) {
    memory_screen_reset(0x30);
    start_windows(1);
    for (int16_t i = 1; i <= 12; ++i) {
        int16_t n = create_window(0, 0, 4, 10, "t");
        // Window numbers start at 1 and follow on from each other. A wrong number ends the test
        // here, before the record is looked up and read through.
        ASSERT_EQ(n, i);
        const WindowRecord* w = get_window_record(n);
        EXPECT_EQ(w->border_attr, 0x0F);
        EXPECT_EQ(w->clear_attr, 0x07);
        EXPECT_EQ(w->text_attr, 0x07);
        EXPECT_EQ(w->inactive_field_attr, 0x01);
        EXPECT_EQ(w->active_field_attr, 0x70);
        EXPECT_EQ(w->title_attr, 0x0F);
    }
}

TEST_F(Startup, EndClosesStackedWindowsTopFirstAndLeavesTheCursorLow) {
    paint_pattern();
    start_windows(1);
    std::vector<uint8_t> background = screen_snapshot();
    // Created without WF_VISIBLE, so it is never put on the stack. That is why end_windows()
    // leaves it open and open_count ends at 1 with stacked_count at 0.
    int16_t never_shown = create_window_ex(1, 1, 5, 20, nullptr, WF_BORDER, 0, 0);
    create_window(2, 2, 12, 40, nullptr);
    int16_t b = create_window(4, 10, 16, 50, nullptr);
    create_window(8, 20, 20, 70, nullptr);
    // Puts a hidden window between two visible ones, so closing has to cope with one that is not
    // on the screen.
    hide_window(b);
    end_windows(1);
    EXPECT_EQ(screen_snapshot(), background);
    EXPECT_EQ(stacked_count, 0);
    EXPECT_EQ(open_count, 1);
    EXPECT_NE(get_window_record(never_shown), nullptr);
    // Top first: closing the current top window made the hidden one below current,
    // and closing the rest changed that no more.
    EXPECT_EQ(current_window, b);
    EXPECT_EQ(memory_cursor_row(), 23);
    EXPECT_EQ(memory_cursor_col(), 0);
}

TEST_F(Startup, EndWithoutCloseOnlyMovesTheCursor) {
    start_windows(1);
    int16_t n = create_window(2, 2, 12, 40, nullptr);
    // Taken with the window showing: end_windows(0) must leave the picture, the window's record
    // and the stack alone.
    std::vector<uint8_t> before = screen_snapshot();
    end_windows(0);
    EXPECT_EQ(screen_snapshot(), before);
    EXPECT_NE(get_window_record(n), nullptr);
    EXPECT_EQ(stacked_count, 1);
    EXPECT_EQ(memory_cursor_row(), 23);
    EXPECT_EQ(memory_cursor_col(), 0);
}

TEST_F(Startup, FatalErrorPrintsItsMessageAndExitsWithOne) {
    start_windows(1);
    // The statement runs in a child process, so neither the exit nor the redirected output touches
    // the test program. GoogleTest matches the child's standard error, hence the dup2(), and reads
    // the text as a regular expression, hence the escaped brackets.
    EXPECT_EXIT(
        {
            dup2(STDERR_FILENO, STDOUT_FILENO);  // the message goes to standard output
            fatal_error("Invalid Video I/O Mode (ZV_VIO)");
        },
        testing::ExitedWithCode(1), "\nTERMINAL ERROR: Invalid Video I/O Mode \\(ZV_VIO\\)\n");
}

void run_out_of_memory() { throw std::bad_alloc(); }
void fail_otherwise() { throw std::runtime_error("other"); }
// Where nothing catches the exception, as at every allocation of the
// programs after start-up.
void uncaught(void (*thrower)()) noexcept { thrower(); }

TEST_F(Startup, UncaughtOutOfMemoryIsAFatalErrorAndOtherExceptionsStillAbort) {
    // An exception that leaves a noexcept function ends in std::terminate() instead of reaching a
    // catch further up. The library must already be started by then for running out of memory to
    // become its message and exit code 1; another exception still has to end in SIGABRT.
    start_windows(1);
    EXPECT_EXIT(
        {
            dup2(STDERR_FILENO, STDOUT_FILENO);
            uncaught(run_out_of_memory);
        },
        testing::ExitedWithCode(1), "\nTERMINAL ERROR: Out of memory\n");
    EXPECT_EXIT(uncaught(fail_otherwise), testing::KilledBySignal(SIGABRT), "");
}

TEST_F(Startup, MoveKeyIsSwappedAndTheOldOneReturned) {
    // move_key is a global that other tests use too, so its value is kept and put back at the end.
    int16_t saved = move_key;
    move_key = KC_F2;
    // Both directions are checked, since 0 has to be stored and returned like any other key.
    EXPECT_EQ(set_move_key(0), KC_F2);
    EXPECT_EQ(move_key, 0);
    EXPECT_EQ(set_move_key(KC_F2), 0);
    EXPECT_EQ(move_key, KC_F2);
    move_key = saved;
}

}  // namespace
