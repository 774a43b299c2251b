#pragma once
#include <cstdint>
#include <optional>

namespace bmp {

// One colour channel of a 16- or 32-bit pixel: which bits hold it and how to widen it to 8 bits.
struct ChannelMask {
    uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    // The channel's value scaled to 0..255 so that the largest value maps to 255 exactly
    // (a 5-bit 31 becomes 255, not 248).
    uint8_t extract(uint32_t pixel) const;
};

// Accepts a mask only when it is one contiguous, non-empty run of bits inside a pixel of
// bitsPerPixel bits; anything else cannot describe a channel and means the file is damaged.
std::optional<ChannelMask> makeChannelMask(uint32_t mask, int bitsPerPixel);

}  // namespace bmp
