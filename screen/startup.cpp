// The library's start and end, the shell run between the two, and the end
// of the program on a fatal error.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

#include "screen/charset/printable_text.h"
#include "screen/console.h"
#include "screen/draw.h"
#include "screen/keyboard.h"
#include "screen/output.h"
#include "screen/startup.h"
#include "screen/video.h"
#include "screen/window.h"

int16_t last_error = 0;

// Only the plain colour adapter is slow enough to snow, so only it gets the
// retrace-synchronised copy.
static void apply_adapter(int16_t adapter) {
    switch (adapter) {
    case ADAPTER_COLOUR:
        vio_mode = VIO_SYNCED;
        screen_segment = COLOUR_SEGMENT;
        status_port = COLOUR_STATUS_PORT;
        break;
    case ADAPTER_MONO:
        vio_mode = VIO_BLOCK;
        screen_segment = MONO_SEGMENT;
        status_port = MONO_STATUS_PORT;
        use_mono_schemes();
        break;
    case ADAPTER_OWN_BIOS_MONO:
        vio_mode = VIO_BLOCK;
        use_mono_schemes();
        break;
    default: vio_mode = VIO_BLOCK; break;
    }
}

// Memory that runs out where nothing can go on without it ends the program
// as a fatal error, with its message on a restored terminal, not as an abort.
[[noreturn]] static void end_on_uncaught_exception() {
    try {
        if (std::exception_ptr uncaught = std::current_exception()) std::rethrow_exception(uncaught);
    } catch (const std::bad_alloc&) {
        fatal_error("Out of memory");
    } catch (...) {
    }
    std::abort();
}

void start_windows(int16_t flag) {
    std::set_terminate(end_on_uncaught_exception);
    if (const char* refusal = enter_full_screen()) fatal_error(refusal);
    define_base_window();
    apply_adapter(detect_adapter());
    if (flag != 0)
        capture_screen();
    else
        clear_window();
}

void end_windows(int16_t close_all) {
    if (close_all == 1) {
        int16_t count = stacked_count;
        int16_t stacked[WINDOW_TABLE_SIZE + 1];
        for (int16_t position = 1; position <= count; ++position)
            stacked[position] = stacking_order[position];
        for (int16_t position = count; position >= 1; --position) close_window(stacked[position]);
    }
    place_cursor(1);
    set_hardware_cursor(23, 0);
    leave_full_screen();
}

int run_shell_command(const char* command) {
    // Console output meanwhile would land in video memory too.
    uint8_t picture[IMAGE_CELLS * CELL_BYTES];
    read_screen_cells(0, 0, picture, IMAGE_CELLS);
    leave_full_screen();
    const int status = std::system(command);
    write_screen_cells(0, 0, picture, IMAGE_CELLS);
    place_cursor(1);
    if (const char* refusal = enter_full_screen()) fatal_error(refusal);
    return status;
}

void fatal_error(const char* message) {
    // The message goes to the normal screen of a terminal; the emulated one
    // keeps the windows, as nothing is restored.
    leave_full_screen();
    // It may name the terminal type from the environment.
    console_printf("\nTERMINAL ERROR: %s\n", printable_text(message).c_str());
    std::fflush(stdout);
    std::exit(1);
}

int16_t set_move_key(int16_t key_code) {
    int16_t previous = move_key;
    move_key = key_code;
    return previous;
}
