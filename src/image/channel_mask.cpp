/*
 * Checks a channel mask by counting its trailing zeros and then its ones, and uses both counts to
 * scale channel values to 8 bits.
 */
#include "channel_mask.h"

namespace bmp {

uint8_t ChannelMask::extract(uint32_t pixel) const {
    const uint64_t value = (pixel & mask) >> shift;
    const uint64_t maxValue = (uint64_t(1) << bits) - 1;
    // Half the divisor is added to round to nearest: a 5-bit 16 gives (4080 + 15) / 31 = 132.
    return uint8_t((value * 255 + maxValue / 2) / maxValue);
}

std::optional<ChannelMask> makeChannelMask(uint32_t mask, int bitsPerPixel) {
    // A zero mask would keep the first loop below running forever.
    if (mask == 0) return std::nullopt;
    // Shifting a 32-bit value by 32 is undefined, hence the test before it.
    if (bitsPerPixel < 32 && (mask >> bitsPerPixel) != 0) return std::nullopt;
    ChannelMask channel;
    channel.mask = mask;
    uint32_t rest = mask;
    while ((rest & 1u) == 0) {
        rest >>= 1;
        ++channel.shift;
    }
    while ((rest & 1u) != 0) {
        rest >>= 1;
        ++channel.bits;
    }
    if (rest != 0) return std::nullopt;  // a gap: the bits are not one run
    return channel;
}

}  // namespace bmp
