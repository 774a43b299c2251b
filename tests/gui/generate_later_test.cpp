// "Generate Map (later editions)": nothing before a map; afterwards "Tilewerk Output.biq" in
// the working directory of that moment, byte for byte the file the core's writer makes of
// the same map in this process with the default options (the playable map that "tilewerk
// convert MAP -o X.biq" writes), silently.
// After "Load BIC File" or "Load Save File" the file's own terrain and world: read at the
// writer's layout (docs/formats.md, "Last-edition file as written": WCHR world size at 796; WMAP distance between civilisations
// at 928, their number at 932, flags at 1080; tile record i at 1092 + 49 i, its terrain at
// +38), with the default WSIZ table's distances and numbers; a last-edition scenario's
// features as it holds them.
#include <filesystem>
#include <fstream>
#include "biq/real_map_records.h"
#include "gamefiles/game_file_builder.h"
#include "gamefiles/later_edition_builder.h"
#include "gamefiles/scenario_with_features.h"
#include "map/surface.h"
#include "map/terrain_palette.h"
#include "resource.h"
#include "biq/last_scenario_build.h"
#include "window_test_support.h"

using namespace gui_testing;
namespace fs = std::filesystem;

namespace {

constexpr WORD generateLaterCommand = IDM_GENERATE_LATER_MAP;
constexpr WORD loadBicCommand = 32773;
constexpr const char* outputName = "Tilewerk Output.biq";

int32_t int32At(const std::vector<uint8_t>& b, size_t at) {
    return int32_t(uint32_t(b.at(at)) | uint32_t(b.at(at + 1)) << 8 | uint32_t(b.at(at + 2)) << 16 |
                   uint32_t(b.at(at + 3)) << 24);
}

void writeBytesTo(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path().filename());
    return files;
}

// What the writer makes of a surface, called natively: with the default options unless given.
std::vector<uint8_t> expectedFile(const Surface& map, const LastEditionOptions& options = {}) {
    return buildLastScenario(map, options).bytes;
}

constexpr int32_t distanceOf[5] = {11, 11, 12, 18, 24};
constexpr int32_t civsOf[5] = {4, 6, 8, 12, 16};

void expectWorld(const std::vector<uint8_t>& file, int32_t worldSize, uint32_t flags) {
    ASSERT_GT(file.size(), 1084u);
    EXPECT_EQ(int32At(file, 796), worldSize);
    EXPECT_EQ(int32At(file, 928), distanceOf[worldSize]);
    EXPECT_EQ(int32At(file, 932), civsOf[worldSize]);
    EXPECT_EQ(uint32_t(int32At(file, 1080)), flags);
}

std::vector<uint8_t> writtenCodes(const std::vector<uint8_t>& file, size_t tiles) {
    std::vector<uint8_t> codes;
    for (size_t i = 0; i < tiles && 1092 + 49 * i + 49 <= file.size(); ++i) codes.push_back(file[1092 + 49 * i + 38]);
    return codes;
}

// A last-edition scenario of its tile codes, with WCHR's world size and WMAP's flags, and no
// features: no resource, river, hut or start location, as a map-only file has none.
std::vector<uint8_t> lastEditionScenario(int32_t width, int32_t height, const std::vector<uint8_t>& codes,
                                         int32_t worldSize, uint32_t flags) {
    return game_files::scenarioWithFeatures(width, height, game_files::bareTiles(codes), {}, worldSize, flags);
}

class GenerateLaterTest : public WindowTest {};

TEST_F(GenerateLaterTest, BeforeAnyMapNothingIsWrittenOrShown) {
    start();
    EXPECT_EQ(command(generateLaterCommand), 0);
    EXPECT_EQ(filesIn(folder()), std::vector<fs::path>{"Tilewerk Palette.bmp"});
    EXPECT_TRUE(boxes().empty());
}

TEST_F(GenerateLaterTest, ABitmapIsWrittenAsTheWriterWritesItIntoTheCurrentFolder) {
    start();
    // Bands of grassland, hills, marsh, volcano, desert and coast, and ocean around them.
    const ColourRef grassland = 0x298E84, hills = 0x2163AB, marsh = 0x809070, volcano = 0x2060FF, desert = 0x41DFE7,
                    coast = 0x9C9E18, ocean = 0x524100;
    const ColourRef bands[] = {grassland, hills, marsh, volcano, grassland, desert, grassland};
    Image map{100, 100, std::vector<uint32_t>(100 * 100, ocean)};
    for (int y = 20; y < 80; ++y)
        for (int x = 20; x < 80; ++x) {
            const bool edge = x < 24 || x >= 76 || y < 24 || y >= 76;
            map.pixels[size_t(y) * 100 + size_t(x)] = edge ? coast : bands[size_t(x - 24) * 7 / 52];
        }
    loadBitmap("bands.bmp", map);
    fs::create_directory(folder() / "later");
    fs::current_path(folder() / "later");
    std::ofstream(outputName) << "an older file of another length";
    EXPECT_EQ(command(generateLaterCommand), 0);
    EXPECT_TRUE(boxes().empty());

    const std::vector<uint8_t> written = fileBytes(folder() / "later" / outputName);
    const std::vector<uint8_t> expected = expectedFile(Surface{map.width, map.height, map.pixels});
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(written == expected) << written.size() << " bytes written, " << expected.size() << " expected";
    // The editor's layout: "BICX" 12.8; 8,725 + 49 n + 12 C + 20 S bytes for n = 5,000 tiles,
    // C bodies and S start locations; the CONT count at 246,092 + 4, SLOC after the bodies.
    ASSERT_GE(written.size(), 246100u);
    EXPECT_EQ(std::string(written.begin(), written.begin() + 8), "BICXVER#");
    EXPECT_EQ(int32At(written, 24), 12);
    EXPECT_EQ(int32At(written, 28), 8);
    EXPECT_EQ(std::string(written.begin() + 246092, written.begin() + 246096), "CONT");
    const uint32_t bodies = uint32_t(int32At(written, 246096)), sloc = 246100 + 12 * bodies;
    ASSERT_GE(written.size(), sloc + 8u);
    EXPECT_EQ(std::string(written.begin() + sloc, written.begin() + sloc + 4), "SLOC");
    const uint32_t starts = uint32_t(int32At(written, sloc + 4));
    EXPECT_GE(starts, 1u) << "the default options place start locations";
    size_t riverTiles = 0;
    for (size_t i = 0; i < 5000; ++i) riverTiles += written[1092 + 49 * i + 4] != 0;
    EXPECT_GT(riverTiles, 0u) << "and rivers, from the hills and the volcano";
    EXPECT_EQ(written.size(), 8725u + 49u * 5000u + 12u * bodies + 20u * starts);
    EXPECT_FALSE(fs::exists(folder() / outputName));
    EXPECT_EQ(filesIn(folder() / "later"), std::vector<fs::path>{outputName});  // no temporary left
}

// A game file's map of a size the first-edition writer cannot take (60 x 40) is written, as
// the view shows it.
TEST_F(GenerateLaterTest, AGameFilesMapOfAnyAllowedSizeIsWritten) {
    std::vector<uint8_t> codes;
    for (int i = 0; i < 60 * 40 / 2; ++i) {
        const int column = i % 30;  // ocean at both sides, coast next to it, grassland between
        codes.push_back(column < 3 || column > 26 ? 0xDD : column < 5 || column > 24 ? 0xBB : 0x22);
    }
    writeBytesTo(folder() / "small.biq", lastEditionScenario(60, 40, codes, 0, 0));  // no wrap, no polar ice
    start();
    chooseNext("small.biq");
    command(loadBicCommand);
    command(generateLaterCommand);
    EXPECT_TRUE(boxes().empty());
    const std::vector<uint8_t> written = fileBytes(folder() / outputName);
    ASSERT_FALSE(written.empty());
    // Ocean, coast and grassland show in their own colours: the view's map is the file's.
    LastEditionOptions options;
    options.worldSize = 0;
    options.xWrap = false;
    options.polarIce = false;
    options.features.rivers = FeatureSource::none;  // none added to a game file's map
    EXPECT_TRUE(written == expectedFile(terrainSurface, options));
    expectWorld(written, 0, 0);
    // WMAP at 800 with 26 resource entries: height at +124, width at +144.
    EXPECT_EQ(int32At(written, 800 + 124), 40);
    EXPECT_EQ(int32At(written, 800 + 144), 60);
}

// Outside the limits the writer refuses and the item stays silent: a 60 x 10 game file.
TEST_F(GenerateLaterTest, AMapOutsideTheLimitsWritesNothing) {
    using namespace game_files;
    GameFileBuilder b;
    b.raw(scenarioHeader("BICX", 12, 8)).raw(laterWchr(0)).raw(laterWmap(60, 10, 26));
    b.raw(laterTileSection(300, std::vector<TileRecord>(300, record45(0x22))));
    writeBytesTo(folder() / "flat.biq", b.bytes());
    start();
    chooseNext("flat.biq");
    command(loadBicCommand);
    command(generateLaterCommand);
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(fs::exists(folder() / outputName));
}

// A 32 x 16 scenario, 16 tiles a row: ocean in column 0, coast in column 1, land to the right
// edge, so that only a wrap would put land beside the ocean; marsh, volcano, and a flood
// plain over grassland, a code no game file holds. Written as the file holds it (the flood
// plain over the desert base the game gives it), with world size 1, no wrap, no polar ice.
TEST_F(GenerateLaterTest, ALoadedScenarioIsWrittenWithItsOwnTerrainAndWorld) {
    std::vector<uint8_t> codes, expected;
    for (int32_t i = 0; i < 256; ++i) {
        const int32_t column = i % 16, row = i / 16;
        uint8_t code = column == 0 ? 0xDD : column == 1 ? 0xBB : 0x22;
        uint8_t game = code;
        if (column == 5) code = game = 0x92;
        if (column == 8 && row % 2 == 0) code = game = 0xA2;
        if (column == 11 && row == 4) code = 0x42, game = 0x40;
        codes.push_back(code);
        expected.push_back(game);
    }
    writeBytesTo(folder() / "world.biq", lastEditionScenario(32, 16, codes, 1, 0));
    start();
    loadThrough(loadBicCommand, "world.biq");
    command(generateLaterCommand);
    EXPECT_TRUE(boxes().empty());
    const std::vector<uint8_t> written = fileBytes(folder() / outputName);
    expectWorld(written, 1, 0);
    EXPECT_EQ(writtenCodes(written, 256), expected);
    // Its volcano lies far enough from the water for a river, but a loaded file's map gets
    // none added.
    for (size_t i = 0; i < 256; ++i) EXPECT_EQ(written[1092 + 49 * i + 4], 0) << i;
}

// A bitmap loaded after the scenario is written as painted, with the default options.
TEST_F(GenerateLaterTest, ABitmapAfterAScenarioTakesTheDefaultsAgain) {
    writeBytesTo(folder() / "world.biq", lastEditionScenario(32, 16, std::vector<uint8_t>(256, 0x92), 4, 0));
    start();
    loadThrough(loadBicCommand, "world.biq");
    const Image map{60, 60, std::vector<uint32_t>(3600, builtInPalette()[2])};
    loadBitmap("grass.bmp", map);
    command(generateLaterCommand);
    const std::vector<uint8_t> written = fileBytes(folder() / outputName);
    EXPECT_TRUE(written == expectedFile(Surface{60, 60, map.pixels}));
    expectWorld(written, 0, 5);  // Tiny, the size nearest 60 x 60; wrap and polar ice
    EXPECT_EQ(writtenCodes(written, 1800), std::vector<uint8_t>(1800, 0x22));
}

// A last-edition save: world size 3 in the "WRLD" of length 52 after its world block, whose
// flags are 4 (polar ice, no wrap).
TEST_F(GenerateLaterTest, ALoadedSaveIsWrittenWithItsWorld) {
    using namespace game_files;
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
    writeBytesTo(folder() / "game.sav", save.bytes());
    start();
    loadThrough(IDM_LOAD_SAVE, "game.sav");
    command(generateLaterCommand);
    const std::vector<uint8_t> written = fileBytes(folder() / outputName);
    expectWorld(written, 3, 4);
    EXPECT_EQ(writtenCodes(written, 128), expected);
}

// A tile's features in a written file: river byte +4, resource +6, overlays +33, bonuses +43
// of record i at 1092 + 49 i.
struct Features {
    uint8_t river;
    int32_t resource;
    uint32_t overlays;
    uint32_t bonuses;
    bool operator==(const Features& o) const {
        return river == o.river && resource == o.resource && overlays == o.overlays && bonuses == o.bonuses;
    }
};
Features featuresAt(const std::vector<uint8_t>& file, size_t i) {
    const size_t at = 1092 + 49 * i;
    return {file.at(at + 4), int32At(file, at + 6), uint32_t(int32At(file, at + 33)), uint32_t(int32At(file, at + 43))};
}

// A last-edition scenario with some of every feature: written with each as the file holds it
// and nothing added (32 x 32 grassland, no wrap, world size 0, nothing to repair).
TEST_F(GenerateLaterTest, ALoadedScenarioKeepsItsFeatures) {
    using namespace game_files;
    std::vector<FeatureTile> tiles(512, FeatureTile{0x22});
    tiles[3].resource = 19;           // Cattle at (6, 0)
    tiles[100].overlays = 0x20;       // a goody hut at (8, 6)
    tiles[200].overlays = 0x80;       // a barbarian camp at (16, 12)
    tiles[16 * 10 + 5].river = 0x02;  // NE of (10, 10), SW of (11, 9)
    tiles[16 * 9 + 5].river = 0x20;
    writeBytesTo(folder() / "kept.biq", scenarioWithFeatures(32, 32, tiles, {{4, 4}, {24, 24}}, 0, 0));
    tiles[16 * 4 + 2].bonuses = tiles[16 * 24 + 12].bonuses = 0x08;  // the start bits the file holds
    start();
    loadThrough(loadBicCommand, "kept.biq");
    command(generateLaterCommand);
    EXPECT_TRUE(boxes().empty());
    const std::vector<uint8_t> written = fileBytes(folder() / outputName);
    ASSERT_GT(written.size(), 1092u + 49u * 512u);
    for (size_t i = 0; i < 512; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(featuresAt(written, i) == (Features{tiles[i].river, tiles[i].resource, tiles[i].overlays, tiles[i].bonuses}));
    }
    // SLOC after CONT: the two start locations, in tile order.
    const size_t cont = 1092 + 49 * 512;
    const size_t sloc = cont + 8 + 12 * size_t(int32At(written, cont + 4));
    ASSERT_EQ(std::string(written.begin() + std::ptrdiff_t(sloc), written.begin() + std::ptrdiff_t(sloc) + 4), "SLOC");
    EXPECT_EQ(int32At(written, sloc + 4), 2);
    EXPECT_EQ(int32At(written, sloc + 8 + 12), 4);
    EXPECT_EQ(int32At(written, sloc + 8 + 16), 4);
    EXPECT_EQ(int32At(written, sloc + 28 + 12), 24);
    EXPECT_EQ(int32At(written, sloc + 28 + 16), 24);
}

// The editor's own map: its 188 resources, 8 start locations, 267 river tiles and 25 huts
// come back tile for tile.
TEST_F(GenerateLaterTest, TheReferenceMapKeepsItsFeatures) {
    const fs::path sample = fs::path(hostPath(TILEWERK_SAMPLES_DIR)) / "custom-map-with-units.biq";
    if (!fs::exists(sample)) GTEST_SKIP() << "no samples at " << TILEWERK_SAMPLES_DIR;
    fs::copy_file(sample, folder() / "reference.biq");
    const std::vector<uint8_t> original = fileBytes(sample);
    start();
    loadThrough(loadBicCommand, "reference.biq");
    command(generateLaterCommand);
    const std::vector<uint8_t> written = fileBytes(folder() / outputName);
    ASSERT_GT(written.size(), 1092u + 49u * 5000u);
    size_t resources = 0, starts = 0, rivers = 0, huts = 0;
    for (size_t i = 0; i < 5000; ++i) {
        SCOPED_TRACE(i);
        const Features before = featuresAt(original, i), after = featuresAt(written, i);
        ASSERT_EQ(after.resource, before.resource);
        ASSERT_EQ(after.river, before.river);
        ASSERT_EQ(after.overlays & 0xA0, before.overlays & 0xA0);
        ASSERT_EQ(after.bonuses & 0x08, before.bonuses & 0x08);
        resources += after.resource >= 0;
        starts += (after.bonuses & 0x08) != 0;
        rivers += after.river != 0;
        huts += (after.overlays & 0x20) != 0;
    }
    EXPECT_EQ(resources, 188u);
    EXPECT_EQ(starts, 8u);
    EXPECT_EQ(rivers, 267u);
    EXPECT_EQ(huts, 25u);
}

// The compressed Mesoamerica scenario: every tile's terrain byte as the file has it (marsh and
// volcano included), world size 2, no wrap, no polar ice.
TEST_F(GenerateLaterTest, TheRealScenarioIsWrittenAsItIs) {
    const fs::path sample = fs::path(hostPath(TILEWERK_SAMPLES_DIR)) / "last-edition-mesoamerica.biq";
    if (!fs::exists(sample)) GTEST_SKIP() << "no samples at " << TILEWERK_SAMPLES_DIR;
    fs::copy_file(sample, folder() / "meso.biq");
    const std::optional<real_maps::RealMap> original = real_maps::readRealMap(fileBytes(sample));
    ASSERT_TRUE(original);
    start();
    loadThrough(loadBicCommand, "meso.biq");
    command(generateLaterCommand);
    const std::vector<uint8_t> written = fileBytes(folder() / outputName);
    expectWorld(written, 2, 0);
    EXPECT_EQ(writtenCodes(written, 3600), original->codes);
}

}  // namespace
