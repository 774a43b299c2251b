/*
 * Pins the 24-bit bitmap writer to one file written out by hand, then sends other sizes through
 * the decoder and expects the same pixels back. The hand-written bytes fix the layout on their
 * own; a round trip alone would miss an error that encoder and decoder share. The marked form is
 * compared with the plain one, so it relies on that layout.
 */
#include <gtest/gtest.h>

#include "bmp_test_support.h"
#include "image/bmp_decoder.h"
#include "image/bmp_encoder.h"

namespace {

using namespace bmptest;

TEST(BmpEncoder, WritesAPlainBottomUpTwentyFourBitFile) {
    // Twelve different channel values make any swapped channel, column or row change the expected
    // bytes.
    const Image image{2, 2, {rgb(1, 2, 3), rgb(4, 5, 6), rgb(7, 8, 9), rgb(10, 11, 12)}};
    const std::vector<uint8_t> expected = {
        'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  // 14 + 40 + 2 rows of 8 bytes
        40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0,             // width 2, height +2: bottom-up
        1, 0, 24, 0, 0, 0, 0, 0, 16, 0, 0, 0,            // 1 plane, 24 bits, BI_RGB, 16 bytes
        0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0,              // 2835 pixels per metre
        0, 0, 0, 0, 0, 0, 0, 0,                          // no colour table
        9, 8, 7, 12, 11, 10, 0, 0,                       // bottom row: blue, green, red
        3, 2, 1, 6, 5, 4, 0, 0,                          // top row
    };
    EXPECT_EQ(encodeBmp24(image), expected);
}

TEST(BmpEncoder, RoundTripsThroughTheDecoder) {
    // The widths cover different row padding: 7 pixels need 3 bytes, 4 pixels (12 bytes) need
    // none, and 1 pixel needs 1.
    const Image pictures[] = {
        {7, 5, coloursPicture()},  // 21 bytes a row, padded to 24
        {4, 1, {rgb(0, 0, 0), rgb(255, 255, 255), rgb(255, 0, 0), rgb(1, 254, 128)}},
        {1, 1, {rgb(12, 34, 56)}},
    };
    for (const Image& picture : pictures) {
        const std::vector<uint8_t> file = encodeBmp24(picture);
        const auto decoded = decodeAll(file);
        ASSERT_TRUE(decoded) << picture.width << "x" << picture.height;
        EXPECT_TRUE(hasPixels(*decoded, picture.width, picture.height, picture.pixels));
    }
}

TEST(BmpEncoder, TheMarkedFormDiffersOnlyInTheReservedWordsAndDecodesTheSame) {
    const Image image{7, 5, coloursPicture()};
    const std::vector<uint8_t> plain = encodeBmp24(image);
    const std::vector<uint8_t> marked = encodeMarkedBmp24(image);
    // Must stop the test on a mismatch, because the loop below indexes both vectors by the plain
    // size.
    ASSERT_EQ(marked.size(), plain.size());
    EXPECT_EQ(std::vector<uint8_t>(marked.begin() + 6, marked.begin() + 10), (std::vector<uint8_t>{'T', 'w', 'x', '1'}));
    for (size_t i = 0; i < plain.size(); ++i) {
        if (i < 6 || i >= 10) {
            EXPECT_EQ(marked[i], plain[i]) << "byte " << i;
        }
    }
    const auto decoded = decodeAll(marked);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(hasPixels(*decoded, image.width, image.height, image.pixels));
}

TEST(BmpEncoder, OnlyAMarkedBitmapCarriesTheMark) {
    const Image image{1, 1, {rgb(12, 34, 56)}};
    std::vector<uint8_t> marked = encodeMarkedBmp24(image);
    EXPECT_TRUE(carriesTilewerkMark(marked));
    EXPECT_FALSE(carriesTilewerkMark(encodeBmp24(image)));  // as a paint program saves it
    // The mark sits in bytes 6 to 9, so it is complete within these 13 bytes; the length alone
    // must decide.
    EXPECT_FALSE(carriesTilewerkMark(marked.data(), 13));    // shorter than the file header
    std::vector<uint8_t> notBitmap = marked;
    notBitmap[0] = 'P';
    EXPECT_FALSE(carriesTilewerkMark(notBitmap));
    // Bytes 6 and 7 keep their half of the mark, so matching one word is not enough.
    std::vector<uint8_t> oneWordZeroed = marked;
    oneWordZeroed[8] = oneWordZeroed[9] = 0;
    EXPECT_FALSE(carriesTilewerkMark(oneWordZeroed));
}

TEST(BmpEncoder, RefusesAnImageThatDoesNotHoldItsPixels) {
    EXPECT_TRUE(encodeBmp24(Image{2, 2, {1, 2, 3}}).empty());
    EXPECT_TRUE(encodeBmp24(Image{0, 0, {}}).empty());
    // -1 times -1 is 1, which equals the pixel count, so comparing the product alone would accept
    // this image.
    EXPECT_TRUE(encodeBmp24(Image{-1, -1, {1}}).empty());
}

}  // namespace
