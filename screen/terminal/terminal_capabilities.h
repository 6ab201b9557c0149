// What the terminal can do, read once from its terminfo description
// through ncursesw: the sequences the picture is spelt in.
#pragma once
#include <string>

struct TerminalCapabilities {
    // Cursor motion; an empty string is a capability the terminal lacks.
    std::string cup, home, hpa, vpa, cr, cuu1, cud1, cub1, cuf1, cuu, cud, cub, cuf;
    // Erasing, and moving lines.
    std::string clear, el, ech, il1, dl1, il, dl, csr, ind, indn, ri, rin;
    // Colours and attributes.
    std::string sgr0, setaf, setab, bold, smul, rev;
    std::string civis, cnorm, smam, rmam, bel;
    std::string ich1, ich, smir, rmir;      // inserting characters
    std::string smcup, rmcup;               // the full-screen mode's own screen
    std::string enacs, smacs, rmacs, acsc;  // the line-drawing set
    int colours = 0;
    bool back_colour_erase = false;  // erased cells take the current background
    bool auto_margin = false;        // printing in the last column wraps
    bool wrap_waits = false;         // ... only when the next character comes
    bool moves_keep_attributes = false;
    bool reports_mouse = false;  // kmous: the terminal can send mouse events
    // Not the terminal's but the locale's: glyphs go as UTF-8, or else as the
    // line-drawing set and ASCII.
    bool utf8 = true;
};

// Reads the terminfo description of terminal type `name` ($TERM when null)
// for the terminal on `fd`; false when there is none.
bool read_terminal_description(const char* name, int fd);
// What the description last read says.
TerminalCapabilities current_terminal_capabilities();

// `sequence` with its parameters put in.
std::string with_parameters(const std::string& sequence, int first);
std::string with_parameters(const std::string& sequence, int first, int second);
// `sequence` as it is sent, its padding turned into what the terminal needs.
std::string padded(const std::string& sequence);
