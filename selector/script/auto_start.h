// The automatic start's wait and dial entry: given on the command line,
// checked there and again by the script writer, which writes them.
#pragma once
#include <string>

// No setting holds them, so without the command line's values the program
// leaves them unset: no wait and no dialing.
struct AutoStartEntry {
    const char* start_time = nullptr;  // HH:MM:SS; null or "00:00:00" means no wait
    const char* dial_entry = "";       // empty: the script has no DIAL line
};

// True for a time of day HH:MM:SS, two digits each, 00:00:00 to 23:59:59.
bool is_start_time(const std::string& text);
