// Scenario files read back: the ones our writer makes, and a real one made by the game.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <map>
#include "game_file_test_support.h"
#include "gamefiles/scenario_reader.h"
#include "map/terrain_palette.h"
#include "platform/headless_record.h"
#include "map/map_size.h"
#include "scenario/scenario_writer.h"

using namespace game_files;
using namespace testing_support;

namespace {

class ScenarioRoundTripTest : public GameFileTest {};

bool isTerrainColour(ColourRef colour) {
    return std::find(terrainPalette.begin(), terrainPalette.begin() + 14, colour) != terrainPalette.begin() + 14;
}

// A 60 x 60 map in which the two pixels of a pair differ, with colours of every palette slot
// (the markers too) and one colour of no slot.
Image paintedMap() {
    Image image = solidImage(60, 60, 0);
    for (int32_t y = 0; y < 60; ++y) {
        for (int32_t x = 0; x < 60; ++x) {
            const uint32_t pick = uint32_t(x * 7 + y * 3) % 17;
            image.pixels[size_t(y) * 60 + size_t(x)] = pick == 16 ? 0x123456 : terrainPalette[pick];
        }
    }
    return image;
}

TEST_F(ScenarioRoundTripTest, EachPairComesBackInTheColourOfItsLeftPixel) {
    const Image painted = paintedMap();
    mapSizeIndex = 0;
    adoptSurfaceImage(terrainSurface, Image(painted));
    const std::string path = folder.file("round trip.bic");
    ASSERT_TRUE(writeScenario(path));
    const Bytes written = readBytes(path);

    resetProgramState();
    readScenario(path);
    EXPECT_EQ(mapSizeIndex, 0);
    ASSERT_EQ(terrainSurface.width, 60);
    ASSERT_EQ(terrainSurface.height, 60);
    for (int32_t y = 0; y < 60; ++y) {
        for (int32_t x = 0; x < 60; ++x) {
            const ColourRef left = painted.pixels[size_t(y) * 60 + size_t(x & ~1)];
            const ColourRef expected = isTerrainColour(left) ? left : terrainPalette[13];
            ASSERT_EQ(getSurfacePixel(terrainSurface, x, y), expected) << x << ", " << y;
        }
    }
    EXPECT_EQ(displaySurface.pixels, terrainSurface.pixels);

    // Written again, the map gives the very same file.
    ASSERT_TRUE(writeScenario(path));
    EXPECT_EQ(readBytes(path), written);
}

// The first edition's uncompressed scenario of a 140 x 140 map. The expected values were
// worked out from the file's bytes by tools/scenario-walk.py: the walk finds WCHR at 736
// (map size index 3), WMAP at 800 (height and width 140) and TILE at 1068 with 9,800
// records, which fill the map exactly, two pixels each.
TEST_F(ScenarioRoundTripTest, RealFirstEditionScenario) {
    const std::filesystem::path sample = std::filesystem::path(TILEWERK_SAMPLES_DIR) / "ringworld-large-v2.bic";
    if (!std::filesystem::exists(sample)) GTEST_SKIP() << "no sample files at " << TILEWERK_SAMPLES_DIR;
    readScenario(sample.string());
    EXPECT_EQ(mapSizeIndex, 3);
    ASSERT_EQ(terrainSurface.width, 140);
    ASSERT_EQ(terrainSurface.height, 140);

    const int64_t recordsPerSlot[14] = {464, 535, 1846, 511, 28, 140, 125, 65, 302, 89, 178, 1183, 893, 3441};
    std::map<ColourRef, int64_t> pixelsOfColour;
    for (ColourRef c : terrainSurface.pixels) ++pixelsOfColour[c];
    for (size_t s = 0; s < 14; ++s) EXPECT_EQ(pixelsOfColour[terrainPalette[s]], 2 * recordsPerSlot[s]) << "slot " << s;

    // The first record of each slot, and the pair it covers.
    const struct { int32_t x, y; size_t slot; } firsts[] = {
        {18, 52, 0}, {54, 26, 1}, {36, 17, 2}, {64, 6, 3},   {26, 83, 4},  {38, 18, 5}, {62, 11, 6},
        {52, 30, 7}, {86, 22, 8}, {64, 9, 9},  {74, 57, 10}, {26, 3, 11},  {64, 4, 12}, {138, 139, 13},
    };
    for (const auto& f : firsts) {
        EXPECT_EQ(getSurfacePixel(terrainSurface, f.x, f.y), terrainPalette[f.slot]) << f.x << ", " << f.y;
        EXPECT_EQ(getSurfacePixel(terrainSurface, f.x + 1, f.y), terrainPalette[f.slot]) << f.x + 1 << ", " << f.y;
    }
    EXPECT_EQ(displaySurface.pixels, terrainSurface.pixels);
    EXPECT_EQ(headlessRecord().repaintRequests, 1);
}

}  // namespace
