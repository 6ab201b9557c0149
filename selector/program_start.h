// LISTMULE's start: the command line, the settings, the six windows and the
// screen layout the rest of the program shares.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "selector/command_line.h"
#include "selector/selector.h"

// Runs the whole program on the selected platform device and returns its
// exit status; `console_input` is where a path typed at the prompt comes from.
int listmule_run(int argc, char** argv, FILE* console_input = stdin);

// One blank-delimited word from `in`: leading white space skipped, empty at
// the end of the input.
std::string read_word(FILE* in);

// --- Screen layout -----------------------------------------------------------
constexpr int16_t PAGE_ROWS = 24;  // list rows 0 to 23 of the main window
constexpr int16_t LAST_PAGE_ROW = PAGE_ROWS - 1;
constexpr int16_t STATUS_ROW = 24;
constexpr int16_t STATUS_ATTR = 0x4F;    // bright white on red
constexpr unsigned char MARK_ON = 0xFB;  // check mark of the PC character set
constexpr int SEARCH_TEXT_SIZE = 21;     // 20 characters and the terminator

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
extern CommandLine command_line;

// Shows the status line on the bottom row of the current window.
void show_status_line();

// Ends the program from the browse screen without writing anything; returns
// the exit status.
int leave_without_writing();
