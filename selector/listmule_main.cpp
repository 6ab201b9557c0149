#include <cstdio>
#include <cstring>

#include "selector/program_start.h"

int main(int argc, char** argv) {
    // The release of the package, not the banner's version, which is part of
    // the program's face.
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("listmule %s\n", LISTMULE_VERSION);
        return 0;
    }
    return listmule_run(argc, argv);
}
