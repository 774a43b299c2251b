#pragma once
// The display image as the globe's texture upload reads it: a packed device-independent
// bitmap of a 40-byte BITMAPINFOHEADER, no colour table, then 24-bit pixels as blue,
// green, red, the bottom row first, each row padded to a multiple of 4 bytes. The same
// layout whatever the screen's depth, since the surface keeps 24-bit colour.
#include <cstddef>
#include <cstdint>
#include <optional>
#include "map/surface.h"

constexpr size_t displayBitsHeaderSize = 40;

struct DisplayBitsLayout {
    int32_t width;
    int32_t height;
    uint32_t rowBytes;   // width * 3, rounded up to a multiple of 4
    uint32_t imageSize;  // rowBytes * height, as the header records it
    size_t blockSize;    // header and pixels
};

// The layout for a surface: none when it is empty, its pixels do not match its size, or
// the block would not fit in 32 bits (the header's image size and the allocation).
std::optional<DisplayBitsLayout> displayBitsLayout(const Surface& surface);

// Writes header and pixels of the surface into a block of blockSize bytes. False, with
// nothing written, unless blockSize is the layout's for this surface.
bool packDisplayBits(const Surface& surface, uint8_t* block, size_t blockSize);
