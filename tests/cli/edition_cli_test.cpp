// "tilewerk info" and "tilewerk render" on files of the later editions: the edition and
// compression they report, and the maps they show, through the window's readers.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include "../unit/gamefiles/later_edition_builder.h"
#include "cli_runner.h"
#include "png_reading.h"

namespace fs = std::filesystem;
using namespace game_files;

namespace {

// Built-in colours of three slots (0x00BBGGRR): docs/formats.md, "Terrain slots and the palette image".
constexpr uint32_t plains = 0x4AA6CE, grassland = 0x298E84, ocean = 0x524100;

class EditionCliTest : public CliFolderTest {};

// A last-edition save of a 4 x 2 map, its sections at odd offsets: two tiles, two leaders
// (one an unused slot), a unit and a city.
Bytes lastEditionSave() {
    GameFileBuilder b;
    b.raw(lastEditionSaveHead()).fill(1).raw(lastLead(0, 5)).raw(lastLead(1, -1)).raw(lastWorld(4, 2));
    b.raw(lastTile(0x11)).raw(lastTile(0xDD)).raw(lastUnit(2, 0, 0, 9)).raw(lastCity(0, 0, 0, "Uxmal", 3));
    return b.bytes();
}

TEST_F(EditionCliTest, InfoOfALastEditionSave) {
    write("game.sav", lastEditionSave());
    const CliResult r = run("info game.sav --json");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "{\"edition\":\"last\",\"compressed\":false,\"mapSizeIndex\":-1,\"width\":4,\"height\":2,"
              "\"leaders\":[{\"ownerId\":0,\"playerNumber\":5},{\"ownerId\":1,\"playerNumber\":-1}],"
              "\"units\":[{\"x\":2,\"y\":0,\"owner\":0,\"unitType\":9}],"
              "\"cities\":[{\"x\":0,\"y\":0,\"owner\":0,\"name\":\"Uxmal\",\"population\":3}],"
              "\"players\":[\"5\"]}\n");
}

// The scenario extensions of the later editions are scenarios; a second-edition map of
// 2 x 4 (not square) renders as its records say.
TEST_F(EditionCliTest, LastScenarioByItsExtension) {
    const Bytes scenario = GameFileBuilder()
                               .raw(scenarioHeader("BICX", 11, 18))
                               .fill(1)
                               .raw(laterWchr(0))
                               .raw(laterWmap(2, 4, 59))
                               .raw(laterTileSection(4, {record29(0x11), record29(0x22), record29(0xBB), record29(0x11)}))
                               .bytes();
    for (const char* name : {"map.bix", "map.BIQ"}) {
        SCOPED_TRACE(name);
        write(name, scenario);
        const CliResult info = run(std::string("info ") + name);
        ASSERT_EQ(info.exitCode, 0) << info.err;
        EXPECT_NE(info.out.find("edition: second\ncompressed: no\n"), std::string::npos) << info.out;
        EXPECT_NE(info.out.find("surface: 2x4"), std::string::npos) << info.out;
        ASSERT_EQ(run(std::string("render ") + name + " -o map.png").exitCode, 0);
        const std::optional<RgbPicture> png = readPng((folder / "map.png").string());
        ASSERT_TRUE(png);
        ASSERT_EQ(png->width, 2u);
        ASSERT_EQ(png->height, 4u);
        const uint32_t rows[4] = {plains, grassland, ocean, plains};
        for (uint32_t y = 0; y < 4; ++y)
            for (uint32_t x = 0; x < 2; ++x) EXPECT_EQ(png->at(x, y), rows[y]) << x << ", " << y;
    }
}

// Worked out from the file's bytes by tools/game-file-facts.py.
TEST_F(EditionCliTest, InfoOfARealCompressedScenario) {
    const fs::path sample = fs::path(TILEWERK_SAMPLES_DIR) / "second-edition-world.bix";
    if (!fs::exists(sample)) GTEST_SKIP() << "no sample at " << sample.string();
    const CliResult r = run("info " + quoted(sample.string()) + " --json");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.rfind("{\"edition\":\"second\",\"compressed\":true,\"mapSizeIndex\":4,\"width\":256,\"height\":256,", 0), 0u)
        << r.out;
}

}  // namespace
