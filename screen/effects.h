/// @file
/// Showing and hiding a window with an effect, and freezing the display.
#pragma once
#include <cstdint>

extern int16_t effect_delay;  ///< 2000: pause of an effect step, in units of about a microsecond

/// Writes the window's rectangle of the screen image to the screen with the
/// window's opening effect (WF_EFFECT).
void show_with_effect(int16_t window);
/// Writes the window's rectangle of the screen image (what now lies there) to
/// the screen with the window's closing effect.
void hide_with_effect(int16_t window);
/// Keeps window changes in the images only, off the screen, until thaw_display.
void freeze_display();
/// Ends freeze_display and shows the current window as it is now, on top.
void thaw_display();
/// Waits `count` effect-delay units, showing the screen first; below 2 returns at once.
void busy_wait(int32_t count);
