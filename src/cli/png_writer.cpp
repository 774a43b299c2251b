#include "cli/png_writer.h"
#include <png.h>
#include <zlib.h>
#include <algorithm>
#include <array>
#include <csetjmp>

namespace {

void appendToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void noFlush(png_structp) {}

// Owns libpng's two structures, so every way out of encodePng frees them.
struct PngWriteHandle {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    ~PngWriteHandle() { png_destroy_write_struct(&png, &info); }
};

// The surface's colours in the order first met, while there are at most 256 of them.
struct ColourIndex {
    std::vector<ColourRef> colours;
    std::vector<uint8_t> indices;  // one a pixel, rows from the top
};

// Colours come in runs along a row, so the last one found is tried first; the rest are few
// enough for a search.
std::optional<ColourIndex> indexColours(const Surface& surface) {
    ColourIndex index;
    index.indices.resize(surface.pixels.size());
    size_t last = 0;
    for (size_t i = 0; i < surface.pixels.size(); ++i) {
        const ColourRef c = surface.pixels[i];
        if (last >= index.colours.size() || index.colours[last] != c) {
            last = size_t(std::find(index.colours.begin(), index.colours.end(), c) - index.colours.begin());
            if (last == index.colours.size()) {
                if (last == 256) return std::nullopt;
                index.colours.push_back(c);
            }
        }
        index.indices[i] = uint8_t(last);
    }
    return index;
}

// Fills one output row from row y: each pixel zoom times, as `channels` bytes (1: its
// palette index, 3: red, green, blue).
void fillScaledRow(std::vector<png_byte>& row, const Surface& surface, const ColourIndex* index, int32_t y, int zoom) {
    size_t at = 0;
    const size_t first = size_t(y) * size_t(surface.width);
    for (int32_t x = 0; x < surface.width; ++x) {
        if (index) {
            const png_byte i = index->indices[first + size_t(x)];
            for (int k = 0; k < zoom; ++k) row[at++] = i;
            continue;
        }
        const ColourRef c = surface.pixels[first + size_t(x)];
        for (int k = 0; k < zoom; ++k) {
            row[at++] = redOf(c);
            row[at++] = greenOf(c);
            row[at++] = blueOf(c);
        }
    }
}

void setPalette(png_structp png, png_infop info, const std::vector<ColourRef>& colours) {
    std::array<png_color, 256> palette{};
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
    if (surface.width <= 0 || surface.height <= 0 || zoom < 1 || zoom > 4) return std::nullopt;
    if (surface.pixels.size() != size_t(surface.width) * size_t(surface.height)) return std::nullopt;
    const std::optional<ColourIndex> index = indexColours(surface);
    const int channels = index ? 1 : 3;
    std::vector<uint8_t> out;
    std::vector<png_byte> row(size_t(surface.width) * size_t(zoom) * size_t(channels));
    PngWriteHandle handle;
    if (!handle.info) return std::nullopt;
    // libpng reports its errors by jumping back here; everything with a destructor is made
    // before this point, so the jump skips none.
    if (setjmp(png_jmpbuf(handle.png))) return std::nullopt;
    png_set_write_fn(handle.png, &out, appendToVector, noFlush);
    png_set_IHDR(handle.png, handle.info, png_uint_32(surface.width) * png_uint_32(zoom),
                 png_uint_32(surface.height) * png_uint_32(zoom), 8, index ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (index) {
        setPalette(handle.png, handle.info, index->colours);
        // Every index is one of the palette's by construction; libpng's check of each
        // pixel against the palette's length took a fifth of the encoding.
        png_set_check_for_invalid_index(handle.png, 0);
    }
    png_set_filter(handle.png, PNG_FILTER_TYPE_BASE, settings.filters);
    png_set_compression_level(handle.png, settings.level);
    png_set_compression_strategy(handle.png, settings.strategy);
    png_set_compression_buffer_size(handle.png, png_size_t(1) << 16);
    png_write_info(handle.png, handle.info);
    for (int32_t y = 0; y < surface.height; ++y) {
        fillScaledRow(row, surface, index ? &*index : nullptr, y, zoom);
        for (int i = 0; i < zoom; ++i) png_write_row(handle.png, row.data());
    }
    png_write_end(handle.png, nullptr);
    return out;
}
