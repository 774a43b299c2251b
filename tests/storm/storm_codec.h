#pragma once
// StormLib's PKWARE DCL coder, an implementation independent of ours, wrapped for the
// comparison tests and the benchmark. Native builds only.
#include <StormLib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

// StormLib exports the coder's streaming entry points, but its installed header declares
// only the SComp* wrappers, which always implode in binary mode with a dictionary chosen
// by input size. Declared here as the DCL interface has them.
extern "C" {
unsigned int implode(unsigned int (*readBuffer)(char* buffer, unsigned int* size, void* param),
                     void (*writeBuffer)(char* buffer, unsigned int* size, void* param), char* workBuffer,
                     void* param, unsigned int* type, unsigned int* dictionarySize);
unsigned int explode(unsigned int (*readBuffer)(char* buffer, unsigned int* size, void* param),
                     void (*writeBuffer)(char* buffer, unsigned int* size, void* param), char* workBuffer,
                     void* param);
}

namespace storm {

enum LiteralMode : unsigned int { binaryLiterals = 0, codedLiterals = 1 };  // CMP_BINARY, CMP_ASCII

struct Streams {
    const std::vector<uint8_t>* input;
    size_t read = 0;
    std::vector<uint8_t> output;
};

inline unsigned int readFromInput(char* buffer, unsigned int* size, void* param) {
    Streams& streams = *static_cast<Streams*>(param);
    const size_t n = std::min<size_t>(*size, streams.input->size() - streams.read);
    if (n) std::memcpy(buffer, streams.input->data() + streams.read, n);
    streams.read += n;
    return unsigned(n);
}

inline void writeToOutput(char* buffer, unsigned int* size, void* param) {
    Streams& streams = *static_cast<Streams*>(param);
    streams.output.insert(streams.output.end(), buffer, buffer + *size);
}

// The coder's work area; far larger than either coder's state on any platform.
inline std::vector<char>& workArea() {
    static std::vector<char> area(size_t(1) << 20);
    return area;
}

// The compressed stream, or nothing if StormLib refuses.
inline std::optional<std::vector<uint8_t>> implodeBytes(const std::vector<uint8_t>& input, LiteralMode mode,
                                                        unsigned int dictionarySize) {
    Streams streams{&input, 0, {}};
    unsigned int type = mode;
    if (implode(readFromInput, writeToOutput, workArea().data(), &streams, &type, &dictionarySize) != 0)
        return std::nullopt;
    return std::move(streams.output);
}

// StormLib's streaming decode: the whole output, or nothing if StormLib reports damage.
inline std::optional<std::vector<uint8_t>> explodeBytes(const std::vector<uint8_t>& input) {
    Streams streams{&input, 0, {}};
    if (explode(readFromInput, writeToOutput, workArea().data(), &streams) != 0) return std::nullopt;
    return std::move(streams.output);
}

// StormLib's buffer decode into room for `capacity` bytes (it needs more room than the
// input takes), or nothing if it fails.
inline std::optional<std::vector<uint8_t>> sCompExplode(const std::vector<uint8_t>& input, size_t capacity) {
    std::vector<uint8_t> output(std::max(capacity, input.size() + 1));
    int outputSize = int(output.size());
    if (!SCompExplode(output.data(), &outputSize, const_cast<uint8_t*>(input.data()), int(input.size())))
        return std::nullopt;
    output.resize(size_t(outputSize));
    return output;
}

}  // namespace storm
