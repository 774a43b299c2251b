/*
 * Encodes a picture as a PNG in memory with libpng. The surface versions check and wrap the
 * surface, and all paths end in the encodePngWith that takes a picture. There the header, the
 * palette if there is one, the rows from the top and the end chunk go through appendToVector into
 * one vector, returned only when libpng has finished without an error.
 */
#include "cli/png_writer.h"
#include "cli/png_pixels.h"
#include "cli/png_tuning.h"
#include <png.h>
#include <zlib.h>
#include <array>
#include <csetjmp>

namespace {

void appendToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// A vector has nothing to flush, but with a null here libpng would use its own flush, which takes
// the io pointer for a FILE.
void noFlush(png_structp) {}

// Owns libpng's two structures, so every way out of encodePng frees them.
struct PngWriteHandle {
    // png must stay declared before info, whose initialiser reads it. Destroying accepts nulls, so
    // a half-made handle is fine.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    ~PngWriteHandle() { png_destroy_write_struct(&png, &info); }
};

void setPalette(png_structp png, png_infop info, const std::vector<ColourRef>& colours) {
    // Has room for 256 colours, which the caller's palette must not exceed; only the entries in
    // use are passed on, and libpng copies them.
    std::array<png_color, largestPngPalette> palette{};
    for (size_t i = 0; i < colours.size(); ++i) palette[i] = png_color{redOf(colours[i]), greenOf(colours[i]), blueOf(colours[i])};
    png_set_PLTE(png, info, palette.data(), int(colours.size()));
}

}  // namespace

PngSettings chosenPngSettings() {
    return PngSettings{PNG_FILTER_UP, 1, Z_RLE};
}

std::optional<std::vector<uint8_t>> encodePng(const Surface& surface, int zoom) {
    return encodePngWith(surface, zoom, chosenPngSettings());
}

std::optional<std::vector<uint8_t>> encodePngWith(const Surface& surface, int zoom, const PngSettings& settings) {
    if (!canEncodePng(surface, zoom)) return std::nullopt;
    ScaledSurfacePicture picture(surface, zoom);
    return encodePngWith(picture, settings);
}

std::optional<std::vector<uint8_t>> encodePngPicture(PngPicture& picture) {
    return encodePngWith(picture, chosenPngSettings());
}

std::optional<std::vector<uint8_t>> encodePngWith(PngPicture& picture, const PngSettings& settings) {
    if (picture.width() <= 0 || picture.height() <= 0) return std::nullopt;
    const std::vector<ColourRef>* palette = picture.palette();
    const int channels = palette ? 1 : 3;
    std::vector<uint8_t> out;
    std::vector<uint8_t> row(size_t(picture.width()) * size_t(channels));
    PngWriteHandle handle;
    // info is also null when png could not be made, so this one test covers both before setjmp
    // uses png.
    if (!handle.info) return std::nullopt;
    // libpng reports its errors by jumping back here; everything with a destructor is made
    // before this point, so the jump skips none.
    if (setjmp(png_jmpbuf(handle.png))) return std::nullopt;
    png_set_write_fn(handle.png, &out, appendToVector, noFlush);
    png_set_IHDR(handle.png, handle.info, png_uint_32(picture.width()), png_uint_32(picture.height()), 8,
                 palette ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (palette) {
        setPalette(handle.png, handle.info, *palette);
        // Every index is one of the palette's by construction; libpng's check of each
        // pixel against the palette's length took a fifth of the encoding.
        png_set_check_for_invalid_index(handle.png, 0);
    }
    png_set_filter(handle.png, PNG_FILTER_TYPE_BASE, settings.filters);
    png_set_compression_level(handle.png, settings.level);
    png_set_compression_strategy(handle.png, settings.strategy);
    // 65536 bytes of compressed data are gathered before a chunk is written, which means fewer
    // chunks and fewer calls of appendToVector. Like the settings above, it must be set before the
    // first row starts the compression.
    png_set_compression_buffer_size(handle.png, png_size_t(1) << 16);
    png_write_info(handle.png, handle.info);
    for (int32_t y = 0; y < picture.height(); ++y) {
        picture.fillRow(row, y, RgbOrder::redFirst);
        // libpng filters a copy of the row, so the buffer still holds its bytes when fillRow
        // leaves it as it was.
        png_write_row(handle.png, row.data());
    }
    png_write_end(handle.png, nullptr);
    return out;
}
