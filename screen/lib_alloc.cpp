/*
 * Wraps calloc and free, with a countdown that can make one allocation fail.
 */
#include "screen/lib_alloc.h"

#include <cstdlib>

int32_t lib_alloc_fail_after = -1;

void* lib_alloc(size_t count, size_t size) {
    // Starting from 1, one call succeeds, the next fails and leaves -1.
    if (lib_alloc_fail_after >= 0 && lib_alloc_fail_after-- == 0) return nullptr;
    return std::calloc(count, size);
}

void lib_free(void* block) { std::free(block); }
