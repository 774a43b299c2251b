#pragma once
// Hand-made imploded streams for the decoder tests. A stream is written as its bits in the
// order the decoder reads them, '0' and '1' (spaces are only for the reader), each code
// worked out by hand from the code-length tables: canonical codes, every bit inverted.
#include <cstdint>
#include <string>
#include <vector>

namespace implode_test {

// Copy length 519 = length code 15 ("0000000") with extra bits 255 (low bit first).
inline const std::string endCode = "1 0000000 11111111";

// Header bytes (literal mode, dictionary size code) followed by the bits, packed from
// the lowest bit of each byte up; the last byte is padded with zeros.
std::vector<uint8_t> stream(uint8_t literalMode, uint8_t dictionaryCode, const std::string& bits);

// A mode-0 literal: flag 0 and the byte's 8 bits, lowest first.
std::string rawLiteral(uint8_t value);

// `n` bits of `value`, lowest first (extra bits of a length, low bits of a distance).
std::string lowBitsFirst(unsigned value, unsigned n);

}  // namespace implode_test
