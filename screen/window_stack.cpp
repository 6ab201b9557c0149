#include "screen/window.h"

static int16_t stack_position(int16_t number) {
    for (int16_t position = 1; position <= stacked_count; ++position)
        if (stacking_order[position] == number) return position;
    return 0;
}

static void remove_at(int16_t position) {
    for (int16_t p = position; p < stacked_count; ++p) stacking_order[p] = stacking_order[p + 1];
}

void raise_window(int16_t number) {
    int16_t position = stack_position(number);
    if (position != 0) remove_at(position);
    stacking_order[stacked_count] = number;
}

void unstack_window(int16_t number) {
    int16_t position = stack_position(number);
    if (position != 0) remove_at(position);
}

int16_t is_stacked(int16_t number) { return stack_position(number) != 0 ? 1 : 0; }
