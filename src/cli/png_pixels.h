#pragma once
// What both PNG writers share (libpng natively, the system's codec on Windows): which
// surfaces they take, whether and how a surface fits an 8-bit palette, and its rows as
// bytes. Both index and scale the same way, so the two platforms write the same kind of file
// with the same palette.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>
#include "map/surface.h"

constexpr size_t largestPngPalette = 256;
// The flat view's closest zoom.
constexpr int largestPngZoom = 16;

// A surface with pixels whose every pixel the writers can make a zoom x zoom block of: not
// empty, as many pixels as its sides say, zoom 1 to largestPngZoom.
bool canEncodePng(const Surface& surface, int zoom);

struct PngColourIndex {
    std::vector<ColourRef> colours;  // in the order first met, at most largestPngPalette
    std::vector<uint8_t> indices;    // one a pixel, rows from the top
};

// The surface's colours and each pixel's index among them; none when it has more colours
// than an 8-bit palette holds.
std::optional<PngColourIndex> indexPngColours(const Surface& surface);

// The byte order of a pixel of 24-bit rows: libpng takes red first, WIC's 24-bit format
// blue first.
enum class RgbOrder { redFirst, blueFirst };

// Fills one output row from row y of the surface (canEncodePng holds): each pixel zoom times,
// as its palette index when index is given, else as three bytes in the order asked. row
// holds width x zoom pixels of that size.
void fillScaledRow(std::vector<uint8_t>& row, const Surface& surface, const PngColourIndex* index, int32_t y, int zoom,
                   RgbOrder order);

// A picture as the writers take it, row by row from the top, so that one drawn in bands
// (the marks of a render with features) never needs to be held whole. The writers pass the
// same row buffer on every call, so a row may be left as the call before filled it.
class PngPicture {
public:
    virtual ~PngPicture() = default;
    virtual int32_t width() const = 0;
    virtual int32_t height() const = 0;
    // The colours of an 8-bit palette every pixel is an index of; none for 24-bit rows.
    virtual const std::vector<ColourRef>* palette() const = 0;
    // Row y into row, which holds width() pixels of one byte (palette) or three.
    virtual void fillRow(std::vector<uint8_t>& row, int32_t y, RgbOrder order) = 0;
};

// A surface each pixel of which is a zoom x zoom block (canEncodePng holds).
class ScaledSurfacePicture : public PngPicture {
public:
    ScaledSurfacePicture(const Surface& surface, int zoom)
        : surface_(surface), zoom_(zoom), index_(indexPngColours(surface)) {}
    int32_t width() const override { return surface_.width * zoom_; }
    int32_t height() const override { return surface_.height * zoom_; }
    const std::vector<ColourRef>* palette() const override { return index_ ? &index_->colours : nullptr; }
    // The zoom rows of a surface row are filled once.
    void fillRow(std::vector<uint8_t>& row, int32_t y, RgbOrder order) override;

private:
    const Surface& surface_;
    int zoom_;
    std::optional<PngColourIndex> index_;
    int32_t filledRow_ = -1;
};
