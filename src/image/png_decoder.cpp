/*
 * Turns the bytes of a PNG into colour references in stages, each able to refuse the file with its
 * own error: header, chunk walk, the codec's raster, a check of that raster against the header,
 * then the pixels. The order matters. The header's size limits hold before the codec is called,
 * and pixelsOf reads rows without bounds checks because rasterFits has already shown them to be
 * long enough.
 */
#include "image/png_decoder.h"

#include <new>
#include <utility>

#include "image/png_header.h"
#include "image/png_raster.h"

namespace {

// A raster that is not what the header promised is the codec's mistake or the file's
// damage; either way its bytes are not read past.
bool rasterFits(const PngRaster& raster, const PngHeader& header) {
    const int depth = raster.bitDepth;
    // sampleAt needs samples that never straddle a byte: a depth of 3 would give its third sample
    // a shift of 8 - 3 - 6 = -1.
    if (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16) return false;
    // Four channels is also the size of the sample array in pixelsOf.
    if (raster.channels < 1 || raster.channels > 4 || (raster.indexed && (raster.channels != 1 || depth > 8)))
        return false;
    if (raster.width != header.width || raster.height != header.height) return false;
    const size_t bitsARow = size_t(raster.width) * size_t(raster.channels) * size_t(depth);
    // Ten 1-bit pixels need (10 + 7) / 8 = 2 bytes. Dividing the buffer by the height avoids a
    // product that could overflow, and the height is not 0 because it equals the header's, which
    // readPngHeader has checked.
    return raster.rowBytes >= (bitsARow + 7) / 8 && raster.rows.size() / size_t(raster.height) >= raster.rowBytes;
}

// The sample as stored, at the raster's depth.
uint16_t sampleAt(const PngRaster& raster, const uint8_t* row, size_t index) {
    switch (raster.bitDepth) {
        case 16: return uint16_t((row[2 * index] << 8) | row[2 * index + 1]);
        case 8: return row[index];
        default: {
            const size_t bit = index * size_t(raster.bitDepth);
            // At depth 2, sample 5 starts at bit 10: byte 1, shift 8 - 2 - 2 = 4, mask 3.
            const int shift = 8 - raster.bitDepth - int(bit % 8);
            return uint16_t((row[bit / 8] >> shift) & ((1 << raster.bitDepth) - 1));
        }
    }
}

// The sample as a byte: the high byte of 16 bits; a lower depth spread over 0..255.
uint8_t byteOf(uint16_t sample, int depth) {
    if (depth == 16) return uint8_t(sample >> 8);
    if (depth == 8) return uint8_t(sample);
    // A 2-bit 2 becomes 2 * 255 / 3 = 170.
    return uint8_t(sample * 255 / ((1 << depth) - 1));
}

constexpr uint8_t leastOpaqueAlpha = 128;

PngError pixelsOf(const PngRaster& raster, Image& image) {
    image.width = raster.width;
    image.height = raster.height;
    image.pixels.resize(size_t(raster.width) * size_t(raster.height));
    const size_t channels = size_t(raster.channels);
    const bool alpha = channels == 2 || channels == 4;
    for (int32_t y = 0; y < raster.height; ++y) {
        const uint8_t* row = raster.rows.data() + size_t(y) * raster.rowBytes;
        ColourRef* out = image.pixels.data() + size_t(y) * size_t(raster.width);
        for (int32_t x = 0; x < raster.width; ++x) {
            const size_t first = size_t(x) * channels;
            uint16_t s[4] = {};
            for (size_t c = 0; c < channels; ++c) s[c] = sampleAt(raster, row, first + c);
            if (raster.indexed) {
                // The image is half filled at this point; the caller drops it and returns only the
                // error.
                if (s[0] >= raster.palette.size()) return PngError::colourOutsidePalette;
                const auto& entry = raster.palette[s[0]];
                out[x] = entry[3] < leastOpaqueAlpha ? unmatchedPixel : makeColour(entry[0], entry[1], entry[2]);
                continue;
            }
            const bool grey = channels < 3;
            const uint16_t red = s[0], green = grey ? s[0] : s[1], blue = grey ? s[0] : s[2];
            // The key is compared at the stored depth, before byteOf, so 16-bit samples that
            // differ only in their low byte stay distinct.
            const bool keyed = raster.transparent && (*raster.transparent)[0] == red &&
                               (grey || ((*raster.transparent)[1] == green && (*raster.transparent)[2] == blue));
            const bool clear = alpha && byteOf(s[channels - 1], raster.bitDepth) < leastOpaqueAlpha;
            out[x] = keyed || clear ? unmatchedPixel
                                    : makeColour(byteOf(red, raster.bitDepth), byteOf(green, raster.bitDepth),
                                                 byteOf(blue, raster.bitDepth));
        }
    }
    return PngError::none;
}

}  // namespace

DecodedPng decodePngExplained(const uint8_t* data, size_t size) {
    PngHeader header;
    if (const PngError error = readPngHeader(data, size, header); error != PngError::none) return {std::nullopt, error, {}};
    if (const PngError error = checkPngChunks(data, size); error != PngError::none) return {std::nullopt, error, {}};
    try {
        PngRaster raster;
        if (const PngError error = readPngRaster(data, size, header.width, header.height, raster); error != PngError::none)
            return {std::nullopt, error, {}};
        if (!rasterFits(raster, header)) return {std::nullopt, PngError::damaged, {}};
        Image image;
        if (const PngError error = pixelsOf(raster, image); error != PngError::none) return {std::nullopt, error, {}};
        // Depth and channels come from the header, not the raster, so 8-bit RGB with alpha reports
        // 32.
        return {std::move(image), PngError::none, {ImageOrigin::Format::png, int32_t(header.bitDepth * header.channels)}};
    } catch (const std::bad_alloc&) {
        return {std::nullopt, PngError::noMemory, {}};
    }
}
