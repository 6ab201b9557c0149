// The three standard descriptors, as both programs need them at start.
#pragma once

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, so that
// no file the program opens later takes the place of standard input, output
// or error (and gets the messages meant for the terminal).
void open_closed_standard_descriptors();
