// Each program's own version, as its banner shows it; the package's release
// is LISTMULE_VERSION, from the build, and --version prints both.
#pragma once

#define LISTMULE_OWN_VERSION "4.0"
#define MULESET_OWN_VERSION "1.8"
