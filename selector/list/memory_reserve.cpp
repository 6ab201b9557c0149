// The reserve held while the list loads: a mapping of its own, given back
// whole when the load ends.
#include "selector/list/memory_reserve.h"

#include <sys/mman.h>
#include <cstddef>

namespace {

// Enough for everything the program allocates after loading (terminal
// output, popups, edit texts, the script writer's buffers) many times over.
constexpr std::size_t RESERVE_BYTES = std::size_t(1) << 20;

void* reserve = nullptr;

}  // namespace

// A mapping of its own, so that giving it back returns the address space
// itself and not just a piece of the heap the next allocation may not fit.
void hold_memory_reserve() {
    if (reserve != nullptr) return;
    void* block = mmap(nullptr, RESERVE_BYTES, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    reserve = block == MAP_FAILED ? nullptr : block;
}

void release_memory_reserve() {
    if (reserve == nullptr) return;
    munmap(reserve, RESERVE_BYTES);
    reserve = nullptr;
}
