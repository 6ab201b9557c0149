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
    // An operand would most likely be meant as the folder to write into,
    // which MULESET does not take: the file would land in the current one.
    ScannedArguments scanned;
    const int status = scan_arguments(argc, argv, muleset_program, {}, scanned);
    if (status >= 0) return status;
    if (!scanned.operands.empty())
        return usage_error(muleset_program, "extra operand: " + scanned.operands[0]);
    return -1;
}
