// The export of a game file's terrain back to a bitmap: each tile's colour against the tile
// codes read straight from the file's records at the offsets docs/formats.md gives, and the rules
// of which slot a code takes. Real files skip where the shared samples are absent.
#include <gtest/gtest.h>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include "gamefiles/implode_decoder.h"
#include "gamefiles/terrain_export.h"
#include "gamefiles/tile_code_reading.h"
#include "later_edition_builder.h"
#include "map/last_terrain_slots.h"
#include "map/terrain_palette.h"
#include "test_support.h"

using namespace game_files;
namespace fs = std::filesystem;

namespace {

const TerrainPalette& palette() { return builtInPalette(); }
const LastTerrainColours lastSlots = builtInLastTerrainColours();
constexpr ColourRef marshColour = 0x809070, volcanoColour = 0x2060FF;  // the built-in ones

// The slot of each terrain as the palette's table lists it (slots 7-9 are forest over
// plains, grassland, tundra; 11 sea, 12 coast, 13 ocean). -2 marsh, -3 volcano.
constexpr int marshSlot = -2, volcanoSlot = -3, forestByBase = -4, noTerrain = -1;
// By the high nibble, docs/formats.md, "Terrain numbering".
constexpr int firstEditionSlotOf[16] = {0, 1, 2, 3, 4, 5, 6, forestByBase, 10, 12, 11, 13, -1, -1, -1, -1};
constexpr int lastEditionSlotOf[16] = {0, 1, 2, 3, 4, 5, 6, forestByBase, 10, marshSlot, volcanoSlot, 12, 11, 13, -1, -1};

std::optional<ColourRef> expectedColour(uint8_t code, bool lastEdition) {
    // Two lookups rather than one of a chosen array: g++ 12 with UBSan reads a wrong value
    // from `(c ? a : b)[i]` with constexpr arrays.
    int slot = lastEdition ? lastEditionSlotOf[code >> 4] : firstEditionSlotOf[code >> 4];
    if (slot == forestByBase) {
        const int base = code & 0x0F;  // plains 1, grassland 2, tundra 3 in both numberings
        slot = base == 1 ? 7 : base == 3 ? 9 : 8;
    }
    if (slot == noTerrain) return std::nullopt;
    if (slot == marshSlot) return marshColour;
    if (slot == volcanoSlot) return volcanoColour;
    return palette()[size_t(slot)];
}

TEST(ExportColour, EachCodeTakesTheSlotOfTheTerrainTheGameTreatsItAs) {
    const struct {
        uint8_t code;
        TerrainNumbering numbering;
        std::optional<ColourRef> colour;
    } cases[] = {
        // First edition: the slot table's codes come back to their slots (0xAA sea is 11,
        // 0x99 coast 12), and any base under an overlay keeps the overlay's slot.
        {0x00, TerrainNumbering::firstEdition, 0x41DFE7},
        {0x33, TerrainNumbering::firstEdition, 0xE7E7D6},
        {0x40, TerrainNumbering::firstEdition, 0xB5EFEF},
        {0x50, TerrainNumbering::firstEdition, 0x2163AB},  // hills over desert: hills
        {0x71, TerrainNumbering::firstEdition, 0x1F8350},
        {0x72, TerrainNumbering::firstEdition, 0x29795A},
        {0x73, TerrainNumbering::firstEdition, 0x96FA96},
        {0x70, TerrainNumbering::firstEdition, 0x29795A},  // forest over desert: over grassland
        {0x99, TerrainNumbering::firstEdition, 0x9C9E18},
        {0xAA, TerrainNumbering::firstEdition, 0x847910},
        {0xBB, TerrainNumbering::firstEdition, 0x524100},
        {0xCC, TerrainNumbering::firstEdition, std::nullopt},
        {0xF0, TerrainNumbering::firstEdition, std::nullopt},
        // Last edition: marsh and volcano their own colours, coast/sea/ocean 11/12/13.
        {0x92, TerrainNumbering::lastEdition, marshColour},
        {0xA2, TerrainNumbering::lastEdition, volcanoColour},
        {0xBB, TerrainNumbering::lastEdition, 0x9C9E18},
        {0xCC, TerrainNumbering::lastEdition, 0x847910},
        {0xDD, TerrainNumbering::lastEdition, 0x524100},
        {0x2D, TerrainNumbering::lastEdition, 0x298E84},  // grassland whatever the base
        {0x7B, TerrainNumbering::lastEdition, 0x29795A},  // forest over coast: over grassland
        {0x73, TerrainNumbering::lastEdition, 0x96FA96},
        {0xE2, TerrainNumbering::lastEdition, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << int(c.code) << (c.numbering == TerrainNumbering::lastEdition ? " last" : " first"));
        EXPECT_EQ(exportColour({c.code, c.numbering}, palette(), lastSlots), c.colour);
    }
}

// A 4 x 2 later scenario whose second "TILE" section is the one the reader leaves, with a
// code of no terrain, a marsh tile and a record cut off by the end of the file.
TEST(ExportTerrain, TakesTheLastTileSectionAndCountsCodesOfNoTerrainAndMissingTiles) {
    GameFileBuilder b;
    b.raw(scenarioHeader("BICX", 12, 8)).raw(laterWchr(0)).raw(laterWmap(4, 2, 26));
    b.raw(laterTileSection(4, {record45(0xDD), record45(0xDD), record45(0xDD), record45(0xDD)}));
    b.raw(laterTileSection(4, {record45(0x92), record45(0xE2), record45(0x11)}));
    const TileCodeGrid grid = readTileCodes(b.bytes().data(), b.size(), FileKind::scenario);
    ASSERT_EQ(grid.tileCount(), 3u);
    const std::optional<ExportedTerrain> out = exportTerrain(grid, palette(), lastSlots);
    ASSERT_TRUE(out);
    ASSERT_EQ(out->image.width, 4);
    ASSERT_EQ(out->image.height, 2);
    const ColourRef ocean = 0x524100, plains = 0x4AA6CE;
    EXPECT_EQ(out->image.pixels, (std::vector<ColourRef>{marshColour, marshColour, ocean, ocean, plains, plains, ocean, ocean}));
    EXPECT_EQ(out->codesOfNoTerrain, (std::map<uint8_t, size_t>{{0xE2, 1}}));
    EXPECT_EQ(out->pixelsWithoutTile, 2u);
}

// A first-edition save: one "TILE" of length 28 per tile, first-edition codes.
TEST(ExportTerrain, AFirstEditionSaveKeepsItsTilesInTheirNumbering) {
    GameFileBuilder b;
    b.section("WRLD", 164, worldData(60)).section("TILE", 28, tileData(0x99)).section("TILE", 28, tileData(0x73));
    const TileCodeGrid grid = readTileCodes(b.bytes().data(), b.size(), FileKind::savedGame);
    ASSERT_EQ(grid.tileCount(), 2u);
    const std::optional<ExportedTerrain> out = exportTerrain(grid, palette(), lastSlots);
    ASSERT_TRUE(out);
    ASSERT_EQ(out->image.width, 60);
    const ColourRef coast = 0x9C9E18, forestOverTundra = 0x96FA96;
    EXPECT_EQ(std::vector<ColourRef>(out->image.pixels.begin(), out->image.pixels.begin() + 4),
              (std::vector<ColourRef>{coast, coast, forestOverTundra, forestOverTundra}));
    EXPECT_EQ(out->pixelsWithoutTile, 3600u - 4u);
}

TEST(ExportTerrain, AFileWithoutAMapGivesNoTile) {
    GameFileBuilder b;
    b.raw(scenarioHeader("BICX", 12, 8)).raw(laterWchr(2)).raw(laterWmap(100, 100, 26));
    EXPECT_EQ(readTileCodes(b.bytes().data(), b.size(), FileKind::scenario).tileCount(), 0u);
    const Bytes save = GameFileBuilder().raw(lastEditionSaveHead()).raw(lastWorld(60, 60)).bytes();
    EXPECT_EQ(readTileCodes(save.data(), save.size(), FileKind::savedGame).tileCount(), 0u);
    EXPECT_EQ(readTileCodes(nullptr, 0, FileKind::scenario).tileCount(), 0u);
}

// A bitmap is no game file: a save's bytes named so give no tile, where the same bytes named
// a saved game give their map.
TEST(ExportTerrain, BytesNamedABitmapAreReadAsNoGameFile) {
    GameFileBuilder b;
    b.section("WRLD", 164, worldData(60)).section("TILE", 28, tileData(0x99)).section("TILE", 28, tileData(0x73));
    ASSERT_EQ(readGameFileMap(b.bytes().data(), b.size(), FileKind::savedGame).codes.tileCount(), 2u);
    EXPECT_EQ(readGameFileMap(b.bytes().data(), b.size(), FileKind::bitmap).codes.tileCount(), 0u);
}

// The real files: where their tile records lie, found by searching the (decoded) bytes for
// the section head, as docs/formats.md describes each layout.
struct Sample {
    const char* name;
    bool savedGame;
    int32_t width, height;
    uint32_t recordLength;  // the length field of every tile record; 0 for a save's groups
    size_t codeAt;          // from the record's first byte (a save: from the group's first tag)
    bool lastEdition;
};

const Sample samples[] = {
    {"custom-map-with-units.biq", false, 100, 100, 45, 38, true},
    {"last-edition-mesoamerica.biq", false, 60, 120, 45, 38, true},
    {"second-edition-world.bix", false, 256, 256, 29, 15, false},
    {"ringworld-large-v2.bic", false, 140, 140, 22, 15, false},
    {"conquests-60x60.sav", true, 60, 60, 0, 57, true},
};

void PrintTo(const Sample& s, std::ostream* out) {
    *out << s.name;
}

uint32_t u32At(const Bytes& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
bool tagAt(const Bytes& b, size_t at, const char* tag) { return at + 4 <= b.size() && std::equal(tag, tag + 4, b.begin() + long(at)); }

// The codes of the tile records in file order.
std::vector<uint8_t> recordCodes(const Bytes& file, const Sample& s) {
    const size_t tiles = size_t(s.width) * size_t(s.height) / 2;
    std::vector<uint8_t> codes;
    for (size_t at = 0; at + 16 < file.size() && codes.empty(); ++at) {
        if (!tagAt(file, at, "TILE")) continue;
        if (s.savedGame) {
            // Four sections of lengths 36, 12, 4 and 128: 212 bytes a tile.
            if (u32At(file, at + 4) != 36 || !tagAt(file, at + 44, "TILE") || u32At(file, at + 48) != 12) continue;
            for (size_t i = 0; i < tiles && at + 212 * i + 212 <= file.size(); ++i) {
                const size_t group = at + 212 * i;
                if (!tagAt(file, group, "TILE") || u32At(file, group + 4) != 36) break;
                codes.push_back(file[group + s.codeAt]);
            }
        } else {
            if (u32At(file, at + 4) != tiles || u32At(file, at + 8) != s.recordLength) continue;
            const size_t stride = s.recordLength + 4;
            for (size_t i = 0; i < tiles && at + 8 + stride * (i + 1) <= file.size(); ++i)
                codes.push_back(file[at + 8 + stride * i + s.codeAt]);
        }
    }
    return codes;
}

class ExportOfSamples : public testing::TestWithParam<Sample> {};

TEST_P(ExportOfSamples, EveryPairOfPixelsHasTheColourOfItsRecordsTerrain) {
    const Sample& s = GetParam();
    const fs::path path = fs::path(TILEWERK_SAMPLES_DIR) / s.name;
    if (!fs::exists(path)) GTEST_SKIP() << path << " is absent: the shared samples are not beside this clone";
    const Bytes raw = testing_support::readBytes(path.string());
    const bool compressed = raw.size() > 2 && raw[0] == 0 && raw[1] == 6;
    Bytes file = raw;
    if (compressed) {
        const std::optional<bytes::ByteBuffer> decoded = explodeWhole(raw.data(), raw.size());
        file = decoded ? Bytes(decoded->begin(), decoded->end()) : Bytes{};
    }
    const std::vector<uint8_t> codes = recordCodes(file, s);
    ASSERT_EQ(codes.size(), size_t(s.width) * size_t(s.height) / 2);

    const TileCodeGrid grid = readTileCodes(raw.data(), raw.size(), s.savedGame ? FileKind::savedGame : FileKind::scenario);
    const std::optional<ExportedTerrain> out = exportTerrain(grid, palette(), lastSlots);
    ASSERT_TRUE(out);
    ASSERT_EQ(out->image.width, s.width);
    ASSERT_EQ(out->image.height, s.height);
    EXPECT_EQ(out->pixelsWithoutTile, 0u);
    EXPECT_TRUE(out->codesOfNoTerrain.empty());
    // Record i is the pair at x = 2 (i mod w/2), y = i div w/2, as the readers rebuild it.
    size_t wrong = 0, marsh = 0, volcano = 0;
    const size_t half = size_t(s.width) / 2;
    for (size_t i = 0; i < codes.size(); ++i) {
        const size_t x = 2 * (i % half), y = i / half;
        const std::optional<ColourRef> want = expectedColour(codes[i], s.lastEdition);
        const ColourRef* pair = &out->image.pixels[y * size_t(s.width) + x];
        wrong += !want || pair[0] != *want || pair[1] != *want;
        marsh += pair[0] == marshColour;
        volcano += pair[0] == volcanoColour;
    }
    EXPECT_EQ(wrong, 0u);
    if (std::string(s.name) == "custom-map-with-units.biq") {
        // Its 16 codes include marsh and volcano (docs/formats.md, "Sample files").
        EXPECT_GT(marsh, 0u);
        EXPECT_GT(volcano, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(RealFiles, ExportOfSamples, testing::ValuesIn(samples),
                         [](const testing::TestParamInfo<Sample>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
