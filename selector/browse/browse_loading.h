// The rest of a long list, read from the browse screen: the list is shown
// from its first page while the rest is read a chunk at a time between looks
// at the keyboard, so that a key is answered at once.
#pragma once
#include "selector/list/line_list.h"

// Returns once a key is waiting or the list is whole.
void load_until_key_waiting();
// What looks past the lines read so far waits for them: a page after `line`
// (or the whole list, when shorter) is read before a move forward.
void load_page_after(const LineNode* line);
// Reads the rest of the list for what needs all of it, with "Please
// Wait..." on the status line when much is left.
void load_whole_list();
