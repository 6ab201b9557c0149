// The file list in memory: one node per line of the captured list, in file
// order, each with the user's mark. list_loader.h fills it.
#pragma once
#include <cstddef>
#include <cstdint>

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

// The size column: the decimal number at index 14 after blanks and tabs,
// with an optional sign; 0 when there are no digits. Clamped to 32 bits.
int32_t line_file_size(const char* text);

// True when the leading blanks of `text` are followed by "|" or by its end.
bool is_continuation_line(const char* text);

// True when the row is a file line as boards write them: a name of up to 12
// characters from column 0, a size ending by column 20 and a date of the
// form 01-27-94 in columns 23 to 30.
bool is_whole_file_line(const char* text, std::size_t length);
