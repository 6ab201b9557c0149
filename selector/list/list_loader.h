// Loading the file list into the line list (line_list.h): the whole file
// at once, or a chunk of lines at a time behind the browse screen.
#pragma once
#include <cstdio>

#include "selector/list/line_list.h"

// Opens the file list for reading. When it cannot be opened or is not a
// regular file (a FIFO would leave the program waiting for its writer)
// writes "ListMule: Error opening: %s: REASON" with the path to standard
// output and returns null; the program then ends with status 1.
FILE* open_file_list(const char* path);

// Told once when memory runs out while loading; loading then stops with the
// lines read so far. The default writes "All of file not read in...press any
// key to continue" to standard output and reads one character from standard
// input; a program whose screen is active passes its own.
using OutOfMemoryNotice = void (*)();
void console_out_of_memory_notice();

// Reads the whole file into a new list, sets line_list_head and closes the
// file. How it is read is chosen from its start (list_reading.h):
// - A plain list: CR LF and a bare LF end a line, Ctrl-Z ends the file, a
//   final line end gives one more, empty line, and every other byte is kept
//   as it is (a UTF-8 character as its PC character, a NUL left out).
// - A capture is played on the caller's terminal (terminal_model.h) and its
//   lines are the rows the terminal showed. A row reached by wrapping is the
//   rest of the row before it, unless it is a whole file line of its own.
void load_file_list(FILE* file, OutOfMemoryNotice out_of_memory = console_out_of_memory_notice);

// The same load in steps, so that a long list can be shown while the rest is
// read. start_file_list reads the first LOAD_CHUNK_LINES lines of the file
// and sets line_list_head; each load_more_lines reads as many again, until
// the file has ended (or memory ran out) and is closed. Until then the last
// node is only the last one read so far.
constexpr long LOAD_CHUNK_LINES = 4096;
void start_file_list(FILE* file, OutOfMemoryNotice out_of_memory);
void load_more_lines();
void finish_file_list();
// True while lines of the file are still to be read.
bool file_list_loading();
// The last node of the list (of the lines read so far, while the file still
// loads), kept as the nodes are added: no walk finds it. Null before a load.
LineNode* line_list_last();
// Bytes of the file not loaded yet; -1 when its size is not known (a pipe).
long long file_list_bytes_left();

// The line of the file where a Ctrl-Z ended a plain list with text after
// it that was not read; 0 when none was (or the list is still loading).
long file_list_cut_at_line();

// Lets go of the list and of a file still being read. The program keeps its
// list to the end; tests and benchmarks load one list after another.
void discard_line_list();
