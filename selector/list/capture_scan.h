// Where a capture needs more than copying. Every byte of every capture
// passes here, so sixteen are looked at together; the terminal model calls
// these for every run of text, so they are inline.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace capture_scan {

typedef unsigned char Block __attribute__((vector_size(16)));
constexpr std::size_t BLOCK = sizeof(Block);

inline Block block_at(const char* bytes) {
    Block block;
    std::memcpy(&block, bytes, sizeof block);
    return block;
}

// A byte needs a look when a terminal row cannot show it as it is: a
// control byte, DEL, '@' (which may start a PCBoard colour code) and, in
// UTF-8, every byte above 127. The others lie `printable` or fewer bytes
// above the blank.
struct LookMarks {
    unsigned char printable;

    explicit LookMarks(bool utf8) : printable(utf8 ? 95 : 224) {}
    // 0xFF for each byte of the block that needs a look.
    Block operator()(Block block) const {
        const Block from_blank = block - 32;
        return reinterpret_cast<Block>((from_blank >= printable) | (block == 127) | (block == '@'));
    }
};

// Bit k set for each marked byte k.
inline unsigned bits_of(Block marks) {
#ifdef __SSE2__
    return static_cast<unsigned>(_mm_movemask_epi8(reinterpret_cast<__m128i>(marks)));
#else
    uint64_t halves[2];
    std::memcpy(halves, &marks, sizeof halves);
    unsigned bits = 0;
    for (int half = 0; half < 2; ++half) {
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
        halves[half] = __builtin_bswap64(halves[half]);
#endif
        // Each top bit lands on its own bit of the high byte, with no carries.
        bits |=
            static_cast<unsigned>(((halves[half] >> 7) & 0x0101010101010101ULL) * 0x0102040810204080ULL >> 56)
            << (8 * half);
    }
    return bits;
#endif
}

// The marks of a line shorter than a block, none past its end.
template <typename Marks>
unsigned bits_of_short(std::string_view line, Marks marks_of) {
    char padded[BLOCK] = {};
    if (!line.empty()) std::memcpy(padded, line.data(), line.size());
    return bits_of(marks_of(block_at(padded))) & ((1u << line.size()) - 1);
}

// The first marked byte at or after `from`, or the line's size. The last
// block is moved back to end with the line, so no byte past it is read.
template <typename Marks>
std::size_t first_marked(std::string_view line, std::size_t from, Marks marks_of) {
    const std::size_t size = line.size();
    if (from >= size) return size;
    if (size < BLOCK) {
        const unsigned bits = bits_of_short(line, marks_of) >> from;
        return bits != 0 ? from + static_cast<std::size_t>(__builtin_ctz(bits)) : size;
    }
    for (; from + BLOCK <= size; from += BLOCK) {
        const unsigned bits = bits_of(marks_of(block_at(line.data() + from)));
        if (bits != 0) return from + static_cast<std::size_t>(__builtin_ctz(bits));
    }
    if (from == size) return size;
    const std::size_t back = size - BLOCK;
    const unsigned bits = bits_of(marks_of(block_at(line.data() + back))) >> (from - back);
    return bits != 0 ? from + static_cast<std::size_t>(__builtin_ctz(bits)) : size;
}

}  // namespace capture_scan
