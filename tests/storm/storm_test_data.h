#pragma once
// Inputs of varied kinds for the StormLib comparison, each made the same way every run.
#include <cstdint>
#include <string>
#include <vector>

namespace storm_test {

struct NamedInput {
    std::string name;
    std::vector<uint8_t> bytes;
};

// Random bytes, text-like words, long runs, short patterns repeated, blocks repeated (output
// far larger than the stream), all 256 byte values, empty, one byte, and a 1 MB mix of
// records like a save's.
std::vector<NamedInput> variedInputs();

// Record-like data: tags, lengths, small integers, names and runs of zeros, `size` bytes.
std::vector<uint8_t> saveLike(size_t size, uint32_t seed);

}  // namespace storm_test
