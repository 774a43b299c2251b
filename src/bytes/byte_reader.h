#pragma once
#include <cstddef>
#include <cstdint>

namespace bytes {

// Reads little-endian integers from an untrusted buffer. Every read is bounds-checked; a read
// that does not fit yields 0, so callers check has() first for the fields that matter and a
// forgotten check can still never touch memory outside the buffer.
class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(data ? size : 0) {}

    size_t size() const { return size_; }

    // True when count bytes starting at offset lie inside the buffer.
    bool has(size_t offset, size_t count) const {
        return offset <= size_ && count <= size_ - offset;
    }

    uint8_t u8(size_t offset) const { return has(offset, 1) ? data_[offset] : 0; }

    uint16_t u16(size_t offset) const {
        if (!has(offset, 2)) return 0;
        return uint16_t(data_[offset] | (data_[offset + 1] << 8));
    }

    uint32_t u32(size_t offset) const {
        if (!has(offset, 4)) return 0;
        return uint32_t(data_[offset]) | (uint32_t(data_[offset + 1]) << 8) |
               (uint32_t(data_[offset + 2]) << 16) | (uint32_t(data_[offset + 3]) << 24);
    }

    // Two's complement without relying on implementation-defined conversions.
    int32_t i32(size_t offset) const {
        uint32_t raw = u32(offset);
        if (raw < 0x80000000u) return int32_t(raw);
        return int32_t(raw - 0x80000000u) - 0x7FFFFFFF - 1;
    }

private:
    const uint8_t* data_;
    size_t size_;
};

}  // namespace bytes
