// The last-edition scenario reader: the features read out of tile records and start locations,
// the reason given for each file without a map,
// synthetic files with the fields at the layout's offsets (river +4, resource +6, overlays
// +33, bonuses +43 from a 45-byte record's length field; "SLOC" records of 16 bytes: owner
// type, owner, x, y), heads that must not be believed, and the two real files whose counts
// formats measured.
#include <gtest/gtest.h>
#include <filesystem>
#include "gamefiles/last_edition_scenario.h"
#include "later_edition_builder.h"
#include "scenario_file_reading.h"
#include "test_support.h"

namespace {

using namespace game_files;

struct TileFields {
    uint8_t river = 0;
    int32_t resource = -1;
    uint32_t overlays = 0;
    uint32_t bonuses = 0;
};

Bytes tileSection(int32_t count, const std::vector<TileFields>& tiles, uint32_t length = 45) {
    Bytes b(8, unusedByte);
    putText(b, 0, "TILE");
    putInt32(b, 4, count);
    for (const TileFields& t : tiles) {
        Bytes record(4 + size_t(length), unusedByte);
        putInt32(record, 0, length);
        record[4] = t.river;
        putInt32(record, 6, t.resource);
        putInt32(record, 33, t.overlays);
        if (record.size() >= 47) putInt32(record, 43, t.bonuses);
        b.insert(b.end(), record.begin(), record.end());
    }
    return b;
}

struct Sloc {
    int32_t x, y;
    uint32_t length = 16;
};
Bytes slocSection(const std::vector<Sloc>& starts) {
    GameFileBuilder b;
    b.text("SLOC").int32(int64_t(starts.size()));
    for (const Sloc& s : starts) {
        b.int32(s.length).int32(0).int32(0).int32(s.x).int32(s.y);
        if (s.length > 16) b.fill(s.length - 16, 0);  // a longer record's further bytes
    }
    return b.bytes();
}

// A 16 x 2 map (16 tiles) with flags at the world block's +160 and R resource types.
Bytes scenario(const std::vector<TileFields>& tiles, const std::vector<Sloc>& starts, int32_t resources = 26,
               const std::string& tag = "BICX", int32_t major = 12) {
    Bytes wmap = laterWmap(16, 2, resources);
    putInt32(wmap, 16 + 4 * size_t(resources) + 160, 5);
    GameFileBuilder b;
    b.raw(scenarioHeader(tag, major, 8)).raw(laterWchr(1)).raw(wmap).raw(tileSection(16, tiles));
    b.text("CONT").int32(0).raw(slocSection(starts)).text("CITY").int32(0);
    return b.bytes();
}

std::vector<TileFields> sixteenTiles() {
    std::vector<TileFields> tiles(16);
    tiles[1] = {0x0A, 3, 0x20, 0x01};
    tiles[9] = {0x80, 25, 0x80, 0x08};  // (3, 1), with the start bit
    tiles[15] = {0, -1, 0x21, 0};
    return tiles;
}

TEST(LastEditionScenario, EveryTilesFieldsAndTheStartsOfBothKinds) {
    // SLOC: (4, 0) is tile 2; (3, 1) tile 9 again; (5, 0) is a point, not a tile; (16, 0) off the map.
    const Bytes file = scenario(sixteenTiles(), {{4, 0}, {3, 1}, {5, 0}, {16, 0}});
    const std::optional<LastEditionScenario> f = readScenarioFile(file).scenario;
    ASSERT_TRUE(f);
    EXPECT_EQ(f->width, 16);
    EXPECT_EQ(f->height, 2);
    EXPECT_EQ(f->flags, 5u);
    EXPECT_EQ(f->resourceTypes, 26);
    ASSERT_EQ(f->resources.size(), 16u);
    EXPECT_EQ(f->resources[1], 3);
    EXPECT_EQ(f->resources[9], 25);
    EXPECT_EQ(f->resources[0], -1);
    EXPECT_EQ(f->rivers[1], 0x0A);
    EXPECT_EQ(f->rivers[9], 0x80);
    EXPECT_EQ(f->overlays[1], 0x20u);
    EXPECT_EQ(f->overlays[9], 0x80u);
    EXPECT_EQ(f->overlays[15], 0x21u);
    EXPECT_EQ(f->bonuses[1], 0x01u);
    EXPECT_EQ(f->startTiles, (std::vector<size_t>{2, 9}));
}

TEST(LastEditionScenario, HeadsThatDoNotHoldAreNotBelieved) {
    const std::vector<TileFields> tiles = sixteenTiles();
    {  // A SLOC with a record shorter than 16 is passed over; the start bit on tile 9 is no
       // start of its own.
        const Bytes file = scenario(tiles, {{4, 0}, {6, 0, 12}});
        const std::optional<LastEditionScenario> f = readScenarioFile(file).scenario;
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->startTiles.empty());
    }
    {  // Rules of its own: 21 resource types, the block moved along with them.
        const Bytes file = scenario(tiles, {}, 21);
        const std::optional<LastEditionScenario> f = readScenarioFile(file).scenario;
        ASSERT_TRUE(f);
        EXPECT_EQ(f->resourceTypes, 21);
        EXPECT_EQ(f->width, 16);
        EXPECT_EQ(f->resources[9], 25);
    }
    const struct {
        const char* name;
        Bytes file;
    } refused[] = {
        {"the first edition", scenario(tiles, {}, 26, "BIC ", 3)},
        {"the second edition", scenario(tiles, {}, 26, "BICX", 11)},
        {"fewer tiles than the map", GameFileBuilder().raw(scenarioHeader("BICX", 12, 8)).raw(laterWmap(16, 2, 26))
                                         .raw(tileSection(15, std::vector<TileFields>(15))).bytes()},
        {"records of another length", GameFileBuilder().raw(scenarioHeader("BICX", 12, 8)).raw(laterWmap(16, 2, 26))
                                          .raw(tileSection(16, std::vector<TileFields>(16), 29)).bytes()},
        // CONT, SLOC and CITY of 8 bytes each, and two of the records.
        {"a file cut inside its tiles", GameFileBuilder().raw(scenario(tiles, {})).cut(3 * 8 + 2 * 49).bytes()},
        {"no world map before the tiles", GameFileBuilder().raw(scenarioHeader("BICX", 12, 8))
                                              .raw(tileSection(16, std::vector<TileFields>(16))).raw(laterWmap(16, 2, 26)).bytes()},
        {"nothing at all", Bytes{}},
    };
    for (const auto& r : refused) EXPECT_FALSE(readScenarioFile(r.file).scenario) << r.name;
}

// A SLOC record on a vertex (x + y odd) names no tile: the position halved would fall on the
// tile beside it, west of the vertex on an even row, east of it on an odd one. Here those
// neighbours hold no start of their own, so a vertex read as a tile would show.
TEST(LastEditionScenario, AStartOnAVertexIsNoTilesStart) {
    std::vector<TileFields> tiles(16);
    const struct {
        const char* where;
        std::vector<Sloc> slocs;
        std::vector<size_t> startTiles;
    } cases[] = {
        {"a vertex on an even row, beside (4, 0)", {{5, 0}}, {}},
        {"a vertex on an odd row, beside (7, 1)", {{6, 1}}, {}},
        {"the vertex at the row's end, beside (14, 0)", {{15, 0}}, {}},
        {"vertices among tiles: (2, 0) is tile 1, (13, 1) tile 14", {{3, 0}, {2, 0}, {12, 1}, {13, 1}}, {1, 14}},
    };
    for (const auto& c : cases) {
        const Bytes file = scenario(tiles, c.slocs);
        const std::optional<LastEditionScenario> f = readScenarioFile(file).scenario;
        ASSERT_TRUE(f) << c.where;
        EXPECT_EQ(f->startTiles, c.startTiles) << c.where;
    }
}

std::optional<LastEditionScenario> readSample(const char* name) {
    const std::filesystem::path sample = std::filesystem::path(TILEWERK_SAMPLES_DIR) / name;
    if (!std::filesystem::exists(sample)) return std::nullopt;
    const std::vector<uint8_t> bytes = testing_support::readBytes(sample.string());
    return readScenarioFile(bytes).scenario;
}

struct Counts {
    size_t resources = 0, riverTiles = 0, huts = 0, camps = 0;
};
Counts countsOf(const LastEditionScenario& f) {
    Counts c;
    for (size_t i = 0; i < f.resources.size(); ++i) {
        c.resources += f.resources[i] >= 0;
        c.riverTiles += f.rivers[i] != 0;
        c.huts += (f.overlays[i] & 0x20) != 0;
        c.camps += (f.overlays[i] & 0x80) != 0;
    }
    return c;
}

TEST(LastEditionScenario, TheRealFilesHoldWhatWasMeasured) {
    const std::optional<LastEditionScenario> ref = readSample("custom-map-with-units.biq");
    if (!ref && !std::filesystem::exists(std::filesystem::path(TILEWERK_SAMPLES_DIR)))
        GTEST_SKIP() << "the shared samples are not beside this clone";
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->resourceTypes, 26);
    const Counts r = countsOf(*ref);
    EXPECT_EQ(r.resources, 188u);
    EXPECT_EQ(r.riverTiles, 267u);
    EXPECT_EQ(r.huts, 25u);
    EXPECT_EQ(r.camps, 0u);
    // Its SLOC records, (x, y) to y * 50 + x / 2, in tile order.
    EXPECT_EQ(ref->startTiles, (std::vector<size_t>{22 * 50 + 30, 25 * 50 + 14, 41 * 50 + 7, 43 * 50 + 34, 48 * 50 + 15,
                                                    58 * 50 + 8, 75 * 50 + 13, 78 * 50 + 39}));

    const std::optional<LastEditionScenario> meso = readSample("last-edition-mesoamerica.biq");  // compressed
    ASSERT_TRUE(meso);
    EXPECT_EQ(meso->width, 60);
    EXPECT_EQ(meso->height, 120);
    EXPECT_EQ(meso->resourceTypes, 21);
    const Counts m = countsOf(*meso);
    EXPECT_EQ(m.resources, 174u);
    EXPECT_EQ(m.riverTiles, 314u);
    EXPECT_EQ(m.huts, 11u);
    EXPECT_EQ(m.camps, 17u);
    EXPECT_EQ(meso->startTiles.size(), 6u);
}

}  // namespace

namespace {

// Each reason for no map, and its sentence, from files that each break one rule of the
// reading (the 16 x 2 map above: 16 tiles of 49 bytes).
TEST(LastEditionScenario, EachFileWithoutAMapSaysWhy) {
    const std::vector<TileFields> tiles = sixteenTiles();
    const Bytes whole = scenario(tiles, {});
    const Bytes noSize = [] {
        Bytes wmap = laterWmap(15, 2, 26);  // an odd width
        return GameFileBuilder().raw(scenarioHeader("BICX", 12, 8)).raw(wmap).raw(tileSection(16, std::vector<TileFields>(16))).bytes();
    }();
    const struct {
        const char* name;
        Bytes file;
        ScenarioReadError error;
        const char* sentence;
    } cases[] = {
        {"nothing at all", Bytes{}, ScenarioReadError::noHeader, "it has no scenario header of the last edition"},
        {"the first edition", scenario(tiles, {}, 26, "BIC ", 3), ScenarioReadError::otherEdition,
         "it is a scenario of the first edition"},
        {"the second edition", scenario(tiles, {}, 26, "BICX", 11), ScenarioReadError::otherEdition,
         "it is a scenario of the second edition"},
        {"a map size the game does not allow", noSize, ScenarioReadError::noWorldMap,
         "it has no \"WMAP\" section that gives a map size the game allows"},
        {"fewer tiles than the map", GameFileBuilder().raw(scenarioHeader("BICX", 12, 8)).raw(laterWmap(16, 2, 26))
                                         .raw(tileSection(15, std::vector<TileFields>(15))).bytes(),
         ScenarioReadError::noTiles, "its tile records are not the last edition's 45-byte records of the whole map"},
        {"records of another length", GameFileBuilder().raw(scenarioHeader("BICX", 12, 8)).raw(laterWmap(16, 2, 26))
                                          .raw(tileSection(16, std::vector<TileFields>(16), 29)).bytes(),
         ScenarioReadError::noTiles, "its tile records are not the last edition's 45-byte records of the whole map"},
        // CONT, SLOC and CITY of 8 bytes each, and two records and a byte of a third.
        {"cut inside the 14th record", GameFileBuilder().raw(whole).cut(3 * 8 + 2 * 49 + 48).bytes(),
         ScenarioReadError::tilesCutOff, "it ends early, inside its tile records, after 13 of the 16 tiles"},
        {"cut after the first record's length", GameFileBuilder().raw(whole).cut(3 * 8 + 15 * 49 + 45).bytes(),
         ScenarioReadError::tilesCutOff, "it ends early, inside its tile records, after 0 of the 16 tiles"},
    };
    for (const auto& c : cases) {
        const LastEditionScenarioRead read = readScenarioFile(c.file);
        EXPECT_EQ(read.error, c.error) << c.name;
        EXPECT_FALSE(read.scenario) << c.name;
        EXPECT_EQ(scenarioReadText(read), c.sentence) << c.name;
    }
    const LastEditionScenarioRead read = readScenarioFile(whole);
    EXPECT_EQ(read.error, ScenarioReadError::none);
    EXPECT_TRUE(read.scenario);
}

// The start locations are the SLOC records, each of 16 bytes or more; the start bit adds
// none; the flags are the world block's +160 even when the WMAP record runs on after it.
TEST(LastEditionScenario, TheRecordsAreTheStartsAndTheBlockHoldsTheFlags) {
    std::vector<TileFields> tiles(16);
    tiles[3].bonuses = 0x08;  // a start bit with no record
    {
        const Bytes file = scenario(tiles, {{2, 0, 17}, {6, 0, 24}, {1, 1}});  // tiles 1, 3 and 8
        const std::optional<LastEditionScenario> f = readScenarioFile(file).scenario;
        ASSERT_TRUE(f);
        ASSERT_EQ(f->starts.size(), 3u);
        EXPECT_EQ(f->starts[1].x, 6);
        EXPECT_EQ(f->starts[2].y, 1);
        EXPECT_EQ(f->startTiles, (std::vector<size_t>{1, 3, 8}));
    }
    {
        const Bytes file = scenario(tiles, {});
        const std::optional<LastEditionScenario> f = readScenarioFile(file).scenario;
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->startTiles.empty());
        EXPECT_EQ(f->startsInFile, 0u);
    }
    {  // Four bytes more in the record after the block: the flags stay the block's 5.
        Bytes longer = scenario(tiles, {});
        const size_t wmapAt = 728 + 64;
        const size_t blockEnd = wmapAt + 16 + 4 * 26 + 164;
        longer.insert(longer.begin() + std::ptrdiff_t(blockEnd), 4, 0);
        putInt32(longer, wmapAt + 8, 4 + 4 * 26 + 164 + 4);
        const std::optional<LastEditionScenario> f = readScenarioFile(longer).scenario;
        ASSERT_TRUE(f);
        EXPECT_EQ(f->flags, 5u);
        EXPECT_EQ(f->world.flags, 5u);
        EXPECT_EQ(f->world.worldSize, 1);
        EXPECT_EQ(f->world.continents, 0);
    }
}

}  // namespace
