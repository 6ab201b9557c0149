#include <cstdio>
#include <cstring>

#include "setup/setup.h"

int main(int argc, char** argv) {
    // The release of the package, not the banner's version, which is part of
    // the program's face; any other argument is ignored.
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("muleset %s\n", LISTMULE_VERSION);
        return 0;
    }
    return muleset_run();
}
