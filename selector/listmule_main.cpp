// LISTMULE's entry point.
#include "selector/program_start.h"

// --version, like every option, is read before the banner.
int main(int argc, char** argv) { return listmule_run(argc, argv); }
