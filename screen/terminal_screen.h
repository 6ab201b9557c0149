// The picture side of the terminal device, as the input side needs it.
#pragma once

// True while full-screen mode holds the terminal.
bool terminal_screen_active();
// True while full-screen mode holds a terminal too small for the screen.
bool terminal_too_small();
