// PNG output of the Windows console program through Windows Imaging Component, the system's
// own codec (Wine implements it too): Debian has no libpng for mingw, and every Windows
// since XP SP3 has WIC. The file is written into a stream in memory and copied out, so that
// the caller replaces the output whole, as with the native writer.
#include <windows.h>
#include <objbase.h>
#include <wincodec.h>
#include <new>
#include "cli/png_pixels.h"
#include "cli/png_writer.h"
#include "platform/com_win.h"

namespace {

// WIC's colours are 0xAARRGGBB; every colour of a map is opaque.
WICColor wicColour(ColourRef c) {
    return 0xFF000000u | WICColor(xrgbOf(c));
}

bool setPalette(IWICImagingFactory* factory, IWICBitmapFrameEncode* frame, const std::vector<ColourRef>& colours) {
    std::vector<WICColor> entries;
    for (ColourRef c : colours) entries.push_back(wicColour(c));
    ComRef<IWICPalette> palette;
    return SUCCEEDED(factory->CreatePalette(palette.put())) &&
           SUCCEEDED(palette->InitializeCustom(entries.data(), UINT(entries.size()))) &&
           SUCCEEDED(frame->SetPalette(palette.get()));
}

// The frame's pixels in the format asked for; a codec that offers another one instead
// (SetPixelFormat may substitute) fails the encoding rather than write other colours.
bool writeFrame(IWICImagingFactory* factory, IWICBitmapFrameEncode* frame, PngPicture& picture) {
    const std::vector<ColourRef>* palette = picture.palette();
    const WICPixelFormatGUID wanted = palette ? GUID_WICPixelFormat8bppIndexed : GUID_WICPixelFormat24bppBGR;
    WICPixelFormatGUID format = wanted;
    if (FAILED(frame->SetSize(UINT(picture.width()), UINT(picture.height()))) || FAILED(frame->SetPixelFormat(&format)))
        return false;
    if (!IsEqualGUID(format, wanted)) return false;
    if (palette && !setPalette(factory, frame, *palette)) return false;
    const UINT stride = UINT(picture.width()) * (palette ? 1u : 3u);
    std::vector<uint8_t> row(stride);
    for (int32_t y = 0; y < picture.height(); ++y) {
        picture.fillRow(row, y, RgbOrder::blueFirst);  // WIC: blue, green, red
        if (FAILED(frame->WritePixels(1, stride, stride, row.data()))) return false;
    }
    return SUCCEEDED(frame->Commit());
}

// The bytes the encoder left in the memory stream, from its start to where it stopped.
std::optional<std::vector<uint8_t>> streamBytes(IStream* stream) {
    ULARGE_INTEGER end{};
    const LARGE_INTEGER here{};
    if (FAILED(stream->Seek(here, STREAM_SEEK_CUR, &end)) || end.QuadPart > SIZE_MAX) return std::nullopt;
    HGLOBAL memory = nullptr;
    if (FAILED(GetHGlobalFromStream(stream, &memory)) || GlobalSize(memory) < end.QuadPart) return std::nullopt;
    const auto* start = static_cast<const uint8_t*>(GlobalLock(memory));
    if (!start) return std::nullopt;
    std::optional<std::vector<uint8_t>> bytes;
    try {
        bytes.emplace(start, start + size_t(end.QuadPart));
    } catch (const std::bad_alloc&) {
        bytes.reset();  // no room for the copy: no file, as with any other failure
    }
    GlobalUnlock(memory);
    return bytes;
}

}  // namespace

std::optional<std::vector<uint8_t>> encodePng(const Surface& surface, int zoom) {
    if (!canEncodePng(surface, zoom)) return std::nullopt;
    ScaledSurfacePicture picture(surface, zoom);
    return encodePngPicture(picture);
}

std::optional<std::vector<uint8_t>> encodePngPicture(PngPicture& picture) {
    if (picture.width() <= 0 || picture.height() <= 0) return std::nullopt;
    const ComApartment apartment;
    if (!apartment.usable()) return std::nullopt;
    ComRef<IWICImagingFactory> factory;
    ComRef<IStream> stream;
    ComRef<IWICBitmapEncoder> encoder;
    ComRef<IWICBitmapFrameEncode> frame;
    ComRef<IPropertyBag2> frameOptions;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                reinterpret_cast<void**>(factory.put()))) ||
        FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.put())) ||
        FAILED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.put())) ||
        FAILED(encoder->Initialize(stream.get(), WICBitmapEncoderNoCache)) ||
        FAILED(encoder->CreateNewFrame(frame.put(), frameOptions.put())) || FAILED(frame->Initialize(frameOptions.get()))) {
        return std::nullopt;
    }
    if (!writeFrame(factory.get(), frame.get(), picture)) return std::nullopt;
    if (FAILED(encoder->Commit())) return std::nullopt;
    return streamBytes(stream.get());
}
