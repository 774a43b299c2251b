// The world settings of a saved game: the flags of its "WRLD" of length 164 (data 160) and
// the world size of the "WRLD" of length 52 right after it (data 48), at the offsets that
// the real last-edition save shows (docs/formats.md, "Last-edition saves"; the sample's decoded bytes hold the three
// "WRLD" sections of lengths 2, 164 and 52 one after the other).
#include <gtest/gtest.h>
#include <filesystem>
#include "gamefiles/saved_game_world.h"
#include "gamefiles/tile_code_reading.h"
#include "later_edition_builder.h"
#include "test_support.h"

using namespace game_files;
namespace fs = std::filesystem;

namespace {

Bytes worldBlock(uint32_t flags, uint32_t length = 164) {
    Bytes data(164, unusedByte);
    putInt32(data, 4, 60);   // height
    putInt32(data, 24, 60);  // width
    putInt32(data, 160, flags);
    data.resize(length, unusedByte);
    return GameFileBuilder().section("WRLD", length, data).bytes();
}

Bytes characteristics(int32_t worldSize, uint32_t length = 52) {
    Bytes data(52, 1);  // climate, barbarians, landform, ocean, temperature, age: 1 each
    putInt32(data, 48, worldSize);
    data.resize(length, unusedByte);
    return GameFileBuilder().section("WRLD", length, data).bytes();
}

Bytes save(const std::vector<Bytes>& parts) {
    GameFileBuilder b;
    b.raw(lastEditionSaveHead()).fill(3);  // the sections after it at odd offsets
    b.section("WRLD", 2, Bytes(2, 0));
    for (const Bytes& part : parts) b.raw(part);
    return b.raw(lastTile(0x22)).bytes();
}

TEST(SavedGameWorldTest, TheWorldBlockGivesTheFlagsAndTheSectionAfterItTheWorldSize) {
    const struct {
        const char* what;
        Bytes file;
        std::optional<int32_t> worldSize;
        std::optional<uint32_t> flags;
    } cases[] = {
        {"both", save({worldBlock(5), characteristics(3)}), 3, 5u},
        {"no wrap, no ice", save({worldBlock(0), characteristics(0)}), 0, 0u},
        {"only the world block", save({worldBlock(4)}), std::nullopt, 4u},
        {"a byte between them", save({worldBlock(1), Bytes{0}, characteristics(4)}), std::nullopt, 1u},
        {"characteristics of another length", save({worldBlock(1), characteristics(4, 56)}), std::nullopt, 1u},
        {"characteristics alone", save({characteristics(2)}), std::nullopt, std::nullopt},
        {"a world block of another length", save({worldBlock(5, 160), characteristics(2)}), std::nullopt, std::nullopt},
        {"the first world block counts", save({worldBlock(4), characteristics(1), worldBlock(1), characteristics(2)}), 1, 4u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ScenarioWorld world = readSavedGameWorld(c.file.data(), c.file.size());
        EXPECT_EQ(world.worldSize, c.worldSize);
        EXPECT_EQ(world.flags, c.flags);
        EXPECT_EQ(world.continents, std::nullopt);
    }
}

TEST(SavedGameWorldTest, SectionsThatTheFileCutsOffAreNotTaken) {
    const Bytes whole = save({worldBlock(5), characteristics(3)});
    const size_t blockAt = whole.size() - lastTile(0x22).size() - 60 - 172;
    const struct {
        size_t keep;
        std::optional<int32_t> worldSize;
        std::optional<uint32_t> flags;
    } cases[] = {
        {blockAt + 171, std::nullopt, std::nullopt},  // the world block's last byte missing
        {blockAt + 172, std::nullopt, 5u},
        {blockAt + 172 + 59, std::nullopt, 5u},       // the world size's last byte missing
        {blockAt + 172 + 60, 3, 5u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keep);
        const Bytes cut(whole.begin(), whole.begin() + ptrdiff_t(c.keep));
        const ScenarioWorld world = readSavedGameWorld(cut.data(), cut.size());
        EXPECT_EQ(world.worldSize, c.worldSize);
        EXPECT_EQ(world.flags, c.flags);
    }
}

// Through the whole read of a game file, compressed: the conquests save's decoded bytes hold
// at 214437 "WRLD" 164 with flags 5 at data 160 and at 214609 "WRLD" 52 with 0 at data 48
// (read with StormLib's decoder); the Mesoamerica scenario WCHR 2 and WMAP flags 0.
TEST(SavedGameWorldTest, TheRealFilesGiveTheirWorlds) {
    const struct {
        const char* name;
        FileKind kind;
        int32_t worldSize;
        uint32_t flags;
    } samples[] = {
        {"conquests-60x60.sav", FileKind::savedGame, 0, 5},
        {"last-edition-mesoamerica.biq", FileKind::scenario, 2, 0},
        {"custom-map-with-units.biq", FileKind::scenario, 2, 5},
    };
    for (const auto& s : samples) {
        SCOPED_TRACE(s.name);
        const fs::path path = fs::path(TILEWERK_SAMPLES_DIR) / s.name;
        if (!fs::exists(path)) GTEST_SKIP() << path << " is absent: the shared samples are not beside this clone";
        const Bytes file = testing_support::readBytes(path.string());
        const GameFileMap read = readGameFileMap(file.data(), file.size(), s.kind);
        EXPECT_EQ(read.world.worldSize, s.worldSize);
        EXPECT_EQ(read.world.flags, s.flags);
        EXPECT_GT(read.codes.tileCount(), 0u);
    }
}

}  // namespace
