// The option scanner both programs' command lines are read with, and its
// standard options and usage errors.
#include "selector/settings/command_options.h"

#include <cstdio>
#include <cstring>

#include "screen/charset/printable_text.h"

namespace {

enum class Standard { none, help, version };

Standard standard_option(const char* arg) {
    if (std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--help") == 0) return Standard::help;
    if (std::strcmp(arg, "-V") == 0 || std::strcmp(arg, "--version") == 0) return Standard::version;
    return Standard::none;
}

int option_named(const std::vector<ProgramOption>& options, const std::string& name) {
    for (size_t i = 0; i < options.size(); ++i)
        if (name == options[i].long_name) return static_cast<int>(i);
    return -1;
}

}  // namespace

int usage_error(const ProgramText& program, const std::string& message) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", program.name,
                 printable_text(message).c_str(), program.name);
    return EXIT_USAGE;
}

int scan_arguments(int argc, char** argv, const ProgramText& program,
                   const std::vector<ProgramOption>& options, ScannedArguments& out) {
    out = ScannedArguments();
    bool options_ended = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (options_ended || arg.size() < 2 || arg[0] != '-') {
            out.operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            options_ended = true;
            continue;
        }
        switch (standard_option(argv[i])) {
        case Standard::help: std::fputs(program.usage, stdout); return 0;
        case Standard::version:
            std::printf("%s %s (package %s)\n", program.name, program.version, LISTMULE_VERSION);
            return 0;
        case Standard::none: break;
        }
        const size_t equals = arg.find('=');
        const int which = arg[1] == '-' ? option_named(options, arg.substr(2, equals - 2)) : -1;
        if (which < 0) return usage_error(program, "unknown option: " + arg.substr(0, equals));
        if (options[which].value_name == nullptr) {
            if (equals != std::string::npos)
                return usage_error(program, arg.substr(0, equals) + " takes no value");
            out.options.push_back({which, ""});
        } else if (equals != std::string::npos) {
            out.options.push_back({which, arg.substr(equals + 1)});
        } else if (i + 1 < argc) {
            out.options.push_back({which, argv[++i]});
        } else {
            const std::string name = std::string("--") + options[which].long_name;
            return usage_error(program, name + " needs a value: " + name + " " + options[which].value_name);
        }
    }
    return -1;
}
