// Every map the last-edition writer writes, the readers read: info, export and render take
// the largest and the narrowest maps that convert makes, at their size; one tile more and
// convert refuses. (The readers' own bounds, 1024 x 1024 pixels and 8192 a side, are tested
// on hand-made files in the unit tests.)
#include <gtest/gtest.h>
#include <filesystem>
#include "cli_runner.h"
#include "image/bmp_encoder.h"
#include "map/terrain_palette.h"
#include "png_reading.h"

namespace fs = std::filesystem;

namespace {

class MapLimitsCli : public CliFolderTest {
protected:
    void SetUp() override {
        CliFolderTest::SetUp();
        copyPalette();
    }
    static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

// Grassland #848E29 as a 24-bit bitmap stores it: blue, green, red.
constexpr uint8_t grasslandBgr[3] = {0x29, 0x8E, 0x84};

uint32_t u32At(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

// Whether a 24-bit bitmap (pixels from its header's offset, rows padded to 4 bytes) is
// width x height of grassland alone.
bool isGrasslandBitmap(const std::vector<uint8_t>& b, uint32_t width, uint32_t height) {
    if (b.size() < 54 || u32At(b, 18) != width || u32At(b, 22) != height) return false;
    const size_t row = (size_t(width) * 3 + 3) / 4 * 4, start = u32At(b, 10);
    if (b.size() < start + row * height) return false;
    for (size_t y = 0; y < height; ++y)
        for (size_t x = 0; x < width; ++x)
            for (size_t c = 0; c < 3; ++c)
                if (b[start + y * row + x * 3 + c] != grasslandBgr[c]) return false;
    return true;
}

TEST_F(MapLimitsCli, TheLargestAndNarrowestMapsConvertWritesAreReadAtTheirSize) {
    const struct { int32_t width, height; } sizes[] = {{8190, 16}, {16, 8190}, {362, 362}, {1024, 126}, {16, 16}};
    for (const auto& s : sizes) {
        const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
        SCOPED_TRACE(size);
        write("map.bmp", encodeBmp24(Image{s.width, s.height,
                                           std::vector<uint32_t>(size_t(s.width) * size_t(s.height), builtInPalette()[2])}));
        CliResult r = run("convert map.bmp -o map.biq");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::string tiles = std::to_string(s.width / 2 * s.height) + " tiles";
        EXPECT_TRUE(has(r.out, size + ", " + tiles)) << r.out;

        r = run("info map.biq");
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(has(r.out, "surface: " + size + "\n")) << r.out;
        EXPECT_TRUE(r.err.empty()) << r.err;

        r = run("export map.biq -o back.bmp");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(has(r.out, "(" + size + ", " + tiles + ")")) << r.out;
        EXPECT_TRUE(r.err.empty()) << r.err;
        EXPECT_TRUE(isGrasslandBitmap(read("back.bmp"), uint32_t(s.width), uint32_t(s.height)));

        r = run("render map.biq -o map.png");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::optional<RgbPicture> png = readPng((folder / "map.png").string());
        ASSERT_TRUE(png);
        EXPECT_EQ(png->width, uint32_t(s.width));
        EXPECT_EQ(png->height, uint32_t(s.height));
        EXPECT_EQ(png->at(uint32_t(s.width) - 1, uint32_t(s.height) - 1), builtInPalette()[2]);
    }
}

// 65,536 tiles, one row of tiles more than the largest: refused, and nothing is written.
TEST_F(MapLimitsCli, OneRowOfTilesMoreIsRefusedByConvert) {
    const struct { int32_t width, height; } sizes[] = {{8192, 16}, {16, 8192}, {364, 362}};
    for (const auto& s : sizes) {
        const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
        write("map.bmp", encodeBmp24(Image{s.width, s.height,
                                           std::vector<uint32_t>(size_t(s.width) * size_t(s.height), builtInPalette()[2])}));
        const CliResult r = run("convert map.bmp -o map.biq");
        EXPECT_EQ(r.exitCode, 1) << size;
        EXPECT_TRUE(has(r.err, "the map is " + size + " (" + std::to_string(s.width / 2 * s.height) + " tiles)")) << r.err;
        EXPECT_FALSE(fs::exists(folder / "map.biq")) << size;
    }
}

}  // namespace
