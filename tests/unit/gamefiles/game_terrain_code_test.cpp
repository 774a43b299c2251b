// A file's terrain code as the game's own: the sixteen codes the game's files hold
// (docs/formats.md, "Terrain numbering": each plain terrain over itself, flood plain over desert, hills,
// mountains, jungle, marsh and volcano over grassland, forest over plains, grassland or
// tundra), whatever other code a file of another tool holds.
#include <gtest/gtest.h>
#include <set>
#include "biq/later_terrain_codes.h"
#include "gamefiles/game_terrain_code.h"
#include "gamefiles/terrain_export.h"
#include "test_support.h"

namespace {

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
        EXPECT_EQ(gameTerrainCode({c.code, c.numbering}), c.expected);
    }
}

TEST(GameTerrainCodeTest, TheGamesOwnCodesStayAndEveryResultIsOneOfThem) {
    for (uint8_t code : gameCodes) EXPECT_EQ(gameTerrainCode({code, last}), code) << int(code);
    for (TerrainNumbering numbering : {first, last}) {
        for (int code = 0; code < 256; ++code) {
            const std::optional<uint8_t> game = gameTerrainCode({uint8_t(code), numbering});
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
            const std::optional<ColourRef> colour = exportColour(file, terrainPalette, laterTerrainColours);
            const std::optional<uint8_t> painted = colour ? laterTerrainCodeOf(*colour) : std::nullopt;
            EXPECT_EQ(gameTerrainCode(file), painted);
        }
    }
}

}  // namespace
