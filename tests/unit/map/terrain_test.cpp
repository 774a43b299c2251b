// A file's terrain code as the game's own: the sixteen codes the game's files hold
// (docs/formats.md, "Terrain numbering": each plain terrain over itself, flood plain over desert, hills,
// mountains, jungle, marsh and volcano over grassland, forest over plains, grassland or
// tundra), whatever other code a file of another tool holds.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include "biq/last_terrain_codes.h"
#include "map/terrain.h"
#include "gamefiles/terrain_export.h"
#include "test_support.h"

namespace {

// docs/formats.md, "Terrain numbering": what each nibble names in either numbering, and the
// code the game's own files hold for that terrain (forest over grassland for forest; the
// files also hold forest over plains 0x71 and over tundra 0x73).
struct NibbleFact {
    const char* first;  // first and second editions
    const char* last;   // last edition
};
const NibbleFact nibbles[16] = {
    {"desert", "desert"}, {"plains", "plains"}, {"grassland", "grassland"}, {"tundra", "tundra"},
    {"flood plain", "flood plain"}, {"hills", "hills"}, {"mountains", "mountains"}, {"forest", "forest"},
    {"jungle", "jungle"}, {"coast", "marsh"}, {"sea", "volcano"}, {"ocean", "coast"},
    {nullptr, "sea"}, {nullptr, "ocean"}, {nullptr, nullptr}, {nullptr, nullptr},
};
const struct {
    const char* terrain;
    uint8_t gameCode;
} gameCodeOfName[] = {
    {"desert", 0x00}, {"plains", 0x11}, {"grassland", 0x22}, {"tundra", 0x33}, {"flood plain", 0x40},
    {"hills", 0x52}, {"mountains", 0x62}, {"forest", 0x72}, {"jungle", 0x82}, {"marsh", 0x92},
    {"volcano", 0xA2}, {"coast", 0xBB}, {"sea", 0xCC}, {"ocean", 0xDD},
};

std::optional<uint8_t> expectedGameCode(const char* terrain, const char* base) {
    if (!terrain) return std::nullopt;
    const std::string name = terrain, under = base ? base : "";
    if (name == "forest" && under == "plains") return 0x71;
    if (name == "forest" && under == "tundra") return 0x73;
    for (const auto& g : gameCodeOfName)
        if (name == g.terrain) return g.gameCode;
    ADD_FAILURE() << "no game code for " << name;
    return std::nullopt;
}

// Every code of both numberings, code -> terrain -> the game's code, against the table
// above: the terrain (and base) the code names, its game code, and whether it is one.
TEST(TerrainVocabulary, EveryCodeNamesItsTerrainAndTheGamesCodeOfIt) {
    for (TerrainNumbering numbering : {TerrainNumbering::firstEdition, TerrainNumbering::lastEdition}) {
        const bool isFirst = numbering == TerrainNumbering::firstEdition;
        for (int code = 0; code < 256; ++code) {
            SCOPED_TRACE(testing::Message() << std::hex << code << (isFirst ? " first" : " last"));
            const NibbleFact& high = nibbles[code >> 4];
            const NibbleFact& low = nibbles[code & 0x0F];
            const char* terrain = isFirst ? high.first : high.last;
            const char* base = isFirst ? low.first : low.last;
            EXPECT_STREQ(terrainName(terrainOf(uint8_t(code), numbering)), terrain ? terrain : "unknown terrain");
            EXPECT_STREQ(terrainName(baseTerrainOf(uint8_t(code), numbering)), base ? base : "unknown terrain");
            const std::optional<uint8_t> expected = expectedGameCode(terrain, base);
            EXPECT_EQ(gameTerrainCode(uint8_t(code), numbering), expected);
            if (!isFirst) {
                EXPECT_EQ(isGameTerrainCode(uint8_t(code)), expected == uint8_t(code));
            }
        }
    }
}

// Terrain -> code -> terrain: each terrain's game code names it again, and the base kept
// for a forest is plains or tundra only.
TEST(TerrainVocabulary, EachTerrainsGameCodeNamesItAgain) {
    for (size_t t = 0; t < terrainCount; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(terrainOf(gameCodeOf(Terrain(t))), Terrain(t));
        EXPECT_EQ(gameCodeOf(Terrain(t)), gameCodeOfName[t].gameCode);
    }
    const struct {
        std::optional<Terrain> base;
        uint8_t code;
    } forests[] = {{Terrain::plains, 0x71}, {Terrain::tundra, 0x73}, {Terrain::grassland, 0x72},
                   {Terrain::desert, 0x72}, {Terrain::coast, 0x72}, {std::nullopt, 0x72}};
    for (const auto& f : forests) EXPECT_EQ(gameCodeOf(Terrain::forest, f.base), f.code);
}

const std::set<uint8_t> gameCodes = {0x00, 0x11, 0x22, 0x33, 0xBB, 0xCC, 0xDD, 0x40, 0x52,
                                     0x62, 0x82, 0x92, 0xA2, 0x71, 0x72, 0x73};

constexpr TerrainNumbering first = TerrainNumbering::firstEdition, last = TerrainNumbering::lastEdition;

TEST(GameTerrainCodeTest, EachCodeBecomesTheGamesCodeOfItsTerrain) {
    const struct {
        uint8_t code;
        TerrainNumbering numbering;
        std::optional<uint8_t> expected;
    } cases[] = {
        {0x42, last, 0x40},   // flood plain over grassland: flood plain over desert
        {0x4D, last, 0x40},
        {0x50, last, 0x52},   // hills over desert: over grassland
        {0x6B, last, 0x62},
        {0x70, last, 0x72},   // forest over desert: over grassland
        {0x7B, last, 0x72},
        {0x71, last, 0x71},
        {0x73, last, 0x73},
        {0x83, last, 0x82},
        {0x91, last, 0x92},   // marsh
        {0xA0, last, 0xA2},   // volcano
        {0x05, last, 0x00},   // a plain terrain over another base
        {0xB2, last, 0xBB},
        {0xD0, last, 0xDD},
        {0xE2, last, std::nullopt},
        {0xF5, last, std::nullopt},
        // The first edition's numbering: coast, sea and ocean are 9, 10, 11 there, and 12-15
        // name nothing.
        {0x99, first, 0xBB},
        {0xAA, first, 0xCC},
        {0xBB, first, 0xDD},
        {0x92, first, 0xBB},
        {0x71, first, 0x71},
        {0x73, first, 0x73},
        {0x79, first, 0x72},  // forest over coast
        {0x40, first, 0x40},
        {0x82, first, 0x82},
        {0x52, first, 0x52},
        {0xC0, first, std::nullopt},
        {0xF2, first, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.code) << (c.numbering == first ? " first" : " last"));
        EXPECT_EQ(gameTerrainCode(c.code, c.numbering), c.expected);
    }
}

TEST(GameTerrainCodeTest, TheGamesOwnCodesStayAndEveryResultIsOneOfThem) {
    for (uint8_t code : gameCodes) EXPECT_EQ(gameTerrainCode(code, last), code) << int(code);
    for (TerrainNumbering numbering : {first, last}) {
        for (int code = 0; code < 256; ++code) {
            const std::optional<uint8_t> game = gameTerrainCode(uint8_t(code), numbering);
            if (game) {
                EXPECT_EQ(gameCodes.count(*game), 1u) << code;
            }
        }
    }
}

// Every code, in both numberings: the colour the export gives it, converted as a painted
// map is, is the same code. So a file's map written straight from its codes holds what its
// exported bitmap converts to.
class GameTerrainCodeExportTest : public testing_support::ProgramStateTest {};

TEST_F(GameTerrainCodeExportTest, AgreesWithTheExportedColourConvertedAgain) {
    for (TerrainNumbering numbering : {first, last}) {
        for (int code = 0; code < 256; ++code) {
            SCOPED_TRACE(code);
            const FileTerrainCode file{uint8_t(code), numbering};
            const std::optional<ColourRef> colour = exportColour(file, terrainPalette, lastTerrainColours);
            const std::optional<uint8_t> painted = colour ? lastTerrainCodeOf(*colour) : std::nullopt;
            EXPECT_EQ(gameTerrainCode(file.code, file.numbering), painted);
        }
    }
}

}  // namespace
