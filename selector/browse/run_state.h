// What one run of LISTMULE shares below its screens: the six windows, the
// settings, the search text, the command line's automatic start, the status
// line and the way out without writing. The start sets it up; every screen reads it.
// It calls nothing above it: no screen, no page.
#pragma once
#include <cstdint>

#include "selector/script/auto_start.h"
#include "selector/settings/settings.h"

constexpr int16_t STATUS_ROW = 24;     // the bottom row of the main window
constexpr int16_t STATUS_ATTR = 0x4F;  // bright white on red
constexpr int SEARCH_TEXT_SIZE = 21;   // 20 characters and the terminator

// The six windows, numbered as created at start-up.
extern int16_t main_window;
extern int16_t form_window;
extern int16_t backward_window;
extern int16_t forward_window;
extern int16_t statistics_window;
extern int16_t help_window;

// The user's settings: the built-in defaults, then the settings file.
extern SettingsRecord settings;
// The text of both searches, kept from one to the next; 20 blanks at start.
extern char search_text[SEARCH_TEXT_SIZE];

// The command line's automatic start (selector/command_line.h), for the
// script written at the end; it points into the start's command line.
extern AutoStartEntry auto_start;
// --verbose: the script writer tells every marked line it leaves out.
extern bool every_skipped_line;

// The line of the file where a Ctrl-Z cut a plain list with text after it
// (file_list_cut_at_line); 0 while none did or the list still loads.
extern long list_cut_at_line;

// Shows the status line on the bottom row of the current window: the
// banner, or in its place the notice of a list cut by a Ctrl-Z.
void show_status_line();

// Ends the program from the browse screen without writing anything; returns
// the exit status.
int leave_without_writing();
