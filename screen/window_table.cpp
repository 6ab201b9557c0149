// The window table and its defaults, the colour schemes with their monochrome
// form, and the reset to a fresh library.
#include "screen/window.h"

#include <cstring>

#include "screen/draw.h"
#include "screen/effects.h"
#include "screen/lib_alloc.h"
#include "screen/startup.h"

WindowRecord window_table[WINDOW_TABLE_SIZE];
int16_t current_window = 0;
int16_t open_count = 0;
int16_t stacking_order[WINDOW_TABLE_SIZE + 1];
int16_t stacked_count = 0;
uint16_t default_flags = WF_BORDER | WF_VISIBLE | WF_CURSOR;
int16_t default_clear_attr = 7;
int16_t default_text_attr = 7;
int16_t default_active_attr = 0x70;
int16_t default_inactive_attr = 7;

// Written once, used twice: a reset must undo the monochrome copy.
#define COLOUR_SCHEME_VALUES                                                            \
    {                                                                                   \
        {0x0B, 0x0A, 0x0A, 0x0B, 0x0E, 0x0B}, {0x70, 0x1E, 0x1E, 0x1F, 0x70, 0x70},     \
            {0x47, 0x74, 0x74, 0x70, 0x4F, 0x74}, {0x1F, 0x0B, 0x0B, 0x0E, 0x1E, 0x71}, \
            {0x2F, 0x0A, 0x0A, 0x0E, 0x2F, 0x2F}, {0x0F, 0x0E, 0x0E, 0x0B, 0x30, 0x0F}, \
            {0x74, 0x0F, 0x0F, 0x04, 0x71, 0x4F}, {0x1B, 0x1F, 0x1F, 0x1B, 0x70, 0x1B}, \
            {0x70, 0x2F, 0x2F, 0x20, 0x70, 0x07}, {0x6F, 0x76, 0x76, 0x70, 0x60, 0x6F}, \
    }

static const int16_t initial_colour_schemes[SCHEME_COUNT][SCHEME_ENTRIES] = COLOUR_SCHEME_VALUES;
int16_t colour_schemes[SCHEME_COUNT][SCHEME_ENTRIES] = COLOUR_SCHEME_VALUES;

#define MONO_SCHEME \
    { 0x0F, 0x07, 0x07, 0x01, 0x70, 0x0F }
const int16_t mono_schemes[SCHEME_COUNT][SCHEME_ENTRIES] = {
    MONO_SCHEME, MONO_SCHEME, MONO_SCHEME, MONO_SCHEME, MONO_SCHEME,
    MONO_SCHEME, MONO_SCHEME, MONO_SCHEME, MONO_SCHEME, MONO_SCHEME,
};

void use_mono_schemes() { std::memcpy(colour_schemes, mono_schemes, sizeof colour_schemes); }

WindowRecord* window_slot(int16_t number) {
    if (number < 0 || number >= WINDOW_TABLE_SIZE) return nullptr;
    return &window_table[number];
}

static void release_window_storage(WindowRecord& record) {
    lib_free(record.buffer);
    lib_free(record.title);
}

void reset_window_library() {
    for (WindowRecord& record : window_table) release_window_storage(record);
    std::memset(window_table, 0, sizeof window_table);
    std::memset(stacking_order, 0, sizeof stacking_order);
    std::memcpy(colour_schemes, initial_colour_schemes, sizeof colour_schemes);
    current_window = 0;
    open_count = 0;
    stacked_count = 0;
    default_flags = WF_BORDER | WF_VISIBLE | WF_CURSOR;
    default_clear_attr = 7;
    default_text_attr = 7;
    default_active_attr = 0x70;
    default_inactive_attr = 7;
    std::memset(screen_image, 0, sizeof screen_image);
    std::memset(background_image, 0, sizeof background_image);
    images_stale = 1;
    display_frozen = 0;
    overlap_check = 1;
    effect_delay = 2000;
    last_error = 0;
    lib_alloc_fail_after = -1;
}
