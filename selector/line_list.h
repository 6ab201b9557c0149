// The file list in memory: one node per line of the captured list, in file
// order, each with the user's mark.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

// A line longer than its node holds (as the terminal showed it: 79
// characters for the first line, 81 for the others) goes on in as many nodes
// after it as it needs, each marked `rest_of_line`, so no character is lost.
// A rest shows as a line of its own but is never a file line: marking it
// gives no script block, the writer's line numbers pass over it, and the
// list file gets the whole line.
constexpr int LINE_TEXT_SIZE = 82;    // up to 81 characters and a NUL
constexpr int FIRST_LINE_LIMIT = 79;  // the first line holds fewer
constexpr int SIZE_COLUMN = 14;
constexpr int DESCRIPTION_COLUMN = 33;

// The mark sits beside the text, where it fills bytes that alignment would
// waste: a million lines take 8 MB less.
struct LineNode {
    char text[LINE_TEXT_SIZE];  // without its line end
    int16_t marked;             // 1 when selected
    bool rest_of_line;          // goes on with the line of the node before
    LineNode* prev;
    LineNode* next;
};

// First line of the loaded list; the list always has at least one line.
// Nodes are never freed or moved.
extern LineNode* line_list_head;

// Opens the file list for reading. When it cannot be opened (or is a
// directory) writes "ListMule: Error opening: %s" with the path to standard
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
//   as it is (a UTF-8 character as its PC character).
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
// Bytes of the file not loaded yet; -1 when its size is not known (a pipe).
long long file_list_bytes_left();

// Lets go of the list and of a file still being read. The program keeps its
// list to the end; tests and benchmarks load one list after another.
void discard_line_list();

// The size column: the decimal number at index 14 after blanks and tabs,
// with an optional sign; 0 when there are no digits. Clamped to 32 bits.
int32_t line_file_size(const char* text);

// True when the leading blanks of `text` are followed by "|" or by its end.
bool is_continuation_line(const char* text);

// True when the row is a file line as boards write them: a name of up to 12
// characters from column 0, a size ending by column 20 and a date of the
// form 01-27-94 in columns 23 to 30.
bool is_whole_file_line(const char* text, std::size_t length);

// The line of the file where a Ctrl-Z ended a plain list with text after
// it that was not read; 0 when none was (or the list is still loading).
long file_list_cut_at_line();
