/*
 * Packs bits written as text into the bytes of an imploded stream, and spells values as such text
 * for stream() to take.
 */
#include "implode_test_streams.h"

namespace implode_test {

std::vector<uint8_t> stream(uint8_t literalMode, uint8_t dictionaryCode, const std::string& bits) {
    std::vector<uint8_t> bytes{literalMode, dictionaryCode};
    // Counts the header byte as full, so the first bit opens a new byte.
    unsigned used = 8;
    for (const char bit : bits) {
        if (bit == ' ') continue;
        if (used == 8) {
            bytes.push_back(0);
            used = 0;
        }
        if (bit == '1') bytes.back() |= uint8_t(1u << used);
        ++used;
    }
    return bytes;
}

std::string lowBitsFirst(unsigned value, unsigned n) {
    std::string bits;
    for (unsigned i = 0; i < n; ++i) bits += (value >> i) & 1u ? '1' : '0';
    return bits;
}

std::string rawLiteral(uint8_t value) { return "0" + lowBitsFirst(value, 8) + " "; }

}  // namespace implode_test
