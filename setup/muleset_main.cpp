#include "screen/platform.h"
#include "setup/setup.h"

int main() {
    platform_select(DEVICE_TERMINAL);
    return muleset_run();
}
