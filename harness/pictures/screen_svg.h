// The screen of a terminal session as an SVG picture, cell by cell in the PC
// colours the cells stand for, for the pictures of the documentation.
#pragma once
#include <string>

#include "harness.h"

// The same screen always gives the same text, so a picture in the
// repository can be compared with the program's screen of today.
std::string screen_svg(const TerminalSession& t, const std::string& title);
