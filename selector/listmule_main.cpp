// LISTMULE's entry point.
#include "selector/program_start.h"
#include "selector/settings/standard_descriptors.h"

// --version, like every option, is read before the banner.
int main(int argc, char** argv) {
    open_closed_standard_descriptors();
    return listmule_run(argc, argv);
}
