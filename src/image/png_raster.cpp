// The PNG seam through libpng. libpng reports an error by a long jump back to the setjmp of
// the function that called it: those functions (readHeaderChunks, readRows) hold no C++
// object that a jump would skip the destructor of, and every allocation of ours is made
// between them, where an exception cannot cross libpng's C frames.
#include "image/png_raster.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <new>

namespace {

struct Source {
    const uint8_t* data;
    size_t size;
    size_t at;
};

void readFromMemory(png_structp png, png_bytep out, size_t count) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (count > source->size - source->at) png_error(png, "cut off");
    std::memcpy(out, source->data + source->at, count);
    source->at += count;
}

// A stranger's file may warn of anything; the pixels are what count.
void ignoreWarning(png_structp, png_const_charp) {}
void jumpBack(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// The chunks of colour spaces, gamma and profiles go unread, so that no codec setting can
// turn them into a change of samples; so do those whose reading inflates text.
constexpr png_byte ignoredChunks[] = "gAMA\0cHRM\0sRGB\0iCCP\0sBIT\0zTXt\0iTXt\0sPLT\0eXIf";

bool readHeaderChunks(png_structp png, png_infop info, png_uint_32 width, png_uint_32 height) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_user_limits(png, width, height);
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);  // as png_header.cpp: past checksums
#endif
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, ignoredChunks, int(sizeof ignoredChunks / 5));
    png_read_info(png, info);
    // The only transform: the passes of an interlaced file put together into whole rows.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return true;
}

bool readRows(png_structp png, png_bytep* rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    return true;
}

// The palette and transparency the file gives, into the raster.
void takeColours(png_structp png, png_infop info, PngRaster& raster) {
    png_bytep alphas = nullptr;
    int alphaCount = 0;
    png_color_16p key = nullptr;
    const bool transparency = png_get_tRNS(png, info, &alphas, &alphaCount, &key) != 0;
    if (raster.indexed) {
        png_colorp entries = nullptr;
        int count = 0;
        if (png_get_PLTE(png, info, &entries, &count) != 0) {
            for (int i = 0; i < count; ++i) {
                const uint8_t alpha = transparency && alphas && i < alphaCount ? alphas[i] : 255;
                raster.palette.push_back({entries[i].red, entries[i].green, entries[i].blue, alpha});
            }
        }
    } else if (transparency && key && (raster.channels == 1 || raster.channels == 3)) {
        raster.transparent = raster.channels == 1 ? std::array<uint16_t, 3>{key->gray, 0, 0}
                                                  : std::array<uint16_t, 3>{key->red, key->green, key->blue};
    }
}

class ReadStruct {
public:
    ReadStruct() : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpBack, ignoreWarning)) {
        if (png_) info_ = png_create_info_struct(png_);
    }
    ~ReadStruct() {
        if (png_) png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr);
    }
    ReadStruct(const ReadStruct&) = delete;
    ReadStruct& operator=(const ReadStruct&) = delete;
    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

private:
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

}  // namespace

PngError readPngRaster(const uint8_t* data, size_t size, int32_t width, int32_t height, PngRaster& raster) {
    ReadStruct read;
    if (!read.png() || !read.info()) return PngError::noMemory;
    Source source{data, size, 0};
    png_set_read_fn(read.png(), &source, readFromMemory);
    if (!readHeaderChunks(read.png(), read.info(), png_uint_32(width), png_uint_32(height))) return PngError::damaged;
    if (png_get_image_width(read.png(), read.info()) != png_uint_32(width) ||
        png_get_image_height(read.png(), read.info()) != png_uint_32(height))
        return PngError::damaged;
    raster = PngRaster{};
    raster.width = width;
    raster.height = height;
    raster.bitDepth = png_get_bit_depth(read.png(), read.info());
    raster.channels = png_get_channels(read.png(), read.info());
    raster.indexed = png_get_color_type(read.png(), read.info()) == PNG_COLOR_TYPE_PALETTE;
    raster.rowBytes = png_get_rowbytes(read.png(), read.info());
    std::vector<png_bytep> rows;
    try {
        takeColours(read.png(), read.info(), raster);
        raster.rows.resize(raster.rowBytes * size_t(height));
        rows.resize(size_t(height));
    } catch (const std::bad_alloc&) {
        return PngError::noMemory;
    }
    for (size_t y = 0; y < rows.size(); ++y) rows[y] = raster.rows.data() + y * raster.rowBytes;
    if (!readRows(read.png(), rows.data())) return PngError::damaged;
    return PngError::none;
}
