// The settings review that ends LISTMULE.
#pragma once

// ENTER: the settings form over the Settings record; unless it is left with
// key_escape, the transfer script and the list file are then written from
// the edited values. Ends the program; returns the exit status.
int review_settings();
