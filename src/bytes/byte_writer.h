#pragma once
// Little-endian fields, the way every game file and bitmap stores them: stored at a place
// in a block the caller owns (storeU16, storeU32), or appended to a byte buffer
// (ByteWriter). The byte order is written here alone; byte_reader.h reads it back.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace bytes {

// The value's two bytes at at[0] and at[1], the low byte first.
inline void storeU16(uint8_t* at, uint16_t value) {
    at[0] = uint8_t(value);
    at[1] = uint8_t(value >> 8);
}

// The value's four bytes at at[0] .. at[3], the low byte first.
inline void storeU32(uint8_t* at, uint32_t value) {
    for (int k = 0; k < 4; ++k) at[k] = uint8_t(value >> (8 * k));
}

}  // namespace bytes

class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t>& out) : out_(out) {}
    void u32(uint32_t value) {
        uint8_t field[4];
        bytes::storeU32(field, value);
        append(field, sizeof field);
    }
    void u16(uint16_t value) {
        uint8_t field[2];
        bytes::storeU16(field, value);
        append(field, sizeof field);
    }
    // Two's complement, as the files hold signed fields.
    void int32(int32_t value) { u32(uint32_t(value)); }
    void int16(int16_t value) { u16(uint16_t(value)); }
    void byte(uint8_t value) { out_.push_back(value); }
    void repeat(uint8_t value, size_t count) { out_.insert(out_.end(), count, value); }
    // Tags and short texts.
    void text(std::string_view letters) {
        for (char c : letters) out_.push_back(uint8_t(c));
    }
    // A record head: the tag, the int32 1 and the number of bytes that follow.
    void head(std::string_view tag, int32_t following) {
        text(tag);
        int32(1);
        int32(following);
    }

private:
    // A byte at a time: a range insert here makes GCC 12's optimiser warn of an overflow
    // that cannot happen (-Wstringop-overflow on a reserved vector).
    void append(const uint8_t* field, size_t count) {
        for (size_t k = 0; k < count; ++k) out_.push_back(field[k]);
    }

    std::vector<uint8_t>& out_;
};
