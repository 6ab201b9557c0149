// What one run of LISTMULE shares below its screens: the six windows, the
// settings, the search text, the marked totals, the command line's automatic
// start, the status line and the way out without writing. The start sets it
// up; every screen reads it. It calls nothing above it: no screen, no page.
#pragma once
#include <cstdint>
#include <string>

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

// The running totals of the marked lines, kept by the mark and shown by the
// status line and the statistics. Both are 32 bits: a count of 16 bits
// turned negative past 32,767 marks.
extern int32_t selected_bytes;  // sum of the marked lines' sizes
extern int32_t selected_count;  // number of marked lines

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
// program's text on the left (or in its place the notice of a list cut by a
// Ctrl-Z) and, while lines are marked, their count and bytes on the right
// ("3 marked, 1,234,567 bytes").
void show_status_line();

// A notice over the whole status line, until end_status_notice.
void show_status_notice(const std::string& text);
// Puts the status line back after a notice; nothing without one.
void end_status_notice();

// The question before marks are dropped, on the browse screen and in the
// settings form; ESC or Y (either case) answers it with leaving.
constexpr const char* LEAVE_QUESTION = "Leave without writing a script?";
bool answers_leave(int16_t key);

// Ends the program from the browse screen without writing anything; returns
// the exit status.
int leave_without_writing();
