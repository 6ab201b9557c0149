// Showing and hiding a window with an effect, and freezing the display.
#pragma once
#include <cstdint>

extern int16_t effect_delay;  // 2000

void show_with_effect(int16_t window);
void hide_with_effect(int16_t window);
void freeze_display();
void thaw_display();
void busy_wait(int32_t count);
