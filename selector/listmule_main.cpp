#include "screen/platform.h"
#include "selector/listmule.h"

int main(int argc, char** argv) {
    platform_select(DEVICE_TERMINAL);
    return listmule_run(argc, argv);
}
