#include "cli/png_writer.h"
#include <png.h>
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

// Fills one output row (width x zoom RGB triples) from row y of the surface.
void fillScaledRow(std::vector<png_byte>& row, const Surface& surface, int32_t y, int zoom) {
    size_t at = 0;
    for (int32_t x = 0; x < surface.width; ++x) {
        const ColourRef c = getSurfacePixel(surface, x, y);
        for (int i = 0; i < zoom; ++i) {
            row[at++] = redOf(c);
            row[at++] = greenOf(c);
            row[at++] = blueOf(c);
        }
    }
}

}  // namespace

std::optional<std::vector<uint8_t>> encodePng(const Surface& surface, int zoom) {
    if (surface.width <= 0 || surface.height <= 0 || zoom < 1 || zoom > 4) return std::nullopt;
    std::vector<uint8_t> out;
    std::vector<png_byte> row(size_t(surface.width) * size_t(zoom) * 3);
    PngWriteHandle handle;
    if (!handle.info) return std::nullopt;
    // libpng reports its errors by jumping back here; everything with a destructor is made
    // before this point, so the jump skips none.
    if (setjmp(png_jmpbuf(handle.png))) return std::nullopt;
    png_set_write_fn(handle.png, &out, appendToVector, noFlush);
    png_set_IHDR(handle.png, handle.info, png_uint_32(surface.width) * png_uint_32(zoom),
                 png_uint_32(surface.height) * png_uint_32(zoom), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(handle.png, handle.info);
    for (int32_t y = 0; y < surface.height; ++y) {
        fillScaledRow(row, surface, y, zoom);
        for (int i = 0; i < zoom; ++i) png_write_row(handle.png, row.data());
    }
    png_write_end(handle.png, nullptr);
    return out;
}
