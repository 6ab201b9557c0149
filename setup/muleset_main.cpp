// MULESET's entry point.
#include "setup/setup.h"

int main(int argc, char** argv) {
    const int status = parse_muleset_command_line(argc, argv);
    return status >= 0 ? status : muleset_run();
}
