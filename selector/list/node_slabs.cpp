// Line nodes cut one after another from large mapped blocks, smaller ones
// asked for when memory is short; the blocks go only with the whole list.
#include "selector/list/node_slabs.h"

#include <sys/mman.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

// A short list starts in a small block, as cheap as the heap gives it; each
// block after it is twice as large, up to blocks of huge pages for a long
// one, so that a tiny list never pays for zeroing a huge page.
constexpr std::size_t FIRST_SLAB_BYTES = std::size_t(64) << 10;
constexpr std::size_t SLAB_BYTES = std::size_t(32) << 20;
constexpr std::size_t HUGE_PAGE_BYTES = std::size_t(2) << 20;

// The start of every block, so that the blocks can be given back.
struct SlabHeader {
    SlabHeader* previous;
    std::size_t mapped_bytes;  // 0 for a block from the heap
};

constexpr std::size_t FIRST_NODE_OFFSET =
    (sizeof(SlabHeader) + alignof(LineNode) - 1) / alignof(LineNode) * alignof(LineNode);
constexpr std::size_t SMALLEST_SLAB = FIRST_NODE_OFFSET + sizeof(LineNode);

SlabHeader* newest_slab = nullptr;
char* free_from = nullptr;
char* free_end = nullptr;
std::size_t slab_request = FIRST_SLAB_BYTES;

// A mapping aligned to the huge page size, so that huge pages can back it
// from its first byte; the system may still give small ones.
void* map_aligned(std::size_t bytes) {
    const std::size_t mapped = bytes + HUGE_PAGE_BYTES;
    void* found = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (found == MAP_FAILED) return nullptr;
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(found);
    const std::uintptr_t aligned = (start + HUGE_PAGE_BYTES - 1) & ~(HUGE_PAGE_BYTES - 1);
    if (aligned > start) munmap(found, aligned - start);
    if (start + mapped > aligned + bytes)
        munmap(reinterpret_cast<void*>(aligned + bytes), start + mapped - (aligned + bytes));
#ifdef MADV_HUGEPAGE
    madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);
#endif
    return reinterpret_cast<void*>(aligned);
}

bool add_slab() {
    for (; slab_request >= SMALLEST_SLAB; slab_request /= 2) {
        const bool mapped = slab_request >= HUGE_PAGE_BYTES;
        void* block = mapped ? map_aligned(slab_request) : std::malloc(slab_request);
        if (block == nullptr) continue;
        newest_slab = new (block) SlabHeader{newest_slab, mapped ? slab_request : 0};
        free_from = static_cast<char*>(block) + FIRST_NODE_OFFSET;
        free_end = static_cast<char*>(block) + slab_request;
        if (slab_request < SLAB_BYTES) slab_request *= 2;
        return true;
    }
    return false;
}

}  // namespace

LineNode* take_node_memory() {
    if (static_cast<std::size_t>(free_end - free_from) < sizeof(LineNode) && !add_slab()) return nullptr;
    LineNode* node = new (free_from) LineNode;
    free_from += sizeof(LineNode);
    return node;
}

void release_node_slabs() {
    while (newest_slab != nullptr) {
        SlabHeader* slab = newest_slab;
        newest_slab = slab->previous;
        if (slab->mapped_bytes > 0)
            munmap(slab, slab->mapped_bytes);
        else
            std::free(slab);
    }
    free_from = free_end = nullptr;
    slab_request = FIRST_SLAB_BYTES;
}
