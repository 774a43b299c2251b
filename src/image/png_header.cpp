#include "image/png_header.h"

#include <array>

#include "image/image.h"

namespace {

constexpr uint8_t signature[pngSignatureSize] = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
constexpr size_t headerDataSize = 13;
constexpr size_t headerDataOffset = pngSignatureSize + 8;  // after the chunk's length and type

uint32_t bigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// The samples a pixel of the colour type has, with the bit depths it allows; 0 for a type
// that PNG does not have.
int channelsOf(int colourType) {
    switch (colourType) {
        case 0: return 1;
        case 2: return 3;
        case 3: return 1;
        case 4: return 2;
        case 6: return 4;
        default: return 0;
    }
}

bool depthFits(int colourType, int depth) {
    switch (colourType) {
        case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        default: return depth == 8 || depth == 16;
    }
}

// A fuzzing build reads on past a wrong checksum, so that mutated files reach the codec and
// the pixel rules behind it; every other build refuses them.
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
constexpr bool checksumsCount = false;
#else
constexpr bool checksumsCount = true;
#endif

uint32_t crcTable(uint32_t index) {
    uint32_t c = index;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    return c;
}

// The CRC-32 of PNG (and zlib, and zip).
uint32_t crcOf(const uint8_t* data, size_t size) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) t[i] = crcTable(i);
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

}  // namespace

PngError checkPngChunks(const uint8_t* data, size_t size) {
    size_t at = pngSignatureSize;
    while (at < size) {
        if (size - at < 12) return PngError::chunkCutOff;
        const uint32_t length = bigEndian32(data + at);
        if (length > size - at - 12) return PngError::chunkCutOff;
        const uint8_t* type = data + at + 4;
        const bool critical = type[0] >= 'A' && type[0] <= 'Z';
        if (checksumsCount && critical && crcOf(type, size_t(length) + 4) != bigEndian32(type + 4 + length))
            return PngError::badChecksum;
        if (type[0] == 'I' && type[1] == 'E' && type[2] == 'N' && type[3] == 'D') break;
        at += size_t(length) + 12;
    }
    return PngError::none;
}

bool hasPngSignature(const uint8_t* data, size_t size) {
    if (!data || size < pngSignatureSize) return false;
    for (size_t i = 0; i < pngSignatureSize; ++i) {
        if (data[i] != signature[i]) return false;
    }
    return true;
}

PngError readPngHeader(const uint8_t* data, size_t size, PngHeader& header) {
    if (!hasPngSignature(data, size)) return PngError::noSignature;
    if (size < headerDataOffset + headerDataSize) return PngError::headerCutOff;
    const uint8_t* chunk = data + pngSignatureSize;
    if (bigEndian32(chunk) != headerDataSize || chunk[4] != 'I' || chunk[5] != 'H' || chunk[6] != 'D' || chunk[7] != 'R')
        return PngError::headerNotFirst;
    const uint8_t* field = data + headerDataOffset;
    const uint32_t width = bigEndian32(field);
    const uint32_t height = bigEndian32(field + 4);
    const int depth = field[8];
    const int type = field[9];
    // Sides beyond 2^31 - 1 are not PNG's; ours stop far below.
    if (width == 0 || height == 0) return PngError::noPicture;
    if (!isSensibleImageSize(int64_t(width), int64_t(height))) return PngError::pictureTooLarge;
    if (channelsOf(type) == 0 || !depthFits(type, depth)) return PngError::depthAndType;
    if (field[10] != 0 || field[11] != 0 || field[12] > 1) return PngError::unknownMethod;
    header = PngHeader{int32_t(width), int32_t(height), depth, type, channelsOf(type)};
    return PngError::none;
}
