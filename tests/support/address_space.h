// Running out of memory for real: a child process whose address space is
// limited to what it uses and a little more.
#pragma once
#include <sys/resource.h>
#include <unistd.h>
#include <fstream>

#include "tests/support/address_sanitizer.h"

inline long address_space_in_use() {
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages * sysconf(_SC_PAGESIZE);
}

// Leaves the process `more` bytes of address space beyond what it uses.
inline void limit_address_space(long more) {
    rlimit limit;
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = address_space_in_use() + more;
    setrlimit(RLIMIT_AS, &limit);
}

// Gives the process its whole address space again.
inline void lift_address_space_limit() {
    rlimit limit;
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_AS, &limit);
}
