#include "selector/listmule.h"

int main(int argc, char** argv) {
    return listmule_run(argc, argv);
}
