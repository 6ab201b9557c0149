#include "screen/terminal/terminal_capabilities.h"

#include <curses.h>
#include <term.h>

namespace {

std::string text(const char* name) {
    const char* value = tigetstr(name);
    return value && value != reinterpret_cast<const char*>(-1) ? value : "";
}

bool flag(const char* name) { return tigetflag(name) > 0; }

std::string* padded_into = nullptr;

int add_padded(int ch) {
    *padded_into += static_cast<char>(ch);
    return ch;
}

}  // namespace

bool read_terminal_description(const char* name, int fd) {
    TERMINAL* previous = cur_term;
    int error = 0;
    if (setupterm(name, fd, &error) != OK) return false;
    if (previous && previous != cur_term) del_curterm(previous);
    return true;
}

std::string with_parameters(const std::string& sequence, int first) {
    const char* text = sequence.empty() ? nullptr : tiparm(sequence.c_str(), first);
    return text ? text : "";
}

std::string with_parameters(const std::string& sequence, int first, int second) {
    const char* text = sequence.empty() ? nullptr : tiparm(sequence.c_str(), first, second);
    return text ? text : "";
}

std::string padded(const std::string& sequence) {
    if (sequence.find("$<") == std::string::npos) return sequence;
    std::string result;
    padded_into = &result;
    tputs(sequence.c_str(), 1, add_padded);
    padded_into = nullptr;
    return result;
}

TerminalCapabilities current_terminal_capabilities() {
    TerminalCapabilities caps;
    caps.cup = text("cup");
    caps.home = text("home");
    caps.hpa = text("hpa");
    caps.vpa = text("vpa");
    caps.cr = text("cr");
    caps.cuu1 = text("cuu1");
    caps.cud1 = text("cud1");
    caps.cub1 = text("cub1");
    caps.cuf1 = text("cuf1");
    caps.cuu = text("cuu");
    caps.cud = text("cud");
    caps.cub = text("cub");
    caps.cuf = text("cuf");
    caps.clear = text("clear");
    caps.el = text("el");
    caps.ech = text("ech");
    caps.il1 = text("il1");
    caps.dl1 = text("dl1");
    caps.il = text("il");
    caps.dl = text("dl");
    caps.csr = text("csr");
    caps.ind = text("ind");
    caps.indn = text("indn");
    caps.ri = text("ri");
    caps.rin = text("rin");
    caps.sgr0 = text("sgr0");
    caps.setaf = text("setaf");
    caps.setab = text("setab");
    caps.bold = text("bold");
    caps.smul = text("smul");
    caps.rev = text("rev");
    caps.civis = text("civis");
    caps.cnorm = text("cnorm");
    caps.smam = text("smam");
    caps.rmam = text("rmam");
    caps.bel = text("bel");
    caps.ich1 = text("ich1");
    caps.ich = text("ich");
    caps.smir = text("smir");
    caps.rmir = text("rmir");
    caps.smcup = text("smcup");
    caps.rmcup = text("rmcup");
    caps.enacs = text("enacs");
    caps.smacs = text("smacs");
    caps.rmacs = text("rmacs");
    caps.acsc = text("acsc");
    int colours = tigetnum("colors");
    caps.colours = colours > 0 && !caps.setaf.empty() && !caps.setab.empty() ? colours : 0;
    caps.back_colour_erase = flag("bce");
    caps.auto_margin = flag("am");
    caps.wrap_waits = flag("xenl");
    caps.moves_keep_attributes = flag("msgr");
    caps.reports_mouse = !text("kmous").empty();
    return caps;
}
