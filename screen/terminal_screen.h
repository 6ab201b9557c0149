// The picture side of the terminal device, as the input side needs it.
#pragma once

// True while full-screen mode holds the terminal.
bool terminal_screen_active();
