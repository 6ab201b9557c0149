// A captured list line as the caller's terminal showed it. Boards send their
// lists with colours, cursor moves, erased prompts, tabs and page breaks, so
// the bytes of a line are played on a model of one terminal row: what the
// loader keeps is the row the caller saw.
#pragma once
#include <string_view>

#include "selector/list/byte_buffer.h"

// How the bytes of a list stand for characters; chosen once per file.
enum class CaptureEncoding { cp437, utf8 };

// True when the row shows exactly the bytes of `line`: printable bytes only
// (32-126 and, in CP437, 128-255) and no PCBoard colour code.
bool shows_as_is(std::string_view line, CaptureEncoding encoding);

// Plays `line` (without its line end) on an empty row and appends to `out`
// the row's text without trailing blanks, each row ended by '\n'. A page
// break inside the line (form feed, clear-screen, cursor home) ends a row
// that holds anything and starts a new one, so there may be several.
// Printable characters are written at the cursor, overwriting; CR returns to
// column 0, BS goes back one column, a tab goes to the next multiple of 8;
// ESC [ n C / D / G move the cursor (never right of column 80 unless it is
// there already) and ESC [ n K erases; every other escape sequence, control
// byte and PCBoard colour code (@X and two hex digits) shows nothing. In
// UTF-8, each character is stored as its PC character code, '?' when it has
// none (two for a wide character, none for a combining one); a byte that is
// no valid UTF-8 is taken as a PC code. The rows hold no control codes.
// False when memory ran out.
bool render_capture_line(std::string_view line, CaptureEncoding encoding, ByteBuffer& out);
