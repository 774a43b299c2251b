#pragma once
#include <cstdint>
#include <optional>

#include "bmp_error.h"
#include "bmp_format.h"

namespace bmp {

constexpr size_t fileHeaderSize = 14;

// The header fields as stored, before they are checked against each other.
struct RawHeader {
    uint32_t headerSize = 0;  // 12 for the old core header, 40 and up for the info headers
    int64_t width = 0;
    int64_t height = 0;       // negative for top-down rows
    uint32_t planes = 0;
    uint32_t bitsPerPixel = 0;
    uint32_t compression = 0;
    uint32_t coloursUsed = 0;
    uint32_t pixelOffset = 0;
};

// Reads the file header and the bitmap header into header; an error for a signature or
// header size we do not know, or a header that does not fit in the buffer.
BmpError readRawHeader(const ByteReader& reader, RawHeader& header);

// The pixel encoding named by the header, or nullopt when the depth and compression do not go
// together (JPEG and PNG payloads included).
std::optional<Compression> compressionOf(const RawHeader& header);

}  // namespace bmp
