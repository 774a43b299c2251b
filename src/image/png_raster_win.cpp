// The PNG seam through Windows Imaging Component, the system's codec (Wine's is built on
// libpng). The frame's pixels are copied in the format the decoder names for the file, which
// for a PNG is its own samples: indices with the palette, grey, RGB or RGBA at the file's
// depth (grey and alpha comes as RGBA; WIC has no format of its own for it). Only their
// order is put as a PNG stores it: red first, 16-bit samples high byte first. A format
// outside the table, which no PNG decoder should name, is converted to 8-bit BGRA.
#include "image/png_raster.h"

#include <windows.h>
#include <objbase.h>
#include <wincodec.h>

#include <climits>
#include <new>
#include <utility>

#include "platform/com_win.h"

namespace {

struct FormatSamples {
    const GUID* format;
    int bitDepth;
    int channels;
    bool indexed;
    bool blueFirst;  // 8-bit samples in blue, green, red order
};

// WIC's own 16-bit formats hold each sample little-endian, in memory order.
const FormatSamples knownFormats[] = {
    {&GUID_WICPixelFormatBlackWhite, 1, 1, false, false},
    {&GUID_WICPixelFormat2bppGray, 2, 1, false, false},
    {&GUID_WICPixelFormat4bppGray, 4, 1, false, false},
    {&GUID_WICPixelFormat8bppGray, 8, 1, false, false},
    {&GUID_WICPixelFormat16bppGray, 16, 1, false, false},
    {&GUID_WICPixelFormat1bppIndexed, 1, 1, true, false},
    {&GUID_WICPixelFormat2bppIndexed, 2, 1, true, false},
    {&GUID_WICPixelFormat4bppIndexed, 4, 1, true, false},
    {&GUID_WICPixelFormat8bppIndexed, 8, 1, true, false},
    {&GUID_WICPixelFormat24bppBGR, 8, 3, false, true},
    {&GUID_WICPixelFormat24bppRGB, 8, 3, false, false},
    {&GUID_WICPixelFormat32bppBGRA, 8, 4, false, true},
    {&GUID_WICPixelFormat32bppRGBA, 8, 4, false, false},
    {&GUID_WICPixelFormat48bppRGB, 16, 3, false, false},
    {&GUID_WICPixelFormat64bppRGBA, 16, 4, false, false},
};
const FormatSamples convertedFormat = {&GUID_WICPixelFormat32bppBGRA, 8, 4, false, true};

const FormatSamples* samplesOf(const WICPixelFormatGUID& format) {
    for (const FormatSamples& known : knownFormats) {
        if (IsEqualGUID(format, *known.format)) return &known;
    }
    return nullptr;
}

// Blue first to red first, and 16-bit samples from memory order to high byte first.
void putInPngOrder(PngRaster& raster, bool blueFirst) {
    const size_t samplesARow = size_t(raster.width) * size_t(raster.channels);
    for (int32_t y = 0; y < raster.height; ++y) {
        uint8_t* row = raster.rows.data() + size_t(y) * raster.rowBytes;
        if (raster.bitDepth == 16) {
            for (size_t i = 0; i < samplesARow; ++i) std::swap(row[2 * i], row[2 * i + 1]);
        } else if (blueFirst) {
            for (size_t i = 0; i < samplesARow; i += size_t(raster.channels)) std::swap(row[i], row[i + 2]);
        }
    }
}

bool takePalette(IWICImagingFactory* factory, IWICBitmapFrameDecode* frame, PngRaster& raster) {
    ComRef<IWICPalette> palette;
    UINT count = 0;
    if (FAILED(factory->CreatePalette(palette.put())) || FAILED(frame->CopyPalette(palette.get())) ||
        FAILED(palette->GetColorCount(&count)) || count > 256)
        return false;
    WICColor colours[256];
    UINT given = 0;
    if (count > 0 && FAILED(palette->GetColors(count, colours, &given))) return false;
    for (UINT i = 0; i < given && i < count; ++i) {
        const WICColor c = colours[i];  // 0xAARRGGBB
        raster.palette.push_back({uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), uint8_t(c >> 24)});
    }
    return true;
}

PngError copyFrame(IWICImagingFactory* factory, IWICBitmapFrameDecode* frame, int32_t width, int32_t height,
                   PngRaster& raster) {
    UINT frameWidth = 0, frameHeight = 0;
    WICPixelFormatGUID format{};
    if (FAILED(frame->GetSize(&frameWidth, &frameHeight)) || frameWidth != UINT(width) || frameHeight != UINT(height) ||
        FAILED(frame->GetPixelFormat(&format)))
        return PngError::damaged;
    const FormatSamples* samples = samplesOf(format);
    ComRef<IWICBitmapSource> converted;
    IWICBitmapSource* source = frame;
    if (!samples) {
        if (FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame, converted.put()))) return PngError::damaged;
        source = converted.get();
        samples = &convertedFormat;
    }
    raster = PngRaster{};
    raster.width = width;
    raster.height = height;
    raster.bitDepth = samples->bitDepth;
    raster.channels = samples->channels;
    raster.indexed = samples->indexed;
    raster.rowBytes = (size_t(width) * size_t(samples->channels) * size_t(samples->bitDepth) + 7) / 8;
    const size_t total = raster.rowBytes * size_t(height);
    if (raster.rowBytes > UINT_MAX || total > UINT_MAX) return PngError::pictureTooLarge;
    raster.rows.resize(total);
    if (raster.indexed && !takePalette(factory, frame, raster)) return PngError::damaged;
    if (FAILED(source->CopyPixels(nullptr, UINT(raster.rowBytes), UINT(total), raster.rows.data()))) return PngError::damaged;
    putInPngOrder(raster, samples->blueFirst);
    return PngError::none;
}

}  // namespace

PngError readPngRaster(const uint8_t* data, size_t size, int32_t width, int32_t height, PngRaster& raster) {
    if (size > MAXDWORD) return PngError::damaged;
    const ComApartment apartment;
    if (!apartment.usable()) return PngError::noCodec;
    ComRef<IWICImagingFactory> factory;
    ComRef<IWICStream> stream;
    ComRef<IWICBitmapDecoder> decoder;
    ComRef<IWICBitmapFrameDecode> frame;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                reinterpret_cast<void**>(factory.put()))) ||
        FAILED(factory->CreateStream(stream.put())) ||
        FAILED(factory->CreateDecoder(GUID_ContainerFormatPng, nullptr, decoder.put())))
        return PngError::noCodec;
    // The stream only reads the bytes; WIC's declaration asks for them writable.
    if (FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(data), DWORD(size))) ||
        FAILED(decoder->Initialize(stream.get(), WICDecodeMetadataCacheOnDemand)) ||
        FAILED(decoder->GetFrame(0, frame.put())))
        return PngError::damaged;
    try {
        return copyFrame(factory.get(), frame.get(), width, height, raster);
    } catch (const std::bad_alloc&) {
        return PngError::noMemory;
    }
}
