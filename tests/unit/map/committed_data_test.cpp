// The data files shipped beside the programs: the palette image must give exactly the
// built-in colours, and every sample map must be a valid size painted in terrain colours.
#include <gtest/gtest.h>
#include <filesystem>
#include "image/bmp_decoder.h"
#include "image/bmp_encoder.h"
#include "map/last_terrain_slots.h"
#include "map/palette_image.h"
#include "map/terrain_classes.h"
#include "map/terrain_palette.h"
#include "map/map_size.h"
#include "test_support.h"

using namespace testing_support;

namespace {

std::optional<Image> decodeFile(const std::string& path) {
    const std::vector<uint8_t> bytes = readBytes(path);
    return decodeBmp(bytes.data(), bytes.size());
}

TEST(CommittedData, PaletteImageSamplesToTheBuiltInColours) {
    const std::optional<Image> image = decodeFile(std::string(TILEWERK_DATA_DIR) + "/Tilewerk Palette.bmp");
    ASSERT_TRUE(image);
    EXPECT_EQ(paletteFromImage(*image), builtInPalette());
    EXPECT_EQ(lastTerrainColoursFromImage(*image), builtInLastTerrainColours());
    EXPECT_GE(image->height, 486) << "the image must hold the volcano's sample point";
}

// The image shipped is the one "tilewerk palette" draws, byte for byte, on each platform the
// tests run on: its labels come from the program's own glyphs, not a system font.
TEST(CommittedData, PaletteImageIsTheOneTheProgramDraws) {
    EXPECT_EQ(readBytes(std::string(TILEWERK_DATA_DIR) + "/Tilewerk Palette.bmp"), encodeBmp24(makePaletteImage()))
        << "run make data";
}

TEST(CommittedData, SampleMapsAreValidAndUseOnlyTerrainColours) {
    terrainPalette = builtInPalette();
    int maps = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TILEWERK_DATA_DIR) + "/samples")) {
        const std::optional<Image> image = decodeFile(entry.path().string());
        ASSERT_TRUE(image) << entry.path();
        const int32_t row = findMapSize(image->width);
        ASSERT_GE(row, 0) << entry.path();
        EXPECT_EQ(image->height, image->width);
        std::array<int, 14> used{};
        for (ColourRef c : image->pixels) {
            const int slot = terrainSlotOf(c);
            ASSERT_GE(slot, 0) << entry.path() << std::hex << " colour " << c;
            ++used[size_t(slot)];
        }
        if (image->width == 100) {
            for (int slot = 0; slot < 14; ++slot) EXPECT_GT(used[size_t(slot)], 0) << "slot " << slot << " unused";
        }
        ++maps;
    }
    EXPECT_GE(maps, 1);
}

}  // namespace
