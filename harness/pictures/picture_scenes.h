// The screens the README shows, each reached by running a program in a
// pseudo-terminal and typing keys, and drawn as SVG.
#pragma once
#include <string>
#include <vector>

// Names of the pictures; each is stored as docs/pictures/<name>.svg.
std::vector<std::string> picture_names();

// Runs the named picture's program up to its screen and draws it into *svg;
// false, with the reason in *failure, when the screen was not reached.
bool take_picture(const std::string& name, std::string* svg, std::string* failure);
