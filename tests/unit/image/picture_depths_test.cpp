// Every depth and format a map may come in, through the one entry for picture files: each
// file of the table holds the same picture, written byte by byte by the test (PNG by
// png_file_builder.h, BMP by buildBmp), and must give the same pixels, written out below
// as numbers. The same table runs natively (libpng) and for Windows (WIC, under Wine).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bmp_test_support.h"
#include "image/picture_decoder.h"
#include "png_file_builder.h"

namespace {

using bmptest::rgb;
using pngtest::PngFields;

// 4 x 2, rows from the top. Each channel is 0, 255 or a value RGB565 keeps exactly, so that a
// 16-bit bitmap can hold the picture too: 132 = 16/31, 130 = 32/63, 66 = 8/31, 189 = 23/31.
const std::vector<uint32_t> colours = {rgb(255, 0, 0), rgb(0, 255, 0), rgb(0, 0, 255),     rgb(255, 255, 0),
                                       rgb(0, 0, 0),   rgb(255, 255, 255), rgb(132, 130, 132), rgb(66, 130, 189)};
constexpr uint16_t rgb565[8] = {0xF800, 0x07E0, 0x001F, 0xFFE0, 0x0000, 0xFFFF, 0x8410, 0x4417};
// The alphas the files with alpha give those pixels: 0 and 127 see-through, 128 not.
constexpr uint8_t alphas[8] = {255, 255, 255, 255, 0, 127, 128, 255};
const std::vector<uint32_t> coloursSeeThrough = {rgb(255, 0, 0), rgb(0, 255, 0), rgb(0, 0, 255), rgb(255, 255, 0),
                                                 unmatchedPixel, unmatchedPixel, rgb(132, 130, 132), rgb(66, 130, 189)};
// Black named transparent by a tRNS colour key.
const std::vector<uint32_t> coloursKeyed = {rgb(255, 0, 0), rgb(0, 255, 0), rgb(0, 0, 255), rgb(255, 255, 0),
                                            unmatchedPixel, rgb(255, 255, 255), rgb(132, 130, 132), rgb(66, 130, 189)};

// Greys that four bits hold exactly: 17 times 0, 1, 2, 5, 7, 10, 14, 15.
constexpr uint8_t greyLevels[8] = {0, 17, 34, 85, 119, 170, 238, 255};
std::vector<uint32_t> greysOf(const std::vector<uint8_t>& levels) {
    std::vector<uint32_t> out;
    for (const uint8_t g : levels) out.push_back(rgb(g, g, g));
    return out;
}
const std::vector<uint32_t> greys = greysOf({0, 17, 34, 85, 119, 170, 238, 255});

// A 16-bit sample whose high byte is v and whose low byte would carry a rounding division
// by 257 to another value: 0x00FF rounds to 1, 0xFF00 to 254, 0x8400 to 131.
uint16_t wide(uint8_t v) { return uint16_t(v << 8 | (v < 128 ? 0xFF : 0x00)); }

// The colours as PNG samples, at 8 or 16 bits, with or without alpha.
std::vector<std::array<uint16_t, 4>> rgbSamples(bool sixteen, bool alpha) {
    std::vector<std::array<uint16_t, 4>> out;
    for (size_t i = 0; i < colours.size(); ++i) {
        const uint8_t c[3] = {uint8_t(colours[i]), uint8_t(colours[i] >> 8), uint8_t(colours[i] >> 16)};
        std::array<uint16_t, 4> s{};
        for (int k = 0; k < 3; ++k) s[size_t(k)] = sixteen ? wide(c[k]) : c[k];
        // 16-bit alphas of 0x7FFF and 0x8000: by the high byte 127 and 128, rounded both 128.
        s[3] = !alpha ? 0 : !sixteen ? alphas[i] : alphas[i] == 127 ? 0x7FFF : alphas[i] == 128 ? 0x8000 : wide(alphas[i]);
        out.push_back(s);
    }
    return out;
}

PngFields colourPng(uint8_t depth, uint8_t type) {
    PngFields f;
    f.width = 4, f.height = 2, f.bitDepth = depth, f.colourType = type;
    f.pixels = rgbSamples(depth == 16, type == 6);
    return f;
}

// The colours as a palette in reverse, with two entries no pixel names: index 7 - i for
// colour i.
PngFields palettePng(uint8_t depth) {
    PngFields f;
    f.width = 4, f.height = 2, f.bitDepth = depth, f.colourType = 3;
    for (size_t i = colours.size(); i-- > 0;)
        f.palette.push_back({uint8_t(colours[i]), uint8_t(colours[i] >> 8), uint8_t(colours[i] >> 16)});
    f.palette.push_back({1, 2, 3});
    f.palette.push_back({4, 5, 6});
    for (size_t i = 0; i < colours.size(); ++i) f.pixels.push_back({uint16_t(7 - i), 0, 0, 0});
    return f;
}

PngFields greyPng(uint8_t depth, const std::vector<uint16_t>& samples) {
    PngFields f;
    f.width = 4, f.height = 2, f.bitDepth = depth, f.colourType = 0;
    for (const uint16_t s : samples) f.pixels.push_back({s, 0, 0, 0});
    return f;
}

std::vector<uint16_t> greySamples(const std::function<uint16_t(uint8_t)>& of) {
    std::vector<uint16_t> out;
    for (const uint8_t g : greyLevels) out.push_back(of(g));
    return out;
}

std::vector<uint8_t> bmp24() {
    bmptest::BmpFields f;
    f.width = 4, f.height = 2, f.bitsPerPixel = 24;
    for (int row : {1, 0}) {  // bottom-up
        for (int x = 0; x < 4; ++x) {
            const uint32_t c = colours[size_t(row * 4 + x)];
            f.pixels.insert(f.pixels.end(), {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
        }
    }
    return bmptest::buildBmp(f);
}

std::vector<uint8_t> bmp16() {
    bmptest::BmpFields f;
    f.width = 4, f.height = 2, f.bitsPerPixel = 16, f.compression = 3;
    f.masks = {0xF800, 0x07E0, 0x001F};
    for (int row : {1, 0}) {
        for (int x = 0; x < 4; ++x) {
            const uint16_t word = rgb565[row * 4 + x];
            f.pixels.insert(f.pixels.end(), {uint8_t(word), uint8_t(word >> 8)});
        }
    }
    return bmptest::buildBmp(f);
}

std::vector<uint8_t> bmp32() {
    bmptest::BmpFields f;
    f.width = 4, f.height = 2, f.bitsPerPixel = 32;
    for (int row : {1, 0}) {
        for (int x = 0; x < 4; ++x) {
            const uint32_t c = colours[size_t(row * 4 + x)];
            // The fourth byte is not alpha in a bitmap: 0 there hides nothing.
            f.pixels.insert(f.pixels.end(), {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 0});
        }
    }
    return bmptest::buildBmp(f);
}

struct DepthCase {
    std::string name;
    std::vector<uint8_t> file;
    const std::vector<uint32_t>* expected;
    ImageOrigin::Format format;
    int32_t bitsPerPixel;
};

std::vector<DepthCase> depthCases() {
    using F = ImageOrigin::Format;
    std::vector<DepthCase> cases;
    cases.push_back({"bmp_24", bmp24(), &colours, F::bmp, 24});
    cases.push_back({"bmp_16_rgb565", bmp16(), &colours, F::bmp, 16});
    cases.push_back({"bmp_32", bmp32(), &colours, F::bmp, 32});
    cases.push_back({"png_palette_8", pngtest::buildPng(palettePng(8)), &colours, F::png, 8});
    PngFields palette4 = palettePng(4);
    palette4.subFilter = true;
    cases.push_back({"png_palette_4_sub_filter", pngtest::buildPng(palette4), &colours, F::png, 4});
    PngFields paletteAlpha = palettePng(8);
    // Entries 3 (black), 2 (white) and 1 (the grey) take alphas 0, 127 and 128.
    paletteAlpha.transparency = {255, 128, 127, 0};
    cases.push_back({"png_palette_8_trns", pngtest::buildPng(paletteAlpha), &coloursSeeThrough, F::png, 8});
    cases.push_back({"png_rgb_8", pngtest::buildPng(colourPng(8, 2)), &colours, F::png, 24});
    PngFields rgbInterlaced = colourPng(8, 2);
    rgbInterlaced.interlaced = true;
    cases.push_back({"png_rgb_8_interlaced", pngtest::buildPng(rgbInterlaced), &colours, F::png, 24});
    PngFields rgbKeyed = colourPng(8, 2);
    rgbKeyed.transparency = {0, 0, 0, 0, 0, 0};
    cases.push_back({"png_rgb_8_trns_key", pngtest::buildPng(rgbKeyed), &coloursKeyed, F::png, 24});
    PngFields rgb16 = colourPng(16, 2);
    rgb16.subFilter = true;
    cases.push_back({"png_rgb_16_sub_filter", pngtest::buildPng(rgb16), &colours, F::png, 48});
    PngFields rgb16Keyed = colourPng(16, 2);
    rgb16Keyed.transparency = {0, 0xFF, 0, 0xFF, 0, 0xFF};  // black as its 16-bit samples
    cases.push_back({"png_rgb_16_trns_key", pngtest::buildPng(rgb16Keyed), &coloursKeyed, F::png, 48});
    cases.push_back({"png_rgba_8", pngtest::buildPng(colourPng(8, 6)), &coloursSeeThrough, F::png, 32});
    cases.push_back({"png_rgba_16", pngtest::buildPng(colourPng(16, 6)), &coloursSeeThrough, F::png, 64});
    // Gamma, chromaticities and an sRGB intent, which a codec told to would apply: ignored.
    PngFields withGamma = colourPng(8, 2);
    withGamma.extraChunks = {{"gAMA", {0, 0, 0x3A, 0x98}},  // 1/15000 x 100000: gamma 0.15
                             {"cHRM", std::vector<uint8_t>(32, 1)},
                             {"sRGB", {3}}};
    cases.push_back({"png_rgb_8_gamma_and_chromaticities", pngtest::buildPng(withGamma), &colours, F::png, 24});

    cases.push_back({"png_grey_8", pngtest::buildPng(greyPng(8, greySamples([](uint8_t g) { return g; }))), &greys,
                     F::png, 8});
    cases.push_back({"png_grey_16", pngtest::buildPng(greyPng(16, greySamples(wide))), &greys, F::png, 16});
    cases.push_back({"png_grey_4", pngtest::buildPng(greyPng(4, greySamples([](uint8_t g) { return uint16_t(g / 17); }))),
                     &greys, F::png, 4});
    PngFields greyKeyed = greyPng(8, greySamples([](uint8_t g) { return g; }));
    greyKeyed.transparency = {0, 34};
    static const std::vector<uint32_t> greysKeyed = [] {
        std::vector<uint32_t> g = greys;
        g[2] = unmatchedPixel;
        return g;
    }();
    cases.push_back({"png_grey_8_trns_key", pngtest::buildPng(greyKeyed), &greysKeyed, F::png, 8});
    PngFields greyAlpha;
    greyAlpha.width = 4, greyAlpha.height = 2, greyAlpha.colourType = 4;
    for (size_t i = 0; i < 8; ++i) greyAlpha.pixels.push_back({greyLevels[i], alphas[i], 0, 0});
    static const std::vector<uint32_t> greysSeeThrough = [] {
        std::vector<uint32_t> g = greys;
        g[4] = g[5] = unmatchedPixel;
        return g;
    }();
    cases.push_back({"png_grey_alpha_8", pngtest::buildPng(greyAlpha), &greysSeeThrough, F::png, 16});
    // Two bits spread over 0..255 in steps of 85; one bit is black or white.
    static const std::vector<uint32_t> quarters = greysOf({0, 85, 170, 255, 255, 170, 85, 0});
    cases.push_back({"png_grey_2", pngtest::buildPng(greyPng(2, {0, 1, 2, 3, 3, 2, 1, 0})), &quarters, F::png, 2});
    static const std::vector<uint32_t> blackAndWhite = greysOf({0, 255, 255, 0, 255, 0, 0, 255});
    cases.push_back({"png_grey_1", pngtest::buildPng(greyPng(1, {0, 1, 1, 0, 1, 0, 0, 1})), &blackAndWhite, F::png, 1});
    return cases;
}

void PrintTo(const DepthCase& c, std::ostream* out) { *out << c.name; }

class PictureDepths : public ::testing::TestWithParam<DepthCase> {};

TEST_P(PictureDepths, GiveThePictureAndTheDepthItWasStoredIn) {
    const DepthCase& c = GetParam();
    const DecodedPicture decoded = decodePicture(c.file.data(), c.file.size());
    ASSERT_TRUE(decoded.image) << pictureErrorText(decoded.error);
    EXPECT_EQ(decoded.error, PictureError{});
    EXPECT_TRUE(bmptest::hasPixels(*decoded.image, 4, 2, *c.expected));
    EXPECT_EQ(decoded.origin.format, c.format);
    EXPECT_EQ(decoded.origin.bitsPerPixel, c.bitsPerPixel);
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, PictureDepths, ::testing::ValuesIn(depthCases()),
                         [](const ::testing::TestParamInfo<DepthCase>& info) { return info.param.name; });

// Adam7 puts a 9 x 9 picture together from all seven passes, each a different shape.
TEST(PictureDepths, InterlacedPassesComeTogether) {
    PngFields f;
    f.width = 9, f.height = 9, f.bitDepth = 4, f.colourType = 3, f.interlaced = true;
    f.palette = palettePng(4).palette;
    std::vector<uint32_t> expected;
    for (uint32_t y = 0; y < 9; ++y) {
        for (uint32_t x = 0; x < 9; ++x) {
            const uint16_t colour = uint16_t((x * 3 + y * 5) % 8);
            f.pixels.push_back({uint16_t(7 - colour), 0, 0, 0});
            expected.push_back(colours[colour]);
        }
    }
    const std::vector<uint8_t> file = pngtest::buildPng(f);
    const DecodedPicture decoded = decodePicture(file.data(), file.size());
    ASSERT_TRUE(decoded.image) << pictureErrorText(decoded.error);
    EXPECT_TRUE(bmptest::hasPixels(*decoded.image, 9, 9, expected));
}

}  // namespace
