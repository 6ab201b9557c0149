// A growable run of bytes that reports running out of memory instead of
// throwing, so that loading can stop with the lines read so far.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

class ByteBuffer {
public:
    ByteBuffer() = default;
    ByteBuffer(const ByteBuffer&) = delete;
    ByteBuffer& operator=(const ByteBuffer&) = delete;
    ~ByteBuffer();

    char* data() { return data_; }
    const char* data() const { return data_; }
    std::size_t size() const { return size_; }
    void clear() { size_ = 0; }
    // Room for `count` bytes in all; false when memory ran out (the bytes
    // held stay as they were).
    bool reserve(std::size_t count) { return count <= capacity_ || grow(count); }
    // Sets the size after writing into reserved room.
    void resize_within(std::size_t size) { size_ = size; }
    bool append(const char* bytes, std::size_t count) {
        if (count == 0) return true;  // nothing to copy, maybe not even a buffer yet
        if (!reserve(size_ + count)) return false;
        std::memcpy(data_ + size_, bytes, count);
        size_ += count;
        return true;
    }

private:
    bool grow(std::size_t count);

    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};
