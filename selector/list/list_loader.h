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
// file. CR LF and a bare LF end a line, Ctrl-Z ends the file, and a final
// line end gives one more, empty line. Each line is kept as the caller's
// terminal showed it (capture_render.h); a line of printable bytes only is
// kept as it is.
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

// Lets go of the list and of a file still being read. The program keeps its
// list to the end; tests and benchmarks load one list after another.
void discard_line_list();
