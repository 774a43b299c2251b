#include <algorithm>

#include "bmp_format.h"
#include "bmp_header.h"

namespace bmp {
namespace {

// A 40-byte header with bit fields is followed by three masks; the longer headers hold them.
size_t masksAfterHeader(const RawHeader& header, Compression compression) {
    return header.headerSize == 40 && compression == Compression::bitFields ? 12 : 0;
}

BmpError readMasks(const ByteReader& reader, Compression compression, BmpLayout& layout) {
    const int bits = layout.bitsPerPixel;
    uint32_t red = 0x7C00, green = 0x03E0, blue = 0x001F;  // the 16-bit default, 5-5-5
    if (compression == Compression::bitFields) {
        constexpr size_t masksAt = fileHeaderSize + 40;  // same place for every header size
        red = reader.u32(masksAt);
        green = reader.u32(masksAt + 4);
        blue = reader.u32(masksAt + 8);
    } else if (bits == 32) {
        red = 0x00FF0000;
        green = 0x0000FF00;
        blue = 0x000000FF;
    }
    auto r = makeChannelMask(red, bits), g = makeChannelMask(green, bits),
         b = makeChannelMask(blue, bits);
    if (!r || !g || !b) return BmpError::badChannelMask;
    layout.red = *r;
    layout.green = *g;
    layout.blue = *b;
    return BmpError::none;
}

// Reads entries of blue, green, red (and a reserved byte unless entrySize is 3).
std::vector<uint32_t> readColourTable(const ByteReader& reader, size_t offset, size_t entrySize,
                                      size_t count) {
    std::vector<uint32_t> table;
    table.reserve(count);
    for (size_t i = 0; i < count && reader.has(offset + i * entrySize, 3); ++i) {
        const size_t at = offset + i * entrySize;
        table.push_back(colourRef(reader.u8(at + 2), reader.u8(at + 1), reader.u8(at)));
    }
    return table;
}

// The table holds what the header declares (0 meaning all 2^bits; more than 2^bits is cut, as
// no index can reach further), but never more than fits before the pixel data: old writers
// often store fewer entries than the depth allows.
BmpError readTable(const ByteReader& reader, const RawHeader& header, size_t tableAt,
                   BmpLayout& layout) {
    const size_t entrySize = header.headerSize == 12 ? 3 : 4;
    const size_t fullTable = size_t(1) << layout.bitsPerPixel;
    size_t declared = header.coloursUsed == 0 ? fullTable : header.coloursUsed;
    declared = std::min(declared, fullTable);
    const size_t room = (layout.pixelOffset - tableAt) / entrySize;
    const size_t count = std::min(declared, room);
    if (count == 0) return BmpError::noColourTable;
    layout.colourTable = readColourTable(reader, tableAt, entrySize, count);
    return BmpError::none;
}

// The size is judged in two steps so that the reason tells an empty picture from one too
// large: a side of 0 or less (the height's sign only gives the row order), then the limits.
BmpError checkSize(int64_t width, int64_t height) {
    if (width < 1 || height < 1) return BmpError::noPicture;
    if (!isSensibleImageSize(width, height)) return BmpError::pictureTooLarge;
    return BmpError::none;
}

}  // namespace

BmpError readLayout(const ByteReader& reader, BmpLayout& layout) {
    RawHeader header;
    if (const BmpError error = readRawHeader(reader, header); error != BmpError::none) return error;
    if (header.planes != 1) return BmpError::planesNotOne;
    const auto compression = compressionOf(header);
    if (!compression) return BmpError::unsupportedEncoding;

    layout = BmpLayout{};
    layout.compression = *compression;
    layout.bitsPerPixel = int(header.bitsPerPixel);
    layout.topDown = header.height < 0;
    const int64_t height = layout.topDown ? -header.height : header.height;
    if (const BmpError error = checkSize(header.width, height); error != BmpError::none) return error;
    layout.width = int32_t(header.width);
    layout.height = int32_t(height);
    const bool rle = *compression == Compression::rle8 || *compression == Compression::rle4;
    if (rle && layout.topDown) return BmpError::topDownRle;  // RLE rows always run bottom-up

    const size_t tableAt =
        fileHeaderSize + header.headerSize + masksAfterHeader(header, *compression);
    layout.pixelOffset = header.pixelOffset;
    if (layout.pixelOffset < tableAt || layout.pixelOffset > reader.size()) return BmpError::pixelOffsetOutside;

    if (layout.bitsPerPixel <= 8) return readTable(reader, header, tableAt, layout);
    if (layout.bitsPerPixel != 24) return readMasks(reader, *compression, layout);
    return BmpError::none;
}

}  // namespace bmp
