#pragma once
// Appends little-endian fields to a byte buffer, the way every game file stores them.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t>& out) : out_(out) {}
    void int32(int32_t value) {
        const uint32_t v = uint32_t(value);
        for (int shift = 0; shift < 32; shift += 8) out_.push_back(uint8_t(v >> shift));
    }
    void int16(int16_t value) {
        out_.push_back(uint8_t(uint16_t(value)));
        out_.push_back(uint8_t(uint16_t(value) >> 8));
    }
    void byte(uint8_t value) { out_.push_back(value); }
    void repeat(uint8_t value, size_t count) { out_.insert(out_.end(), count, value); }
    // Tags and short texts, a byte at a time: a range insert here makes GCC 12's optimiser
    // warn of an overflow that cannot happen (-Wstringop-overflow on a reserved vector).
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
    std::vector<uint8_t>& out_;
};
