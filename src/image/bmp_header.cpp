/*
 * Reads the raw header fields and names their pixel encoding. readRawHeader checks only the
 * signature, the header size and that the header fits; readLayout then judges the values and calls
 * compressionOf, which needs the depth and compression filled in.
 */
#include "bmp_header.h"

namespace bmp {
namespace {

constexpr uint32_t biRgb = 0;
constexpr uint32_t biRle8 = 1;
constexpr uint32_t biRle4 = 2;
constexpr uint32_t biBitFields = 3;

bool isKnownHeaderSize(uint32_t size) {
    return size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

}  // namespace

BmpError readRawHeader(const ByteReader& reader, RawHeader& header) {
    if (!reader.has(0, 2) || reader.u8(0) != 'B' || reader.u8(1) != 'M') return BmpError::noSignature;
    // 18 bytes reach just past the header size field at 14, so both reads below stay inside the
    // buffer.
    if (!reader.has(0, fileHeaderSize + 4)) return BmpError::headerCutOff;
    header = RawHeader{};
    header.pixelOffset = reader.u32(10);
    header.headerSize = reader.u32(14);
    if (!isKnownHeaderSize(header.headerSize)) return BmpError::unknownHeader;
    // This covers every read below: a 12-byte header ends at byte 26, and the longer ones reach at
    // least 54, past the last field read, at 46.
    if (!reader.has(fileHeaderSize, header.headerSize)) return BmpError::headerCutOff;
    if (header.headerSize == 12) {
        // The old core header stores unsigned 16-bit sides and has no compression field.
        header.width = reader.u16(18);
        header.height = reader.u16(20);
        header.planes = reader.u16(22);
        header.bitsPerPixel = reader.u16(24);
        header.compression = biRgb;
        return BmpError::none;
    }
    header.width = reader.i32(18);
    // Kept in 64 bits, so that a height of -2^31 can be negated without overflow.
    header.height = reader.i32(22);
    header.planes = reader.u16(26);
    header.bitsPerPixel = reader.u16(28);
    header.compression = reader.u32(30);
    header.coloursUsed = reader.u32(46);
    return BmpError::none;
}

std::optional<Compression> compressionOf(const RawHeader& header) {
    const uint32_t bits = header.bitsPerPixel;
    // The core header has no 16- or 32-bit form, though biRgb below would accept those depths.
    if (header.headerSize == 12 && bits != 1 && bits != 4 && bits != 8 && bits != 24) {
        return std::nullopt;
    }
    switch (header.compression) {
        case biRgb:
            if (bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32) {
                return Compression::none;
            }
            break;
        case biRle8:
            if (bits == 8) return Compression::rle8;
            break;
        case biRle4:
            if (bits == 4) return Compression::rle4;
            break;
        case biBitFields:
            if (bits == 16 || bits == 32) return Compression::bitFields;
            break;
        default:
            break;
    }
    return std::nullopt;
}

}  // namespace bmp
