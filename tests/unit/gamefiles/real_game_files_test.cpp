// The real files of the later editions in the shared samples, read as the window reads them.
// Every expected number was worked out from the files' bytes by tools/game-file-facts.py
// (which decompresses with StormLib and finds the sections with its own search), not by the
// readers. Skipped where the samples are absent (a user's clone).
#include <gtest/gtest.h>
#include <array>
#include <cctype>
#include <filesystem>
#include <map>
#include "game_file_test_support.h"
#include "gamefiles/saved_game_reader.h"
#include "gamefiles/scenario_reader.h"
#include "map/terrain_palette.h"
#include "platform/headless_record.h"
#include "saved_game_test_support.h"
#include "map/map_size.h"

using namespace game_files;

namespace {

struct KnownTile {
    int32_t x, y;  // the left pixel of its pair
    int slot;
};

struct RealFile {
    const char* name;
    bool savedGame;
    Edition edition;
    bool compressed;
    int32_t mapSizeIndex, width, height;
    size_t leaders, units, cities;
    std::vector<std::string> players;
    std::array<int64_t, 14> tilesPerSlot;
    std::vector<KnownTile> tiles;
};

const RealFile realFiles[] = {
    // A compressed "BICX" 12.7: WCHR at 56115 (odd), WMAP of 21 resources, 3600 records of 49 bytes.
    {"last-edition-mesoamerica.biq", false, Edition::last, true, 2, 60, 120, 0, 0, 0, {},
     {21, 164, 23, 0, 15, 192, 174, 37, 253, 0, 182, 651, 396, 1492},
     {{0, 0, 0}, {4, 0, 4}, {20, 0, 12}, {22, 0, 11}, {28, 0, 13}, {36, 0, 8}, {4, 2, 10}, {6, 2, 6}, {8, 2, 5},
      {2, 5, 2}, {58, 119, 1}}},
    // A compressed "BICX" 11.18: WMAP of 59 resources, 32768 records of 33 bytes; WCHR says 4.
    {"second-edition-world.bix", false, Edition::second, true, 4, 256, 256, 0, 0, 0, {},
     {703, 840, 784, 4332, 241, 763, 644, 275, 815, 974, 925, 4093, 4463, 12916},
     {{0, 0, 13}, {0, 3, 11}, {106, 3, 12}, {106, 5, 3}, {206, 25, 9}, {166, 55, 0}, {162, 57, 4}, {50, 91, 10},
      {254, 255, 3}}},
    // An uncompressed save carrying "BICQ" 12.8: 1800 groups of four TILE sections, no city.
    {"conquests-60x60.sav", true, Edition::last, false, 0, 60, 60, 32, 11, 0, {"0", "7", "30", "31", "8"},
     {52, 115, 199, 5, 15, 47, 25, 34, 86, 1, 66, 284, 339, 532},
     {{0, 0, 13}, {8, 5, 11}, {8, 7, 12}, {8, 9, 2}, {10, 9, 5}, {22, 11, 6}, {54, 18, 0}, {36, 24, 10},
      {22, 52, 9}, {58, 59, 13}}},
};

void PrintTo(const RealFile& f, std::ostream* out) {
    *out << f.name;
}

class RealGameFiles : public GameFileTest, public ::testing::WithParamInterface<RealFile> {};

TEST_P(RealGameFiles, ReadAsTheirBytesSay) {
    const RealFile& f = GetParam();
    const std::filesystem::path path = std::filesystem::path(TILEWERK_SAMPLES_DIR) / f.name;
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no sample at " << path.string();
    const Bytes bytes = testing_support::readBytes(path.string());
    const GameFileFacts facts = (f.savedGame ? readSavedGameBytes(bytes) : readScenarioBytes(bytes)).facts;

    EXPECT_EQ(facts.edition, f.edition);
    EXPECT_EQ(facts.compressed, f.compressed);
    EXPECT_EQ(mapSizeIndex, f.mapSizeIndex);
    ASSERT_EQ(terrainSurface.width, f.width);
    ASSERT_EQ(terrainSurface.height, f.height);
    EXPECT_EQ(leaderList.size(), f.leaders);
    EXPECT_EQ(unitList.size(), f.units);
    EXPECT_EQ(cityList.size(), f.cities);
    EXPECT_EQ(headlessRecord().playerItems, f.players);

    // Each tile is two pixels of its slot's colour, so the whole map is checked at once.
    std::map<ColourRef, int64_t> pixelsOfColour;
    for (ColourRef c : terrainSurface.pixels) ++pixelsOfColour[c];
    for (size_t s = 0; s < 14; ++s) EXPECT_EQ(pixelsOfColour[terrainPalette[s]], 2 * f.tilesPerSlot[s]) << "slot " << s;
    for (const KnownTile& t : f.tiles) {
        EXPECT_EQ(getSurfacePixel(terrainSurface, t.x, t.y), terrainPalette[size_t(t.slot)]) << t.x << ", " << t.y;
        EXPECT_EQ(getSurfacePixel(terrainSurface, t.x + 1, t.y), terrainPalette[size_t(t.slot)]) << t.x + 1 << ", " << t.y;
    }
    EXPECT_EQ(displaySurface.pixels, terrainSurface.pixels);
}

INSTANTIATE_TEST_SUITE_P(Samples, RealGameFiles, ::testing::ValuesIn(realFiles),
                         [](const ::testing::TestParamInfo<RealFile>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// The save's records, field by field, as the bytes give them.
TEST_F(GameFileTest, RealLastEditionSaveGivesItsLeadersAndUnits) {
    const std::filesystem::path path = std::filesystem::path(TILEWERK_SAMPLES_DIR) / "conquests-60x60.sav";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no sample at " << path.string();
    readSavedGame(path.string());
    ASSERT_EQ(leaderList.size(), 32u);
    const LeaderEntry firstFive[] = {{0, 0}, {1, 7}, {2, 30}, {3, 31}, {4, 8}};
    for (int32_t i = 0; i < 32; ++i)
        EXPECT_EQ(leaderList[size_t(i)], i < 5 ? firstFive[i] : (LeaderEntry{i, -1})) << i;
    const std::vector<UnitRecord> units = {{42, 38, 1, 0}, {42, 38, 1, 1}, {42, 38, 1, 2}, {20, 44, 2, 0},
                                           {20, 44, 2, 1}, {20, 44, 2, 2}, {9, 19, 3, 0},  {9, 19, 3, 1},
                                           {30, 16, 4, 0}, {30, 16, 4, 1}, {30, 16, 4, 2}};
    EXPECT_EQ(unitList, units);
}

}  // namespace
