// The last-edition writer end to end: painted surface to file, read back with the project's
// later-edition reader; the layout's map-dependent fields at the offsets docs/formats.md gives;
// refusals of sizes outside the game's limits.
#include <gtest/gtest.h>
#include <map>
#include "gamefiles/later_version_scenario_decoder.h"
#include "map/last_terrain_slots.h"
#include "map/terrain_palette.h"
#include "map/terrain_slots.h"
#include "platform/headless_record.h"
#include "biq/last_scenario_build.h"
#include "biq/last_scenario_writer.h"
#include "last_file_judge.h"
#include "test_support.h"

namespace {

using testing_support::int32At;

// A colour of the painted map: a terrain slot, or marsh (-1) or volcano (-2).
ColourRef colourOf(int slot) {
    if (slot == -1) return lastTerrainSlots[0].builtIn;
    if (slot == -2) return lastTerrainSlots[1].builtIn;
    return terrainSlots[size_t(slot)].builtIn;
}

// Bands of three rows, each next to one it may meet at a vertex, so the map needs no
// repair: ocean, sea, coast, tundra, forest/tundra, grassland, hills, mountains, jungle,
// marsh, volcano, forest/grass, plains, forest/plains, desert, flood plain, coast, sea.
constexpr int bands[] = {13, 11, 12, 3, 9, 2, 5, 6, 10, -1, -2, 8, 1, 7, 0, 4, 12, 11};
constexpr int bandCount = sizeof bands / sizeof bands[0];
int bandOfRow(int32_t y) { return bands[(y / 3) % bandCount]; }

Surface bandedMap(int32_t width, int32_t height) {
    Surface s{width, height, std::vector<ColourRef>(size_t(width) * size_t(height))};
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) s.pixels[size_t(y) * size_t(width) + size_t(x)] = colourOf(bandOfRow(y));
    return s;
}

// The terrain byte of each band, from the list of the game's codes.
uint8_t codeOfBand(int band) {
    static const std::map<int, uint8_t> codes = {
        {0, 0x00}, {1, 0x11}, {2, 0x22}, {3, 0x33}, {4, 0x40},  {5, 0x52},  {6, 0x62},  {7, 0x71}, {8, 0x72},
        {9, 0x73}, {10, 0x82}, {11, 0xCC}, {12, 0xBB}, {13, 0xDD}, {-1, 0x92}, {-2, 0xA2},
    };
    return codes.at(band);
}

// What the reader shows for each band, from the tables alone: the slot of the terrain in the
// first edition's numbering (marsh as jungle, volcano as mountains).
int shownSlot(int band) { return band == -1 ? 10 : band == -2 ? 6 : band; }

struct Size {
    int32_t width, height;
};
void PrintTo(const Size& s, std::ostream* out) { *out << s.width << "x" << s.height; }

class LastWriteReadBack : public testing_support::ProgramStateTest, public ::testing::WithParamInterface<Size> {};

TEST_P(LastWriteReadBack, ReaderShowsThePaintedTerrain) {
    const Size size = GetParam();
    testing_support::ScratchFolder folder;
    const std::string path = folder.file("map.biq");
    const LastScenarioReport report = writeLastScenario(path, bandedMap(size.width, size.height), {});
    ASSERT_TRUE(report.written) << report.refusal;
    EXPECT_TRUE(report.repairs.empty());
    EXPECT_EQ(report.unmatchedPixels, 0);

    const std::vector<uint8_t> file = testing_support::readBytes(path);
    const int64_t tiles = int64_t(size.width) * size.height / 2;
    const size_t sloc = 1092 + 49 * size_t(tiles) + 8 + 12 * size_t(report.continents);
    ASSERT_GE(file.size(), sloc + 8);
    EXPECT_EQ(std::string(file.begin() + std::ptrdiff_t(sloc), file.begin() + std::ptrdiff_t(sloc) + 4), "SLOC");
    const int32_t starts = int32At(file, sloc + 4);
    EXPECT_EQ(starts, report.features.startsPlaced);
    EXPECT_EQ(int64_t(file.size()), 8725 + 49 * tiles + 12 * report.continents + 20 * starts);
    EXPECT_EQ(int32At(file, 924), size.height);
    EXPECT_EQ(int32At(file, 944), size.width);
    EXPECT_EQ(int32At(file, 1088), tiles);  // TILE count
    int32_t root = 0;
    while (int64_t(root + 1) * (root + 1) <= tiles) ++root;
    EXPECT_EQ(int32At(file, 936), root);
    EXPECT_EQ(int32At(file, 1080), 5);  // x-wrap and polar ice, as the editor writes

    // The judge's own tables: the sixteen codes, every junction drawable, each tile's image and
    // sheet allowed by the rule, the continents those of the map; and each band's code.
    EXPECT_EQ(last_judge::writtenFileFault(file), "");
    const auto written = last_judge::readWrittenFile(file);
    ASSERT_TRUE(written);
    int64_t wrongCodes = 0;
    for (size_t i = 0; i < written->map.codes.size(); ++i)
        wrongCodes += written->map.codes[i] != codeOfBand(bandOfRow(written->map.yOf(i)));
    EXPECT_EQ(wrongCodes, 0);

    Surface terrain, display;
    int32_t sizeIndex = -7;
    const SurfaceSize copy = decodeLaterVersionScenario(file.data(), file.size(), {terrain, display, builtInPalette()}, sizeIndex);
    ASSERT_EQ(copy.width, size.width);
    ASSERT_EQ(copy.height, size.height);
    int64_t wrong = 0;
    for (int32_t y = 0; y < size.height; ++y)
        for (int32_t x = 0; x < size.width; ++x)
            wrong += getSurfacePixel(terrain, x, y) != builtInPalette()[size_t(shownSlot(bandOfRow(y)))];
    EXPECT_EQ(wrong, 0);
}

// Smallest, square, non-square both ways, and the largest allowed (362 x 362 = 65,522 tiles,
// 512 x 254 = 65,024).
INSTANTIATE_TEST_SUITE_P(, LastWriteReadBack,
                         ::testing::Values(Size{16, 16}, Size{100, 100}, Size{60, 120}, Size{256, 204}, Size{362, 362},
                                           Size{512, 254}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// Without wrap the side corners are off the map too: on sheets 0-3 at digit 2, on 5 and 6 at 0.
TEST(LastWriteJudged, AMapThatDoesNotWrapFollowsTheRuleAtItsSides) {
    LastEditionOptions options;
    options.xWrap = false;
    const LastScenarioBuild build = buildLastScenario(bandedMap(60, 120), options);
    ASSERT_FALSE(build.bytes.empty()) << build.report.refusal;
    EXPECT_TRUE(build.report.repairs.empty());
    EXPECT_EQ(int32At(build.bytes, 1080), 4);  // polar ice only
    EXPECT_EQ(last_judge::writtenFileFault(build.bytes), "");
}

TEST(LastWriterRefusals, SizesOutsideTheLimitsNameTheSizeAndTheLimits) {
    // Odd side, too small, 65,536 tiles (one too many), more.
    for (Size s : {Size{17, 16}, Size{16, 15}, Size{14, 16}, Size{100, 2}, Size{256, 512}, Size{364, 362}}) {
        const LastScenarioBuild build = buildLastScenario(bandedMap(s.width, s.height), {});
        EXPECT_TRUE(build.bytes.empty()) << s.width << "x" << s.height;
        const std::string found = std::to_string(s.width) + "x" + std::to_string(s.height);
        EXPECT_NE(build.report.refusal.find(found), std::string::npos) << build.report.refusal;
        EXPECT_NE(build.report.refusal.find("at least 16"), std::string::npos) << build.report.refusal;
        EXPECT_NE(build.report.refusal.find("fewer than 65536 tiles"), std::string::npos) << build.report.refusal;
    }
}

class LastWriterWindow : public testing_support::ProgramStateTest {};

TEST_F(LastWriterWindow, KeepsAnEarlierFileWhenRefusingAndSaysNothing) {
    testing_support::ScratchFolder folder;
    const std::string path = folder.file("Tilewerk Output.biq");
    testing_support::writeBytes(path, {1, 2, 3});
    terrainSurface = bandedMap(30, 31);
    EXPECT_FALSE(writeLastScenario(path));
    EXPECT_EQ(testing_support::readBytes(path), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_TRUE(headlessRecord().messages.empty()) << "the window's writer is silent";
    terrainSurface = bandedMap(30, 30);
    EXPECT_TRUE(writeLastScenario(path));
    // Ten bands: ocean, sea and coast one body of water, tundra to marsh one of land; the
    // default options make it playable, with SLOC records of 20 bytes after the CONT records.
    const std::vector<uint8_t> file = testing_support::readBytes(path);
    const size_t sloc = 1092 + 49 * 450 + 8 + 12 * 2;
    ASSERT_GE(file.size(), sloc + 8);
    EXPECT_GE(int32At(file, sloc + 4), 1);
    EXPECT_EQ(file.size(), 8725 + 49 * 450 + 12 * size_t(2) + 20 * size_t(int32At(file, sloc + 4)));
}

// FNV-1a of 32 bits, as published: offset basis 2166136261, prime 16777619.
uint32_t fnv1a(const std::vector<uint8_t>& bytes) {
    uint32_t hash = 2166136261u;
    for (uint8_t b : bytes) hash = (hash ^ b) * 16777619u;
    return hash;
}

TEST(LastWriterOptions, TheDefaultSeedIsTheHashOfTheMapsSizeAndCodes) {
    EXPECT_EQ(fnv1a({'a'}), 0xE40C292Cu) << "the published test vector";
    const int32_t width = 80, height = 60;
    // The width and the height as 4 bytes each, low first, then each tile's code.
    std::vector<uint8_t> hashed = {80, 0, 0, 0, 60, 0, 0, 0};
    for (int32_t y = 0; y < height; ++y)
        for (int32_t k = 0; k < width / 2; ++k) hashed.push_back(codeOfBand(bandOfRow(y)));
    const auto build = buildLastScenario(bandedMap(width, height), {});
    ASSERT_FALSE(build.bytes.empty());
    EXPECT_EQ(uint32_t(int32At(build.bytes, 1076)), fnv1a(hashed));
    EXPECT_EQ(build.report.seed, fnv1a(hashed));
    EXPECT_EQ(build.bytes, buildLastScenario(bandedMap(width, height), {}).bytes) << "the same map, the same file";
}

TEST(LastWriterOptions, TheOptionsReachTheirFields) {
    const Surface map = bandedMap(80, 60);
    const auto first = buildLastScenario(map, {});
    LastEditionOptions options;
    options.worldSize = 4;
    options.xWrap = false;
    options.polarIce = false;
    options.seed = 1234567;
    const auto other = buildLastScenario(map, options);
    ASSERT_FALSE(other.bytes.empty());
    EXPECT_EQ(int32At(other.bytes, 796), 4);         // WCHR world size
    EXPECT_EQ(int32At(other.bytes, 928), 24);        // Huge: distance between civs
    EXPECT_EQ(int32At(other.bytes, 932), 16);        // and their number
    EXPECT_EQ(int32At(other.bytes, 1076), 1234567);  // seed
    EXPECT_EQ(int32At(other.bytes, 1080), 0);        // flags
    // 80 x 60 = 4,800 pixels lies nearest Tiny's 60^2 = 3,600 (Small's 80^2 = 6,400 is farther).
    EXPECT_EQ(int32At(first.bytes, 796), 0);
    EXPECT_EQ(int32At(first.bytes, 928), 11);
    EXPECT_EQ(int32At(first.bytes, 932), 4);
    options.worldSize = 5;
    EXPECT_TRUE(buildLastScenario(map, options).bytes.empty());
}

}  // namespace
