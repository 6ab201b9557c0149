#include "setup/setup.h"

int main() {
    return muleset_run();
}
