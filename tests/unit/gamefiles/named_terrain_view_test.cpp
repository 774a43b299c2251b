// The slot each tile is shown in: the later editions' readers take a code by the terrain its
// high nibble names, so a code the game's editor never writes (flood plain over grassland,
// 0x42, from another tool) shows its terrain; the first edition's readers keep the slot table,
// which shows every code it does not list as ocean. The expected slots are the legend's
// (0 desert .. 6 mountains, 7/8/9 forest over plains/grassland/tundra, 10 jungle, 11 sea,
// 12 coast, 13 ocean; marsh as jungle, volcano as mountains), written here by hand.
#include <gtest/gtest.h>
#include "gamefiles/edition_dispatch.h"
#include "later_edition_builder.h"
#include "map/terrain_palette.h"

using namespace game_files;

namespace {

struct CodeSlot {
    uint8_t code;
    int slot;
};

// Last-edition codes: 0-10 desert .. volcano, 11 coast, 12 sea, 13 ocean.
const CodeSlot lastEditionCases[] = {
    {0x42, 4},  {0x40, 4},  {0x50, 5},  {0x66, 6},  {0x70, 8},  {0x7D, 8},  {0x71, 7},  {0x73, 9},
    {0x12, 1},  {0x03, 0},  {0x3B, 3},  {0x2D, 2},  {0x88, 10}, {0x9B, 10}, {0xA0, 6}, {0xB2, 12},
    {0xC2, 11}, {0xD0, 13}, {0xCC, 11}, {0xBB, 12}, {0xE2, 13}, {0xF0, 13}, {0xFF, 13},
};
// First-edition numbering, as later layouts of 22, 23 and 29 bytes hold it: 9 coast, 10 sea,
// 11 ocean, 12-15 no terrain.
const CodeSlot firstEditionCases[] = {
    {0x42, 4}, {0x50, 5}, {0x70, 8}, {0x79, 8}, {0x73, 9}, {0x92, 12}, {0xA2, 11}, {0xB0, 13},
    {0x99, 12}, {0xC2, 13}, {0xF3, 13}, {0x88, 10},
};

int slotOfColour(ColourRef colour) {
    for (int s = 0; s < 14; ++s)
        if (builtInPalette()[size_t(s)] == colour) return s;
    return -1;
}

// The slots of the left pixel of each tile of row 0.
std::vector<int> tileSlots(const Surface& terrain, size_t tiles) {
    std::vector<int> slots;
    for (size_t k = 0; k < tiles; ++k) slots.push_back(slotOfColour(getSurfacePixel(terrain, int64_t(2 * k), 0)));
    return slots;
}

std::vector<int> expectedSlots(const std::vector<CodeSlot>& cases) {
    std::vector<int> slots;
    for (const CodeSlot& c : cases) slots.push_back(c.slot);
    return slots;
}

std::vector<int> scenarioSlots(const Bytes& file, size_t tiles) {
    Surface terrain, display;
    int32_t mapSizeIndex = -1;
    decodeScenarioByEdition(file.data(), file.size(), {terrain, display, builtInPalette()}, mapSizeIndex);
    return tileSlots(terrain, tiles);
}

std::vector<int> saveSlots(const Bytes& file, size_t tiles) {
    Surface terrain, display;
    int32_t mapSizeIndex = -1;
    std::vector<LeaderEntry> leaders;
    std::vector<UnitRecord> units;
    std::vector<CityRecord> cities;
    std::vector<std::string> players;
    decodeSavedGameByEdition(file.data(), file.size(), {{terrain, display, builtInPalette()}, mapSizeIndex, leaders, units, cities, players});
    return tileSlots(terrain, tiles);
}

TEST(NamedTerrainView, LastEditionScenarioShowsTheTerrainEachCodeNames) {
    const std::vector<CodeSlot> cases(std::begin(lastEditionCases), std::end(lastEditionCases));
    std::vector<TileRecord> records;
    for (const CodeSlot& c : cases) records.push_back(record45(c.code));
    const int32_t n = int32_t(cases.size());
    const Bytes file = GameFileBuilder()
                           .raw(scenarioHeader("BICX", 12, 8))
                           .raw(laterWchr(0))
                           .raw(laterWmap(2 * n, 1, 26))
                           .raw(laterTileSection(n, records))
                           .bytes();
    EXPECT_EQ(scenarioSlots(file, cases.size()), expectedSlots(cases));
}

TEST(NamedTerrainView, LastEditionSaveShowsTheTerrainEachCodeNames) {
    const std::vector<CodeSlot> cases(std::begin(lastEditionCases), std::end(lastEditionCases));
    GameFileBuilder b;
    b.raw(lastEditionSaveHead()).raw(lastWorld(2 * int32_t(cases.size()), 1));
    for (const CodeSlot& c : cases) b.raw(lastTile(c.code));
    EXPECT_EQ(saveSlots(b.bytes(), cases.size()), expectedSlots(cases));
}

TEST(NamedTerrainView, LaterLayoutsInTheFirstEditionsNumberingToo) {
    const std::vector<CodeSlot> cases(std::begin(firstEditionCases), std::end(firstEditionCases));
    for (TileRecord (*record)(uint8_t) : {record22, record23, record29}) {
        std::vector<TileRecord> records;
        for (const CodeSlot& c : cases) records.push_back(record(c.code));
        const int32_t n = int32_t(cases.size());
        const Bytes file = GameFileBuilder()
                               .raw(scenarioHeader("BICX", 11, 18))
                               .raw(laterWchr(0))
                               .raw(laterWmap(2 * n, 1, 26))
                               .raw(laterTileSection(n, records))
                               .bytes();
        EXPECT_EQ(scenarioSlots(file, cases.size()), expectedSlots(cases)) << records[0].lengthField;
    }
}

// The first edition's readers: a listed code its slot, any other ocean, 0x42 among them.
TEST(NamedTerrainView, FirstEditionReadersKeepTheSlotTable) {
    const Bytes codes = {0x42, 0x40, 0x70, 0x72, 0x12, 0x99, 0xAA, 0xBB, 0x92};
    const std::vector<int> slots = {13, 4, 13, 8, 13, 12, 11, 13, 13};
    const int32_t n = int32_t(codes.size());
    const Bytes scenario = GameFileBuilder().raw(wchrBlock(0)).raw(wmapBlock(2 * n, 1)).raw(tileSection(n, codes)).bytes();
    EXPECT_EQ(scenarioSlots(scenario, codes.size()), slots);
    GameFileBuilder save;
    save.section("WRLD", 164, worldData(60));
    for (uint8_t code : codes) save.section("TILE", 28, tileData(code));
    EXPECT_EQ(saveSlots(save.bytes(), codes.size()), slots);
}

}  // namespace
