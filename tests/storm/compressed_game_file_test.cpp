// Game files of every layout compressed by StormLib, an implementation independent of ours:
// each reads exactly as its uncompressed bytes do, in both literal modes and with every
// dictionary size, and says it was compressed. A stream cut before its end code is read as
// the bytes it is.
#include <gtest/gtest.h>

#include <tuple>

#include "../unit/gamefiles/later_edition_builder.h"
#include "../unit/gamefiles/saved_game_test_support.h"
#include "gamefiles/edition_dispatch.h"
#include "map/terrain_palette.h"
#include "storm_codec.h"

using namespace game_files;

namespace {

struct Loaded {
    DecodedSave state;
    GameFileFacts facts;
};

Loaded load(const Bytes& file, bool savedGame) {
    Loaded l;
    DecodedSave& d = l.state;
    d.terrain = Surface{1, 1, {0x0000FF}};
    d.display = d.terrain;
    if (savedGame) {
        const DecodedGameFile decoded = decodeSavedGameByEdition(
            file.data(), file.size(),
            {{d.terrain, d.display, builtInPalette()}, d.mapSizeIndex, d.leaders, d.units, d.cities, d.players});
        d.copy = decoded.copy;
        l.facts = decoded.facts;
    } else {
        const DecodedGameFile decoded =
            decodeScenarioByEdition(file.data(), file.size(), {d.terrain, d.display, builtInPalette()}, d.mapSizeIndex);
        d.copy = decoded.copy;
        l.facts = decoded.facts;
    }
    return l;
}

struct Layout {
    const char* name;
    bool savedGame;
    Bytes file;
    Edition edition;
};

// One small file of each layout, with sections at odd offsets where the layout allows them.
std::vector<Layout> layouts() {
    GameFileBuilder last;
    last.raw(lastEditionSaveHead()).fill(1).raw(lastLead(0, 3)).raw(lastLead(1, -1)).raw(lastWorld(6, 2));
    for (uint8_t code : {0xDD, 0xCC, 0x22, 0x92, 0x11, 0x00}) last.raw(lastTile(code)).fill(code & 1);
    last.raw(lastUnit(2, 0, 0, 4)).fill(1).raw(lastCity(4, 0, 0, "Palenque", 5));

    GameFileBuilder first;
    first.section("GAME", 4, Bytes(4, 0)).section("LEAD", 8, leadData(3, 1)).section("WRLD", 164, worldData(60));
    for (uint8_t code : {0x11, 0x22, 0xAA}) first.section("TILE", 28, tileData(code));
    first.section("UNIT", 36, unitData(36, 4, 6, 3, 12)).raw(citySection(8, 10, 3, "Ur", 5));

    const Bytes later = GameFileBuilder()
                            .raw(scenarioHeader("BICX", 12, 7))
                            .fill(1)
                            .raw(laterWchr(2))
                            .raw(laterWmap(4, 3, 26))
                            .fill(1)
                            .raw(laterTileSection(6, {record45(0xDD), record45(0x11), record45(0xCC), record45(0x22),
                                                      record45(0x92), record45(0x00)}))
                            .bytes();
    const Bytes firstScenario = GameFileBuilder()
                                    .raw(scenarioHeader("BIC ", 2, 5))
                                    .raw(wchrBlock(1))
                                    .raw(wmapBlock(6, 2))
                                    .raw(tileSection(6, {0x00, 0x11, 0x22, 0x33, 0x40, 0xBB}))
                                    .bytes();
    // Records of a length no edition uses, a record cut off by the end of the file.
    const Bytes laterDamaged = GameFileBuilder()
                                   .raw(scenarioHeader("BICQ", 12, 8))
                                   .fill(3)
                                   .raw(laterWmap(8, 2, 21))
                                   .raw(laterTileSection(4, {record29(0x11), record29(0x22), {26, 15, 0x33}, record29(0x40)}))
                                   .fill(1)
                                   .raw(laterTileSection(3, {record23(0x52), record22(0x62), record45(0xAA)}))
                                   .cut(1)
                                   .bytes();
    // A tile group with a part of the wrong length, a "CITY" of length 148, a group cut off.
    Bytes otherCity = lastCity(1, 0, 0, "Tikal", 2);
    putInt32(otherCity, 4, 148);
    const Bytes lastDamaged = GameFileBuilder()
                                  .raw(lastEditionSaveHead())
                                  .raw(lastWorld(4, 1))
                                  .fill(1)
                                  .raw(lastTile(0x11))
                                  .raw(lastTile(0x22, 16))
                                  .raw(otherCity)
                                  .raw(lastTile(0xBB))
                                  .raw(lastTile(0xCC))
                                  .cut(3)
                                  .bytes();
    return {{"last_edition_save", true, last.bytes(), Edition::last},
            {"last_edition_save_damaged", true, lastDamaged, Edition::last},
            {"later_scenario_damaged", false, laterDamaged, Edition::last},
            {"first_edition_save", true, first.bytes(), Edition::unknown},
            {"later_scenario", false, later, Edition::last},
            {"first_edition_scenario", false, firstScenario, Edition::first}};
}

void expectSameLoad(const Loaded& got, const Loaded& want) {
    EXPECT_EQ(got.state.mapSizeIndex, want.state.mapSizeIndex);
    EXPECT_EQ(got.state.terrain.width, want.state.terrain.width);
    EXPECT_EQ(got.state.terrain.height, want.state.terrain.height);
    EXPECT_EQ(got.state.terrain.pixels, want.state.terrain.pixels);
    EXPECT_EQ(got.state.copy.width, want.state.copy.width);
    EXPECT_EQ(got.state.copy.height, want.state.copy.height);
    EXPECT_EQ(got.state.leaders, want.state.leaders);
    EXPECT_EQ(got.state.units, want.state.units);
    EXPECT_EQ(got.state.cities, want.state.cities);
    EXPECT_EQ(got.state.players, want.state.players);
    EXPECT_EQ(got.facts.edition, want.facts.edition);
}

const storm::LiteralMode modes[] = {storm::binaryLiterals, storm::codedLiterals};
const unsigned int dictionarySizes[] = {1024, 2048, 4096};

TEST(CompressedGameFiles, ReadAsTheirUncompressedBytes) {
    for (const Layout& layout : layouts()) {
        SCOPED_TRACE(layout.name);
        const Loaded plain = load(layout.file, layout.savedGame);
        EXPECT_EQ(plain.facts.edition, layout.edition);
        EXPECT_FALSE(plain.facts.compressed);
        ASSERT_GT(plain.state.terrain.width, 1);  // the plain file draws a map
        for (storm::LiteralMode mode : modes) {
            for (unsigned int dictionary : dictionarySizes) {
                SCOPED_TRACE(std::to_string(mode) + " " + std::to_string(dictionary));
                const auto stream = storm::implodeBytes(layout.file, mode, dictionary);
                ASSERT_TRUE(stream);
                const Loaded packed = load(*stream, layout.savedGame);
                EXPECT_TRUE(packed.facts.compressed);
                expectSameLoad(packed, plain);
            }
        }
    }
}

// Cut before its end code, the stream is damaged: the bytes are read as they are, and as
// they hold no tag of any section, nothing changes but the final copy's size (0 x 0).
TEST(CompressedGameFiles, CutStreamIsReadAsItIs) {
    for (const Layout& layout : layouts()) {
        SCOPED_TRACE(layout.name);
        auto stream = storm::implodeBytes(layout.file, storm::binaryLiterals, 4096);
        ASSERT_TRUE(stream);
        stream->resize(stream->size() - 2);
        const Loaded cut = load(*stream, layout.savedGame);
        EXPECT_FALSE(cut.facts.compressed);
        EXPECT_EQ(cut.facts.edition, Edition::unknown);
        EXPECT_EQ(cut.state.terrain.pixels, std::vector<ColourRef>{0x0000FF});
        EXPECT_TRUE(cut.state.leaders.empty());
    }
}

}  // namespace
