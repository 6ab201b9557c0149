/// @file
/// The terminal device: what programs run on. Shows the emulated video
/// memory on the controlling terminal through ncursesw and turns the bytes
/// the terminal sends into console characters.
#pragma once
#include "screen/device.h"

/// The device's table; the one platform_select starts with. enter refuses a
/// terminal type without a terminfo description (TERM unset or unknown) or
/// one that cannot move the cursor (dumb); without a controlling terminal it
/// holds nothing and refuses nothing.
extern const ScreenDevice terminal_device;
