#include <gtest/gtest.h>
#include <vector>
#include "preview/display_bits.h"

namespace {

Surface surfaceOf(int32_t width, int32_t height, std::vector<ColourRef> pixels) {
    return Surface{width, height, std::move(pixels)};
}

// Rows of width * 3 bytes, rounded up to a multiple of 4: ((w * 24 + 31) & ~31) / 8.
TEST(DisplayBitsTest, RowsArePaddedToFourBytes) {
    const struct {
        int32_t width, height;
        uint32_t rowBytes, imageSize;
        size_t blockSize;
    } sizes[] = {
        {1, 1, 4, 4, 44},
        {2, 3, 8, 24, 64},
        {3, 1, 12, 12, 52},
        {4, 2, 12, 24, 64},
        {5, 1, 16, 16, 56},
        {60, 60, 180, 10800, 10840},
        {100, 100, 300, 30000, 30040},
        {256, 256, 768, 196608, 196648},
        {4096, 4096, 12288, 50331648, 50331688},
    };
    for (const auto& s : sizes) {
        SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
        const Surface surface = surfaceOf(s.width, s.height, std::vector<ColourRef>(size_t(s.width) * size_t(s.height)));
        const auto layout = displayBitsLayout(surface);
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->rowBytes, s.rowBytes);
        EXPECT_EQ(layout->imageSize, s.imageSize);
        EXPECT_EQ(layout->blockSize, s.blockSize);
    }
}

TEST(DisplayBitsTest, NoLayoutForAnEmptyOrInconsistentSurface) {
    const Surface surfaces[] = {
        surfaceOf(0, 0, {}),
        surfaceOf(0, 5, {}),
        surfaceOf(-2, -2, {1, 2, 3, 4}),
        surfaceOf(2, 2, {1, 2, 3}),        // fewer pixels than the size
        surfaceOf(65536, 65536, {}),       // a size whose pixels do not exist
    };
    for (const Surface& s : surfaces) {
        SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
        EXPECT_FALSE(displayBitsLayout(s));
        std::vector<uint8_t> block(64, 0xAB);
        EXPECT_FALSE(packDisplayBits(s, block.data(), block.size()));
        EXPECT_EQ(block, std::vector<uint8_t>(64, 0xAB));
    }
}

// A 2 x 2 image: rows of 6 pixel bytes and 2 of padding, the bottom row first, each pixel
// blue, green, red.
TEST(DisplayBitsTest, BlockHoldsTheHeaderThenBottomUpBgrRows) {
    const ColourRef topLeft = makeColour(0x11, 0x12, 0x13), topRight = makeColour(0x21, 0x22, 0x23);
    const ColourRef bottomLeft = makeColour(0x31, 0x32, 0x33), bottomRight = makeColour(0x41, 0x42, 0x43);
    const Surface surface = surfaceOf(2, 2, {topLeft, topRight, bottomLeft, bottomRight});
    std::vector<uint8_t> block(56, 0xEE);
    ASSERT_TRUE(packDisplayBits(surface, block.data(), block.size()));
    const std::vector<uint8_t> want = {
        40, 0, 0, 0,  // header size
        2, 0, 0, 0,   // width
        2, 0, 0, 0,   // height, positive: bottom-up
        1, 0,         // planes
        24, 0,        // bits per pixel
        0, 0, 0, 0,   // BI_RGB
        16, 0, 0, 0,  // image size: 2 rows of 8 bytes
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // resolutions, colours used, important
        0x33, 0x32, 0x31, 0x43, 0x42, 0x41, 0, 0,  // bottom row
        0x13, 0x12, 0x11, 0x23, 0x22, 0x21, 0, 0,  // top row
    };
    EXPECT_EQ(block, want);
}

TEST(DisplayBitsTest, ABlockOfAnotherSizeIsLeftAlone) {
    const Surface surface = surfaceOf(1, 1, {whiteColour});
    for (size_t size : {size_t(43), size_t(45)}) {
        std::vector<uint8_t> block(size, 0x5A);
        EXPECT_FALSE(packDisplayBits(surface, block.data(), block.size()));
        EXPECT_EQ(block, std::vector<uint8_t>(size, 0x5A));
    }
    EXPECT_FALSE(packDisplayBits(surface, nullptr, 44));
}

}  // namespace
