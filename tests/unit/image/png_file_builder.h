#pragma once
// PNG files made by the tests themselves, byte by byte as the PNG standard lays them out:
// chunks with their CRC-32, the image data a zlib stream of stored (uncompressed) deflate
// blocks with its Adler-32, rows filtered with filter type 0 (or Sub, for the codec to undo),
// and Adam7 interlacing on request. No codec takes part, neither the libpng nor the WIC the
// decoder under test goes through, so a fault of either in reading shows. Header-only: the
// unit, command-line and window tests all make their fixtures with it.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pngtest {

struct PngFields {
    uint32_t width = 1;
    uint32_t height = 1;
    uint8_t bitDepth = 8;
    uint8_t colourType = 2;  // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGB and alpha
    bool interlaced = false;
    bool subFilter = false;  // filter type 1 (Sub) on every row instead of 0 (None)
    // One entry a pixel, rows from the top, each sample at the file's depth: grey or index
    // in [0]; red, green, blue in [0..2]; alpha last.
    std::vector<std::array<uint16_t, 4>> pixels;
    std::vector<std::array<uint8_t, 3>> palette;  // PLTE, when not empty
    std::vector<uint8_t> transparency;            // tRNS as raw bytes, when not empty
    // Chunks written after IHDR, before PLTE: {type, data}.
    std::vector<std::pair<std::string, std::vector<uint8_t>>> extraChunks;
};

inline uint32_t crc32Of(const uint8_t* data, size_t size, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void putBigEndian32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

inline void putChunk(std::vector<uint8_t>& file, const std::string& type, const std::vector<uint8_t>& data) {
    putBigEndian32(file, uint32_t(data.size()));
    const size_t start = file.size();
    file.insert(file.end(), type.begin(), type.end());
    file.insert(file.end(), data.begin(), data.end());
    putBigEndian32(file, crc32Of(file.data() + start, file.size() - start));
}

// A zlib stream of stored blocks holding the bytes unchanged.
inline std::vector<uint8_t> storedZlib(const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> out = {0x78, 0x01};
    size_t at = 0;
    do {
        const size_t length = std::min<size_t>(bytes.size() - at, 65535);
        const bool last = at + length == bytes.size();
        out.push_back(last ? 1 : 0);
        out.push_back(uint8_t(length));
        out.push_back(uint8_t(length >> 8));
        out.push_back(uint8_t(~length));
        out.push_back(uint8_t(~length >> 8));
        out.insert(out.end(), bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at + length));
        at += length;
    } while (at < bytes.size());
    uint32_t a = 1, b = 0;
    for (const uint8_t byte : bytes) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    putBigEndian32(out, (b << 16) | a);
    return out;
}

inline int channelsOf(uint8_t colourType) {
    switch (colourType) {
        case 0: case 3: return 1;
        case 4: return 2;
        case 2: return 3;
        default: return 4;
    }
}

// The rows of the pixels at (x0 + i * dx, y0 + j * dy), each with its filter byte.
inline void putRows(std::vector<uint8_t>& raw, const PngFields& f, uint32_t x0, uint32_t y0, uint32_t dx, uint32_t dy) {
    const int channels = channelsOf(f.colourType);
    const size_t bytesAPixel = f.bitDepth == 16 ? size_t(2 * channels) : size_t(channels);
    for (uint32_t y = y0; y < f.height; y += dy) {
        std::vector<uint8_t> row;
        uint32_t bits = 0, filled = 0;
        for (uint32_t x = x0; x < f.width; x += dx) {
            const auto& pixel = f.pixels[size_t(y) * f.width + x];
            for (int c = 0; c < channels; ++c) {
                const uint16_t sample = pixel[size_t(c)];
                if (f.bitDepth == 16) {
                    row.push_back(uint8_t(sample >> 8));
                    row.push_back(uint8_t(sample));
                } else if (f.bitDepth == 8) {
                    row.push_back(uint8_t(sample));
                } else {
                    bits = (bits << f.bitDepth) | sample;
                    filled += f.bitDepth;
                    if (filled == 8) row.push_back(uint8_t(bits)), bits = 0, filled = 0;
                }
            }
        }
        if (filled > 0) row.push_back(uint8_t(bits << (8 - filled)));
        if (row.empty()) return;  // an empty pass has no rows at all
        raw.push_back(f.subFilter ? 1 : 0);
        for (size_t i = 0; i < row.size(); ++i) {
            const size_t left = f.bitDepth < 8 ? 1 : bytesAPixel;
            raw.push_back(f.subFilter && i >= left ? uint8_t(row[i] - row[i - left]) : row[i]);
        }
    }
}

inline std::vector<uint8_t> buildPng(const PngFields& f) {
    std::vector<uint8_t> file = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
    std::vector<uint8_t> header;
    putBigEndian32(header, f.width);
    putBigEndian32(header, f.height);
    header.insert(header.end(), {f.bitDepth, f.colourType, 0, 0, uint8_t(f.interlaced ? 1 : 0)});
    putChunk(file, "IHDR", header);
    for (const auto& [type, data] : f.extraChunks) putChunk(file, type, data);
    if (!f.palette.empty()) {
        std::vector<uint8_t> entries;
        for (const auto& e : f.palette) entries.insert(entries.end(), e.begin(), e.end());
        putChunk(file, "PLTE", entries);
    }
    if (!f.transparency.empty()) putChunk(file, "tRNS", f.transparency);
    std::vector<uint8_t> raw;
    if (f.interlaced) {
        // Adam7: the start and step of each of the seven passes, across and down.
        const uint32_t passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                       {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
        for (const auto& p : passes) {
            if (p[0] < f.width && p[1] < f.height) putRows(raw, f, p[0], p[1], p[2], p[3]);
        }
    } else {
        putRows(raw, f, 0, 0, 1, 1);
    }
    putChunk(file, "IDAT", storedZlib(raw));
    putChunk(file, "IEND", {});
    return file;
}

}  // namespace pngtest
