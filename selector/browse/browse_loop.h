// The browse loop: reads the keys of the browse screen and hands each to its
// screen until one of them ends the program.
#pragma once

// Shows the first page and runs the browse loop until the program ends;
// returns the exit status.
int browse_list();
