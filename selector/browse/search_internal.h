// The search's parts below F3 and F4: the walk to a match, the match test
// and the search text's blanks. For the search's files and its tests.
#pragma once
#include <cstdint>

enum class SearchDirection { backward, forward };

// Moves current_line towards the start or the end of the list to the next
// line holding search_text, leaving page_row and the main window exactly as
// stepping one line at a time does: the row moves within the page, and at
// its edge the page scrolls one row and the new line is drawn on the edge
// row. Without such a line nothing moves and the result is false: a walk to
// the end would leave the highlight where it tells the user nothing.
bool walk_to_match(SearchDirection direction);

// True when `line`, with a to z in capitals, holds `text` anywhere.
bool line_holds_text(const char* line, const char* text);

// Appends blanks while `text` is shorter than `length`; the buffer holds
// length + 1 bytes.
void pad_with_blanks(char* text, int16_t length);
// Ends `text` after its last character that is not a blank; a text of
// blanks only stays as it is.
void strip_trailing_blanks(char* text);
