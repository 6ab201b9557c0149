// The byte buffer's growth by realloc, which reports a failure to the
// loader instead of throwing.
#include "selector/list/byte_buffer.h"

#include <cstdlib>

ByteBuffer::~ByteBuffer() { std::free(data_); }

bool ByteBuffer::grow(std::size_t count) {
    std::size_t capacity = capacity_ < 256 ? 256 : capacity_;
    while (capacity < count) capacity = capacity > SIZE_MAX / 2 ? count : capacity * 2;
    char* grown = static_cast<char*>(std::realloc(data_, capacity));
    if (grown == nullptr) return false;
    data_ = grown;
    capacity_ = capacity;
    return true;
}
