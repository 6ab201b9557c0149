// The command-line conventions both programs follow: options anywhere among
// the arguments, "--" ends them, a value as the next argument or after "=",
// -h/--help and -V/--version, and usage errors on standard error.
#pragma once
#include <string>
#include <vector>

constexpr int EXIT_USAGE = 2;

struct ProgramText {
    const char* name;     // as the user types it, e.g. "listmule"
    const char* version;  // the program's own, as its banner shows it
    const char* usage;    // the --help text, ending with a line end
};

// An option of the program's own.
struct ProgramOption {
    const char* long_name;   // without the leading "--"
    const char* value_name;  // how the usage shows the value, e.g. "ENTRY"; null: takes none
};

struct ScannedArguments {
    struct Option {
        int which;          // index into the program's options
        std::string value;  // empty for an option that takes none
    };
    std::vector<Option> options;  // in the order given
    std::vector<std::string> operands;
};

// Reads the arguments after the program name. -h/--help writes the usage to
// standard output and -V/--version the name, the program's version and the
// package's (e.g. "listmule 4.0 (package 1.0.0)"), as soon as met;
// an unknown option or a missing value is a usage error. Returns -1 when
// the program is to run, otherwise its exit status (0, or EXIT_USAGE).
int scan_arguments(int argc, char** argv, const ProgramText& program,
                   const std::vector<ProgramOption>& options, ScannedArguments& out);

// Writes "NAME: MESSAGE" and a hint to --help on standard error; returns
// EXIT_USAGE.
int usage_error(const ProgramText& program, const std::string& message);
