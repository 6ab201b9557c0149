// How long the terminal may pause after an Esc before it counts as the Esc
// key itself and not the start of a key's sequence.
#pragma once

constexpr int DEFAULT_ESCAPE_DELAY_MS = 25;

// The ESCDELAY setting of curses programs: milliseconds as a decimal number;
// the default when it is missing or not such a number.
int escape_delay_ms(const char* setting);
