// MULESET's entry point.
#include "selector/settings/standard_descriptors.h"
#include "setup/setup.h"

int main(int argc, char** argv) {
    open_closed_standard_descriptors();
    const int status = parse_muleset_command_line(argc, argv);
    return status >= 0 ? status : muleset_run();
}
