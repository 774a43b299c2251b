// The reader of last-edition saves: every byte offset a window, sections taken only at their
// expected lengths, tiles as groups of four sections, and the records they give.
#include <gtest/gtest.h>
#include "gamefiles/last_edition_save_decoder.h"
#include "later_edition_builder.h"
#include "saved_game_test_support.h"

using namespace game_files;

namespace {

DecodedSave decodeLast(const Bytes& file) {
    DecodedSave d;
    d.terrain = Surface{2, 2, std::vector<ColourRef>(4, 0x0000FF)};
    d.display = d.terrain;
    d.mapSizeIndex = 9;
    d.copy = decodeLastEditionSave(file.data(), file.size(),
                                   {{d.terrain, d.display, builtInPalette()}, d.mapSizeIndex, d.leaders, d.units, d.cities, d.players});
    return d;
}

ColourRef slotColour(int slot) {
    return builtInPalette()[size_t(slot)];
}

// Leaders, world, tiles, units and cities at odd and even offsets, on a 6 x 2 map of no
// listed size: its tiles are drawn all the same.
TEST(LastEditionSave, SectionsAtBothParities) {
    GameFileBuilder b;
    b.raw(lastEditionSaveHead()).fill(1);
    ASSERT_EQ(b.size() % 2, 1u);
    b.raw(lastLead(0, 3)).fill(1).raw(lastLead(1, -1)).raw(lastLead(2, 32)).raw(lastLead(3, 3)).raw(lastLead(4, 31));
    b.fill(1).raw(lastWorld(6, 2));
    // One filler byte after every other tile: the tiles too lie at both parities.
    for (uint8_t code : {0xDD, 0xCC, 0xBB, 0x92, 0x73, 0x22}) b.raw(lastTile(code)).fill(code % 2);
    b.raw(lastUnit(4, 0, 1, 7)).fill(1).raw(lastUnit(1, 1, 3, 12));
    b.raw(lastCity(2, 0, 3, "Tenochtitlan", 6)).fill(1).raw(lastCity(5, 1, 0, "Ur", 1));
    const DecodedSave d = decodeLast(b.bytes());

    EXPECT_EQ(d.leaders, (std::vector<LeaderEntry>{{0, 3}, {1, -1}, {2, 32}, {3, 3}, {4, 31}}));
    EXPECT_EQ(d.players, (std::vector<std::string>{"3", "3", "31"}));
    EXPECT_EQ(d.mapSizeIndex, -1);
    ASSERT_EQ(d.terrain.width, 6);
    ASSERT_EQ(d.terrain.height, 2);
    EXPECT_EQ(d.copy.width, 6);
    EXPECT_EQ(d.copy.height, 2);
    const int slots[2][3] = {{13, 11, 12}, {10, 9, 2}};
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 6; ++x) EXPECT_EQ(getSurfacePixel(d.terrain, x, y), slotColour(slots[y][x / 2])) << x << ", " << y;
    EXPECT_EQ(d.units, (std::vector<UnitRecord>{{4, 0, 1, 7}, {1, 1, 3, 12}}));
    EXPECT_EQ(d.cities, (std::vector<CityRecord>{{2, 0, 3, "Tenochtitlan", 6}, {5, 1, 0, "Ur", 1}}));
}

TEST(LastEditionSave, SectionsOfOtherLengthsAreNotTaken) {
    Bytes shortCity = lastCity(1, 1, 1, "Ur", 1);
    putInt32(shortCity, 4, 148);  // a city's fifth section, not its start
    GameFileBuilder b;
    b.raw(lastLead(5, 1, 5531)).raw(lastLead(5, 1, 5533)).raw(lastWorld(60, 60, 52)).raw(lastWorld(60, 60, 2));
    b.raw(lastUnit(1, 2, 3, 4, 471)).raw(lastUnit(1, 2, 3, 4, 304)).raw(shortCity);
    b.raw(lastCity(1, 1, 1, "Ur", 1, 16)).raw(lastCity(1, 1, 1, "Ur", 1, 164));
    const DecodedSave d = decodeLast(b.bytes());
    EXPECT_TRUE(d.leaders.empty());
    EXPECT_TRUE(d.units.empty());
    EXPECT_TRUE(d.cities.empty());
    EXPECT_EQ(d.mapSizeIndex, 9);
    EXPECT_EQ(d.terrain.width, 2);
    EXPECT_EQ(d.copy.width, 0);
}

// A group is a tile only when all four sections are there with their lengths: one of a wrong
// length, and one that the end of the file cuts off, are not drawn and move no cursor.
TEST(LastEditionSave, OnlyWholeTileGroupsAreTiles) {
    const Bytes file = GameFileBuilder()
                           .raw(lastWorld(4, 1))
                           .raw(lastTile(0x11))
                           .raw(lastTile(0x22, 13))
                           .raw(lastTile(0x33))
                           .raw(lastTile(0x40))
                           .cut(1)
                           .bytes();
    const DecodedSave d = decodeLast(file);
    EXPECT_EQ(d.mapSizeIndex, -1);
    EXPECT_EQ(d.terrain.pixels, (std::vector<ColourRef>{slotColour(1), slotColour(1), slotColour(3), slotColour(3)}));
}

// Tiles before the world section are not drawn; each world section renews the surfaces, puts
// the cursor back and sets the map size index from the width; the last gives the copy.
TEST(LastEditionSave, EachWorldSectionStartsAFreshMap) {
    const Bytes file = GameFileBuilder()
                           .raw(lastTile(0x11))
                           .raw(lastWorld(60, 1))
                           .raw(lastTile(0x22))
                           .raw(lastWorld(4, 3))
                           .raw(lastTile(0x33))
                           .bytes();
    const DecodedSave d = decodeLast(file);
    EXPECT_EQ(d.mapSizeIndex, -1);
    ASSERT_EQ(d.terrain.width, 4);
    ASSERT_EQ(d.terrain.height, 3);
    EXPECT_EQ(getSurfacePixel(d.terrain, 0, 0), slotColour(3));
    EXPECT_EQ(getSurfacePixel(d.terrain, 2, 0), 0u);
    EXPECT_EQ(d.copy.height, 3);

    const DecodedSave listed = decodeLast(GameFileBuilder().raw(lastWorld(80, 40)).bytes());
    EXPECT_EQ(listed.mapSizeIndex, 1);
    EXPECT_EQ(listed.terrain.width, 80);
    EXPECT_EQ(listed.terrain.height, 40);
}

TEST(LastEditionSave, CityNameEndsAtItsZeroOrAfter24Bytes) {
    const std::string longName(30, 'n');
    Bytes full = lastCity(1, 2, 3, longName.substr(0, 24), 4);
    putText(full, 416, "tail");  // right after the 24 bytes, no zero among them
    const Bytes file = GameFileBuilder().raw(lastCity(1, 2, 3, "", 4)).raw(full).bytes();
    const DecodedSave d = decodeLast(file);
    ASSERT_EQ(d.cities.size(), 2u);
    EXPECT_EQ(d.cities[0].name, "");
    EXPECT_EQ(d.cities[1].name, longName.substr(0, 24));
}

// Cut off by the end of the file, a leader, unit or city still counts; the fields the file
// did not supply are zero (a leader's player number too, which is then listed as "0", as the
// first edition's reader does), a name ends at the last byte there. A world section cut off
// changes nothing.
TEST(LastEditionSave, RecordsCutOffByTheEndOfTheFile) {
    const struct {
        const char* name;
        Bytes section;
        size_t keep;  // bytes from the tag
        std::vector<LeaderEntry> leaders;
        std::vector<UnitRecord> units;
        std::vector<CityRecord> cities;
        std::vector<std::string> players;
    } cases[] = {
        {"LEAD after its owner", lastLead(7, 5), 12, {{7, 0}}, {}, {}, {"0"}},
        {"UNIT after its y", lastUnit(3, 4, 5, 6), 20, {}, {{3, 4, 0, 0}}, {}, {}},
        {"CITY inside its name", lastCity(3, 4, 5, "Babylon", 6), 395, {}, {}, {{3, 4, 5, "Bab", 0}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedSave d = decodeLast(Bytes(c.section.begin(), c.section.begin() + std::ptrdiff_t(c.keep)));
        EXPECT_EQ(d.leaders, c.leaders);
        EXPECT_EQ(d.units, c.units);
        EXPECT_EQ(d.cities, c.cities);
        EXPECT_EQ(d.players, c.players);
    }
    const DecodedSave world = decodeLast(GameFileBuilder().raw(lastWorld(60, 60)).cut(1).bytes());
    EXPECT_EQ(world.mapSizeIndex, 9);
    EXPECT_EQ(world.terrain.width, 2);
}

}  // namespace
