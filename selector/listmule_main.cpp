#include "selector/program_start.h"

int main(int argc, char** argv) {
    return listmule_run(argc, argv);
}
