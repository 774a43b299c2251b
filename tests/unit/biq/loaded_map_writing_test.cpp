// "Generate Map (later editions)" after a game file was loaded: the file's own terrain, as the
// game's own codes and through the same repairs as a painted map, with its own world size,
// wrap and polar ice, and a last-edition scenario's own features (start locations, huts,
// camps, rivers, resources under the default rules: TILE +4, +6, +33, +43, SLOC records after
// CONT), only the kinds it has none of placed; after a bitmap the view's colours with the
// default options. The
// written file is read at the writer's layout (docs/formats.md, "Last-edition file as written": WCHR world size at 796; WMAP at
// 800 with 26 resource entries: distance between civilisations at 928, their number at 932,
// flags at 1080; tile record i at 1092 + 49 i, its terrain at +38), and the world sizes'
// distances and numbers of civilisations are those of the game's default WSIZ table.
#include <gtest/gtest.h>
#include <filesystem>
#include "biq/last_scenario_build.h"
#include "biq/last_scenario_writer.h"
#include "gamefiles/game_file_test_support.h"
#include "gamefiles/later_edition_builder.h"
#include "gamefiles/scenario_with_features.h"
#include "map/loaded_game_map.h"
#include "gamefiles/saved_game_reader.h"
#include "gamefiles/scenario_reader.h"
#include "gamefiles/scenario_world.h"
#include "gamefiles/terrain_export.h"
#include "gamefiles/tile_code_reading.h"
#include "image/bmp_encoder.h"
#include "map/last_terrain_slots.h"
#include "map/terrain_palette.h"
#include "real_map_records.h"
#include "scenario/bitmap_import.h"

using namespace game_files;
namespace fs = std::filesystem;

namespace {

// The default WSIZ rows: distance between civilisations and their number, Tiny .. Huge.
constexpr int32_t distanceOf[5] = {11, 11, 12, 18, 24};
constexpr int32_t civsOf[5] = {4, 6, 8, 12, 16};

struct WrittenWorld {
    int32_t worldSize, distance, civs;
    uint32_t flags;
};

WrittenWorld worldOf(const Bytes& file) {
    return {testing_support::int32At(file, 796), testing_support::int32At(file, 928), testing_support::int32At(file, 932),
            uint32_t(testing_support::int32At(file, 1080))};
}

std::vector<uint8_t> writtenCodes(const Bytes& file, size_t tiles) {
    std::vector<uint8_t> codes;
    for (size_t i = 0; i < tiles && 1092 + 49 * i + 49 <= file.size(); ++i) codes.push_back(file[1092 + 49 * i + 38]);
    return codes;
}

void expectWorld(const Bytes& file, int32_t worldSize, uint32_t flags) {
    const WrittenWorld w = worldOf(file);
    EXPECT_EQ(w.worldSize, worldSize);
    EXPECT_EQ(w.distance, distanceOf[worldSize]);
    EXPECT_EQ(w.civs, civsOf[worldSize]);
    EXPECT_EQ(w.flags, flags);
}

// A last-edition scenario of its tile codes, with WCHR's world size and WMAP's flags, and no
// features: no resource, river, hut or start location, as a map-only file has none.
Bytes lastEditionScenario(int32_t width, int32_t height, const std::vector<uint8_t>& codes, int32_t worldSize, uint32_t flags) {
    return scenarioWithFeatures(width, height, bareTiles(codes), {}, worldSize, flags);
}

// A first-edition scenario (version 2.x, 26-byte tiles) whose WCHR (count 1, length 52)
// holds the map size row and whose WMAP (count 1, length 256) the flags.
Bytes firstEditionScenario(int32_t width, int32_t height, const std::vector<uint8_t>& codes, int32_t row, uint32_t flags) {
    Bytes wchr = wchrBlock(row);
    putInt32(wchr, 4, 1);
    putInt32(wchr, 8, 52);
    Bytes wmap = wmapBlock(width, height);
    putInt32(wmap, 4, 1);
    putInt32(wmap, 8, 256);
    putInt32(wmap, 12, 22);  // R: 22 resource entries, then the world block (4 + 4 R + 164 = 256)
    putInt32(wmap, 264, flags);
    return GameFileBuilder().fill(736).raw(wchr).raw(wmap).raw(tileSection(int64_t(codes.size()), codes)).bytes();
}

class LoadedMapWritingTest : public GameFileTest {
protected:
    Bytes generate() {
        const std::string path = folder.file("Tilewerk Output.biq");
        fs::remove(path);
        writeLastScenario(path);
        return fs::exists(path) ? testing_support::readBytes(path) : Bytes{};
    }
    static Bytes built(const Surface& map, const LastEditionOptions& options) { return buildLastScenario(map, options).bytes; }
};

// 32 x 16, 16 tiles a row: ocean in column 0, coast in column 1, land to the right edge, so
// that only a wrap would put land beside the ocean. On the land marsh, volcano, and codes no
// game file holds: flood plain over grassland, marsh over plains, forest over desert, and a
// code of no terrain in the ocean.
TEST_F(LoadedMapWritingTest, AScenarioIsWrittenWithItsOwnTerrainAndWorld) {
    std::vector<uint8_t> codes, expected;
    for (int32_t i = 0; i < 256; ++i) {
        const int32_t column = i % 16, row = i / 16;
        uint8_t code = column == 0 ? 0xDD : column == 1 ? 0xBB : 0x22;
        uint8_t game = code;
        if (column == 5) code = game = 0x92;                               // marsh
        if (column == 8 && row % 2 == 0) code = game = 0xA2;               // volcano
        if (column == 11 && row == 4) code = 0x42, game = 0x40;            // flood plain over grassland
        if (column == 11 && row == 9) code = 0x91, game = 0x92;            // marsh over plains
        if (column == 13 && row == 2) code = 0x70, game = 0x72;            // forest over desert
        if (column == 0 && row == 7) code = 0xE2, game = 0xDD;             // no terrain: ocean
        codes.push_back(code);
        expected.push_back(game);
    }
    readScenarioBytes(lastEditionScenario(32, 16, codes, 1, 0));
    const Bytes written = generate();
    ASSERT_FALSE(written.empty());
    expectWorld(written, 1, 0);
    EXPECT_EQ(writtenCodes(written, 256), expected);
}

// The case of a code that a repair turns into one no game file holds: flood plain
// beside tundra. The loaded file goes through the repairs exactly as the same terrain
// painted in the palette's colours does.
TEST_F(LoadedMapWritingTest, TheTerrainGoesThroughTheRepairsOfAPaintedMap) {
    const ColourRef grassland = builtInPalette()[2], floodPlain = builtInPalette()[4], tundra = builtInPalette()[3];
    Surface painted{16, 16, std::vector<ColourRef>(256, grassland)};
    std::vector<uint8_t> codes(128, 0x22);
    for (int32_t x : {8, 9}) painted.pixels[8 * 16 + size_t(x)] = floodPlain;
    for (int32_t x : {10, 11}) painted.pixels[8 * 16 + size_t(x)] = tundra;
    codes[8 * 8 + 4] = 0x40;
    codes[8 * 8 + 5] = 0x33;
    LastEditionOptions options;
    options.worldSize = 0;
    options.xWrap = true;
    options.polarIce = false;
    const LastScenarioBuild expected = buildLastScenario(painted, options);
    ASSERT_FALSE(expected.report.repairs.empty());  // the case needs a repair
    readScenarioBytes(lastEditionScenario(16, 16, codes, 0, 1));
    EXPECT_TRUE(generate() == expected.bytes);
}

// Export the file, convert the bitmap with the file's world: the same file as the window
// writes, for a map of every code in both numberings.
TEST_F(LoadedMapWritingTest, TheWindowWritesWhatTheExportConvertedWithTheFilesWorldGives) {
    for (bool lastEdition : {true, false}) {
        SCOPED_TRACE(lastEdition);
        testing_support::resetProgramState();
        std::vector<uint8_t> codes;
        for (size_t i = 0; i < 32 * 32 / 2; ++i) codes.push_back(uint8_t(i * 37 + i / 16));
        const Bytes file = lastEdition ? lastEditionScenario(32, 32, codes, 3, 4) : firstEditionScenario(32, 32, codes, 3, 4);
        readScenarioBytes(file);
        const Bytes written = generate();
        ASSERT_FALSE(written.empty());

        const GameFileMap read = readGameFileMap(file.data(), file.size(), FileKind::scenario);
        const std::optional<ExportedTerrain> exported = exportTerrain(read.codes, terrainPalette, lastTerrainColours);
        ASSERT_TRUE(exported);
        LastEditionOptions options;
        options.worldSize = 3;
        options.xWrap = false;  // flags 4: polar ice, no wrap
        options.features.rivers = FeatureSource::none;  // as with --like: a game file's map gets none drawn
        const Image& image = exported->image;
        EXPECT_TRUE(written == built(Surface{image.width, image.height, image.pixels}, options));
    }
}

TEST_F(LoadedMapWritingTest, ABitmapTakenAfterItIsWrittenWithTheDefaultsARefusedOneKeepsTheFile) {
    std::vector<uint8_t> codes(30 * 60, 0x22);
    for (size_t i = 0; i < codes.size(); i += 30) codes[i] = 0x92;  // marsh down the left edge
    readScenarioBytes(lastEditionScenario(60, 60, codes, 4, 0));
    const Bytes fromFile = generate();
    expectWorld(fromFile, 4, 0);

    importBitmapBytes(encodeBmp24(testing_support::solidImage(80, 80, builtInPalette()[1])));  // one of the six sizes
    const Bytes fromBitmap = generate();
    ASSERT_EQ(terrainSurface.width, 80);
    EXPECT_TRUE(fromBitmap == built(terrainSurface, LastEditionOptions{}));
    expectWorld(fromBitmap, 1, 5);  // Small, nearest 80 x 80; the editor's wrap and polar ice

    readScenarioBytes(lastEditionScenario(60, 60, codes, 4, 0));
    importBitmapBytes(encodeBmp24(testing_support::solidImage(70, 70, builtInPalette()[1])));  // of none: refused
    EXPECT_TRUE(generate() == fromFile);
}

// A game file whose "TILE" section the reader does not take leaves the picture, and with it
// the map written, as it was.
TEST_F(LoadedMapWritingTest, AFileWithoutAMapKeepsTheLoadedOne) {
    readScenarioBytes(lastEditionScenario(16, 16, std::vector<uint8_t>(128, 0x92), 2, 0));
    const Bytes first = generate();
    Bytes noTiles = GameFileBuilder().raw(scenarioHeader("BICX", 12, 8)).raw(laterWchr(4)).bytes();
    readScenarioBytes(noTiles);
    EXPECT_TRUE(generate() == first);
    expectWorld(first, 2, 0);
}

// A last-edition save: world size 3 in the "WRLD" of length 52 after its world block, whose
// flags are 4 (polar ice, no wrap).
TEST_F(LoadedMapWritingTest, ASaveIsWrittenWithItsWorld) {
    Bytes world = lastWorld(16, 16);
    putInt32(world, 8 + 160, 4);
    Bytes characteristics(52, 1);
    putInt32(characteristics, 48, 3);
    GameFileBuilder save;
    save.raw(lastEditionSaveHead()).raw(lastLead(1, 1)).raw(world).section("WRLD", 52, characteristics);
    std::vector<uint8_t> expected;
    for (int32_t i = 0; i < 128; ++i) {
        const uint8_t code = i == 37 ? 0x92 : i == 90 ? 0xA2 : 0x22;
        save.raw(lastTile(code));
        expected.push_back(code);
    }
    readSavedGameBytes(save.bytes());
    const Bytes written = generate();
    ASSERT_FALSE(written.empty());
    expectWorld(written, 3, 4);
    EXPECT_EQ(writtenCodes(written, 128), expected);
}

// First-edition scenarios, WCHR +60 the map size row and the flags the last int32 of WMAP
// (count 1, length 256): rows 0-4 are the world sizes of the same names; the Giga row has
// none, and the nearest size is written. Coast, sea and ocean are renumbered.
TEST_F(LoadedMapWritingTest, AFirstEditionScenarioIsWrittenWithWhatItHolds) {
    const struct {
        int32_t row;
        uint32_t flags;
        int32_t worldSize;
    } cases[] = {{4, 0, 4}, {1, 5, 1}, {5, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        testing_support::resetProgramState();
        Bytes codes(30 * 60, 0x22);
        for (size_t i = 0; i < codes.size(); ++i) {
            const size_t column = i % 30;
            if (column == 0) codes[i] = 0xBB;                // ocean
            if (column == 1 || column == 29) codes[i] = 0x99;  // coast
        }
        readScenarioBytes(firstEditionScenario(60, 60, codes, c.row, c.flags));
        const Bytes written = generate();
        ASSERT_FALSE(written.empty());
        expectWorld(written, c.worldSize, c.flags);
        const std::vector<uint8_t> after = writtenCodes(written, 1800);
        ASSERT_EQ(after.size(), 1800u);
        EXPECT_EQ(after[0], 0xDD);
        EXPECT_EQ(after[1], 0xBB);
        EXPECT_EQ(after[2], 0x22);
        EXPECT_EQ(after[29], 0xBB);
    }
}

// The real last-edition scenarios come back with every tile's terrain byte and their world:
// the editor's 100 x 100 map keeps its 37 marsh and 3 volcano tiles; Mesoamerica (2 marsh, 4
// volcano; counted in its decoded bytes with StormLib's decoder) keeps no wrap, no polar ice,
// world size 2 (with the Standard row's 12 and 8, not the 6 and 6 it carries), and so its
// ocean at the left and right edges, which a wrap would put beside land.
TEST_F(LoadedMapWritingTest, TheRealScenariosComeBackAsTheyAre) {
    const struct {
        const char* name;
        int32_t worldSize;
        uint32_t flags;
        size_t marsh, volcano;
    } samples[] = {
        {"custom-map-with-units.biq", 2, 5, 37, 3},
        {"last-edition-mesoamerica.biq", 2, 0, 2, 4},
    };
    for (const auto& s : samples) {
        SCOPED_TRACE(s.name);
        const fs::path path = fs::path(TILEWERK_SAMPLES_DIR) / s.name;
        if (!fs::exists(path)) GTEST_SKIP() << path << " is absent: the shared samples are not beside this clone";
        testing_support::resetProgramState();
        const Bytes file = testing_support::readBytes(path.string());
        const std::optional<real_maps::RealMap> original = real_maps::readRealMap(file);
        ASSERT_TRUE(original);
        readScenarioBytes(file);
        const Bytes written = generate();
        ASSERT_FALSE(written.empty());
        expectWorld(written, s.worldSize, s.flags);
        const std::vector<uint8_t> after = writtenCodes(written, original->codes.size());
        EXPECT_EQ(after, original->codes);
        size_t marsh = 0, volcano = 0;
        for (uint8_t code : after) {
            marsh += code == 0x92;
            volcano += code == 0xA2;
        }
        EXPECT_EQ(marsh, s.marsh);
        EXPECT_EQ(volcano, s.volcano);
    }
}

}  // namespace

namespace {

// A tile of the written file, at the writer's layout (river +4, resource +6, overlays +33,
// bonuses +43 of record i at 1092 + 49 i); the SLOC positions after CONT.
struct WrittenTile {
    uint8_t river;
    int32_t resource;
    uint32_t overlays;
    uint32_t bonuses;
};
std::vector<WrittenTile> writtenTiles(const Bytes& file, size_t tiles) {
    std::vector<WrittenTile> out;
    for (size_t i = 0; i < tiles; ++i) {
        const size_t at = 1092 + 49 * i;
        out.push_back({file.at(at + 4), testing_support::int32At(file, at + 6), uint32_t(testing_support::int32At(file, at + 33)),
                       uint32_t(testing_support::int32At(file, at + 43))});
    }
    return out;
}
std::vector<std::pair<int32_t, int32_t>> writtenStarts(const Bytes& file, size_t tiles) {
    size_t at = 1092 + 49 * tiles;
    EXPECT_EQ(std::string(file.begin() + std::ptrdiff_t(at), file.begin() + std::ptrdiff_t(at) + 4), "CONT");
    at += 8 + 12 * size_t(testing_support::int32At(file, at + 4));
    EXPECT_EQ(std::string(file.begin() + std::ptrdiff_t(at), file.begin() + std::ptrdiff_t(at) + 4), "SLOC");
    std::vector<std::pair<int32_t, int32_t>> starts;
    const size_t count = size_t(testing_support::int32At(file, at + 4));
    for (size_t k = 0; k < count; ++k)
        starts.push_back({testing_support::int32At(file, at + 8 + 20 * k + 12), testing_support::int32At(file, at + 8 + 20 * k + 16)});
    return starts;
}

// 40 x 40, no wrap, world size 0 (Tiny): grassland with hills in tile column 5 and nothing
// the repairs would change. Tile (x, y) is record y * 20 + x / 2.
constexpr int32_t side = 40;
constexpr size_t tileCount = 800;
size_t tileAt(int32_t x, int32_t y) { return size_t(y) * 20 + size_t(x / 2); }
std::vector<FeatureTile> grassWithHills() {
    std::vector<FeatureTile> tiles;
    for (size_t i = 0; i < tileCount; ++i) tiles.push_back({uint8_t(i % 20 == 5 ? 0x52 : 0x22)});
    return tiles;
}
constexpr int32_t cattle = 19, iron = 1, wheat = 20;

// The file's start locations, huts, camp, river and resources are written as the file holds
// them, and nothing is added: it has some of every kind.
TEST_F(LoadedMapWritingTest, AScenariosFeaturesAreKeptAndNothingIsAdded) {
    std::vector<FeatureTile> tiles = grassWithHills();
    tiles[tileAt(6, 2)].resource = cattle;
    tiles[tileAt(11, 15)].resource = iron;  // on the hills of column 5
    tiles[tileAt(20, 20)].overlays = 0x20;  // goody huts
    tiles[tileAt(24, 30)].overlays = 0x20;
    tiles[tileAt(33, 7)].overlays = 0x80;   // a barbarian camp
    tiles[tileAt(10, 10)].river = 0x02;     // one edge: NE of (10, 10), SW of (11, 9)
    tiles[tileAt(11, 9)].river = 0x20;
    const std::vector<std::pair<int32_t, int32_t>> starts = {{4, 4}, {30, 30}};
    const Bytes file = scenarioWithFeatures(side, side, tiles, starts, 0, 0);
    readScenarioBytes(file);
    const Bytes written = generate();
    ASSERT_FALSE(written.empty());
    expectWorld(written, 0, 0);
    const std::vector<WrittenTile> out = writtenTiles(written, tileCount);
    for (size_t i = 0; i < tileCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(out[i].resource, tiles[i].resource);
        EXPECT_EQ(out[i].overlays, tiles[i].overlays);
        EXPECT_EQ(out[i].river, tiles[i].river);
        const bool start = i == tileAt(4, 4) || i == tileAt(30, 30);
        EXPECT_EQ(out[i].bonuses & 0x08, start ? 0x08u : 0u);
    }
    EXPECT_EQ(writtenStarts(written, tileCount), starts);
    EXPECT_EQ(testing_support::int32At(written, 816 + 4 * cattle), 1);
    EXPECT_EQ(testing_support::int32At(written, 816 + 4 * iron), 1);
}

// A file of start locations alone gets resources and huts placed around them, and no river;
// one of resources alone gets start locations placed, none on a resource.
TEST_F(LoadedMapWritingTest, OnlyTheKindsAScenarioHasNoneOfArePlaced) {
    const std::vector<std::pair<int32_t, int32_t>> starts = {{4, 4}, {30, 30}, {20, 36}};
    readScenarioBytes(scenarioWithFeatures(side, side, grassWithHills(), starts, 0, 0));
    Bytes written = generate();
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(writtenStarts(written, tileCount), starts) << "kept, though fewer than a Tiny world's four";
    std::vector<WrittenTile> out = writtenTiles(written, tileCount);
    size_t resources = 0, huts = 0, rivers = 0;
    for (const WrittenTile& t : out) {
        resources += t.resource >= 0;
        huts += (t.overlays & 0x20) != 0;
        rivers += t.river != 0;
    }
    EXPECT_GT(resources, 40u);  // a tenth of the land, less of grassland
    EXPECT_GT(huts, 5u);        // one for every 52 land tiles
    EXPECT_EQ(rivers, 0u);
    for (const auto& [x, y] : starts) EXPECT_EQ(out[tileAt(x, y)].resource, -1) << x << ", " << y;

    testing_support::resetProgramState();
    std::vector<FeatureTile> tiles = grassWithHills();
    std::vector<size_t> painted;
    for (size_t i = 0; i < tileCount; i += 3) {
        if (tiles[i].code != 0x22) continue;
        tiles[i].resource = wheat;
        painted.push_back(i);
    }
    readScenarioBytes(scenarioWithFeatures(side, side, tiles, {}, 0, 0));
    written = generate();
    ASSERT_FALSE(written.empty());
    out = writtenTiles(written, tileCount);
    for (size_t i = 0; i < tileCount; ++i) EXPECT_EQ(out[i].resource, tiles[i].resource) << i;
    const auto placed = writtenStarts(written, tileCount);
    EXPECT_EQ(placed.size(), 4u);  // a Tiny world's
    for (const auto& [x, y] : placed) EXPECT_EQ(out[tileAt(x, y)].resource, -1) << x << ", " << y;
}

// A scenario with rules of its own numbers its resources in its own list: they are not kept,
// and resources are placed by the default rules; its start locations are kept.
TEST_F(LoadedMapWritingTest, AScenarioOfItsOwnRulesGetsResourcesPlaced) {
    std::vector<FeatureTile> tiles = grassWithHills();
    size_t ownResources = 0;
    for (size_t i = 0; i < tileCount; i += 4) {
        if (tiles[i].code != 0x22) continue;
        tiles[i].resource = cattle;  // some resource of its own list
        ++ownResources;
    }
    const std::vector<std::pair<int32_t, int32_t>> starts = {{4, 4}, {36, 10}, {30, 30}, {20, 36}};  // in tile order
    readScenarioBytes(scenarioWithFeatures(side, side, tiles, starts, 0, 0, 21));
    const Bytes written = generate();
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(writtenStarts(written, tileCount), starts);
    const std::vector<WrittenTile> out = writtenTiles(written, tileCount);
    size_t cattleKept = 0, resources = 0;
    for (size_t i = 0; i < tileCount; ++i) {
        cattleKept += tiles[i].resource == cattle && out[i].resource == cattle;
        resources += out[i].resource >= 0;
    }
    ASSERT_GT(ownResources, 150u);
    EXPECT_LT(cattleKept, ownResources / 10);
    EXPECT_GT(resources, 40u);
}

// The editor's own map: every resource, start location, hut and river byte comes back.
TEST_F(LoadedMapWritingTest, TheReferenceMapsFeaturesComeBackIdentical) {
    const fs::path path = fs::path(TILEWERK_SAMPLES_DIR) / "custom-map-with-units.biq";
    if (!fs::exists(path)) GTEST_SKIP() << path << " is absent: the shared samples are not beside this clone";
    const Bytes file = testing_support::readBytes(path.string());
    readScenarioBytes(file);
    const Bytes written = generate();
    ASSERT_FALSE(written.empty());
    const std::vector<WrittenTile> before = writtenTiles(file, 5000), after = writtenTiles(written, 5000);
    size_t resources = 0, starts = 0, rivers = 0, huts = 0;
    for (size_t i = 0; i < 5000; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(after[i].resource, before[i].resource);
        ASSERT_EQ(after[i].river, before[i].river);
        ASSERT_EQ(after[i].overlays & 0xA0, before[i].overlays & 0xA0);
        ASSERT_EQ(after[i].bonuses & 0x08, before[i].bonuses & 0x08);
        resources += after[i].resource >= 0;
        starts += (after[i].bonuses & 0x08) != 0;
        rivers += after[i].river != 0;
        huts += (after[i].overlays & 0x20) != 0;
    }
    EXPECT_EQ(resources, 188u);
    EXPECT_EQ(starts, 8u);
    EXPECT_EQ(rivers, 267u);
    EXPECT_EQ(huts, 25u);
    for (size_t k = 0; k < 26; ++k)
        EXPECT_EQ(testing_support::int32At(written, 816 + 4 * k), testing_support::int32At(file, 816 + 4 * k)) << k;
}

}  // namespace
