// The terminal device: what programs run on. Shows the emulated video
// memory on the controlling terminal through ncursesw and turns the bytes
// the terminal sends into console characters.
#pragma once
#include "screen/device.h"

extern const ScreenDevice terminal_device;
