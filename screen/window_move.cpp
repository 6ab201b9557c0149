#include "screen/window_move.h"

// The drag itself is not there yet: the move key is consumed and the window
// stays where it is.
int16_t move_window_by_keys(int16_t) { return 0; }
