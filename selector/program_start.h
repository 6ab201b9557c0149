// LISTMULE's start: reads the command line and the settings, opens the list,
// sets up the run state (browse/run_state.h) and the windows, and hands over
// to the browse loop.
#pragma once
#include <cstdio>
#include <string>

// Runs the whole program on the selected platform device and returns its
// exit status; `console_input` is where a path typed at the prompt comes from.
int listmule_run(int argc, char** argv, FILE* console_input = stdin);

// One blank-delimited word from `in`: leading white space skipped, empty at
// the end of the input.
std::string read_word(FILE* in);
