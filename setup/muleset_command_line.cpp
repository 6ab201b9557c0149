// MULESET's command line: only --help and --version.
#include "selector/settings/command_options.h"
#include "setup/setup.h"

namespace {

const ProgramText muleset_program = {
    "muleset",
    MULESET_OWN_VERSION,
    "Usage: muleset [OPTION]...\n"
    "Edits the settings of listmule in a form and stores them in listmule.cnf in\n"
    "the current directory.\n"
    "\n"
    "  -h, --help       show this help and exit\n"
    "  -V, --version    show the version and exit\n",
};

}  // namespace

int parse_muleset_command_line(int argc, char** argv) {
    // MULESET takes no operands and has always ignored any it is given.
    ScannedArguments scanned;
    return scan_arguments(argc, argv, muleset_program, {}, scanned);
}
