// "tilewerk render" and "tilewerk info" on synthetic game files, run as the built program.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include "../unit/gamefiles/game_file_builder.h"
#include "cli_runner.h"
#include "image/bmp_encoder.h"
#include "png_reading.h"

namespace fs = std::filesystem;
using namespace game_files;

namespace {

// Built-in colours of three slots (0x00BBGGRR): docs/formats.md, "Terrain slots and the palette image".
constexpr uint32_t desert = 0x41DFE7, plains = 0x4AA6CE, grassland = 0x298E84;

class RenderInfoCliTest : public CliFolderTest {
protected:
    std::optional<RgbPicture> picture(const std::string& name) { return readPng((folder / name).string()); }
};

// A 4 x 2 scenario: row 0 desert, plains; row 1 grassland, desert.
Bytes smallScenario() {
    return GameFileBuilder().raw(wchrBlock(0)).raw(wmapBlock(4, 2)).raw(tileSection(4, {0x00, 0x11, 0x22, 0x00})).bytes();
}

// A 60 x 60 saved game with two tiles, two leaders, a unit and a city.
Bytes smallSave() {
    GameFileBuilder b;
    b.section("GAME", 4, Bytes(4, 0)).section("LEAD", 8, leadData(3, 1)).section("LEAD", 8, leadData(4, 40));
    b.section("WRLD", 164, worldData(60)).section("TILE", 28, tileData(0x11)).section("TILE", 28, tileData(0x22));
    b.section("UNIT", 36, unitData(36, 4, 6, 3, 12));
    b.raw(citySection(8, 10, 3, "Ur \"old\" \xE9", 5));
    return b.bytes();
}

TEST_F(RenderInfoCliTest, RenderWritesTheDisplayAtTheZoomWithTheBuiltInPaletteWhenNoneIsFound) {
    if (installedPaletteExists()) GTEST_SKIP() << "a palette is installed in " << TILEWERK_INSTALLED_DATA_FOLDER;
    write("small.bic", smallScenario());
    const std::string alone = quoted(placeProgram(folder / "alone").string());
    const CliResult r = runTilewerk(folder.string(), "render small.bic -o out.png --zoom 2", alone);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("tilewerk: warning: no palette image"), std::string::npos) << r.err;
    const std::optional<RgbPicture> png = picture("out.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 8u);
    EXPECT_EQ(png->height, 4u);
    const uint32_t expected[2][4] = {{desert, desert, plains, plains}, {grassland, grassland, desert, desert}};
    for (uint32_t y = 0; y < 4; ++y)
        for (uint32_t x = 0; x < 8; ++x) EXPECT_EQ(png->at(x, y), expected[y / 2][x / 2]) << x << ", " << y;
}

TEST_F(RenderInfoCliTest, RenderTakesTheKindFromTheOptionAndReadsBitmaps) {
    write("game.dat", smallSave());
    const std::string palette = quoted((fs::path(TILEWERK_DATA_DIR) / "Tilewerk Palette.bmp").string());
    const CliResult save = run("render game.dat --kind sav -o save.png --palette " + palette);
    ASSERT_EQ(save.exitCode, 0) << save.err;
    EXPECT_EQ(save.err, "");
    const std::optional<RgbPicture> png = picture("save.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 60u);
    EXPECT_EQ(png->at(1, 0), plains);
    EXPECT_EQ(png->at(2, 0), grassland);
    EXPECT_EQ(png->at(4, 0), 0u);  // no tile: the blank image is black

    Image map{60, 60, std::vector<uint32_t>(3600, grassland)};
    map.pixels[61] = desert;
    write("map.BMP", encodeBmp24(map));
    ASSERT_EQ(run("render map.BMP -o map.png --zoom 4 --palette " + palette).exitCode, 0);
    const std::optional<RgbPicture> bitmap = picture("map.png");
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width, 240u);
    EXPECT_EQ(bitmap->at(4, 4), desert);
    EXPECT_EQ(bitmap->at(8, 4), grassland);
}

// Up to 256 colours a render is an 8-bit palette PNG; one colour more and it is 8-bit RGB.
// Either way every pixel reads back as the surface had it.
TEST_F(RenderInfoCliTest, RenderWritesAPalettePngUpTo256ColoursAndRgbBeyond) {
    const struct {
        const char* name;
        uint32_t colours;
        uint8_t colourType;  // in the IHDR chunk: 3 palette, 2 RGB
    } cases[] = {{"one", 1, 3}, {"sixteen", 16, 3}, {"256", 256, 3}, {"257", 257, 2}, {"3600", 3600, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Image map{60, 60, std::vector<uint32_t>(3600)};
        for (uint32_t i = 0; i < 3600; ++i) map.pixels[i] = (i % c.colours) * 0x010307 % 0x1000000;
        write("map.bmp", encodeBmp24(map));
        ASSERT_EQ(run("render map.bmp -o map.png --zoom 2").exitCode, 0);
        const std::vector<uint8_t> file = read("map.png");
        // Signature (8), IHDR length and name (8), width and height (8), then bit depth and
        // colour type.
        ASSERT_GT(file.size(), 26u);
        EXPECT_EQ(file[24], 8);
        EXPECT_EQ(file[25], c.colourType);
        const std::optional<RgbPicture> png = picture("map.png");
        ASSERT_TRUE(png);
        ASSERT_EQ(png->width, 120u);
        int wrong = 0;
        for (uint32_t y = 0; y < 120; ++y)
            for (uint32_t x = 0; x < 120; ++x) wrong += png->at(x, y) != map.pixels[(y / 2) * 60 + x / 2];
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(RenderInfoCliTest, InfoJsonHasEveryKeyAndValue) {
    write("game.sav", smallSave());
    const CliResult r = run("info game.sav --json");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "{\"edition\":\"unknown\",\"compressed\":false,\"mapSizeIndex\":0,\"width\":60,\"height\":60,"
              "\"leaders\":[{\"ownerId\":3,\"playerNumber\":1},{\"ownerId\":4,\"playerNumber\":40}],"
              "\"units\":[{\"x\":4,\"y\":6,\"owner\":3,\"unitType\":12}],"
              "\"cities\":[{\"x\":8,\"y\":10,\"owner\":3,\"name\":\"Ur \\\"old\\\" \\u00E9\",\"population\":5}],"
              "\"players\":[\"1\"]}\n");
}

TEST_F(RenderInfoCliTest, InfoOfAScenarioReportsItsMapSizeIndexAndSize) {
    Bytes file = smallScenario();
    putInt32(file, 60, 7);  // the WCHR value, stored as read
    write("small.bic", file);
    const CliResult r = run("info small.bic");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("map size index: 7"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("surface: 4x2"), std::string::npos) << r.out;
}

TEST_F(RenderInfoCliTest, FailuresGiveOneLineAndANonZeroExit) {
    write("game.xyz", smallSave());
    write("tiny.bmp", encodeBmp24(Image{50, 50, std::vector<uint32_t>(2500, desert)}));
    const struct { const char* args; const char* says; } cases[] = {
        {"info game.xyz", "--kind"},
        {"render game.xyz -o out.png", "--kind"},
        {"info missing.sav", "cannot read missing.sav"},
        {"render missing.bic -o out.png", "cannot read missing.bic"},
        {"info tiny.bmp", "not a valid map size"},
    };
    for (const auto& c : cases) {
        const CliResult r = run(c.args);
        EXPECT_NE(r.exitCode, 0) << c.args;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.args << ": " << r.err;
    }
    EXPECT_NE(run("render game.xyz --kind sav -o out.png --zoom 3").exitCode, 0);
    EXPECT_NE(run("info game.xyz --kind txt").exitCode, 0);
    EXPECT_FALSE(fs::exists(folder / "out.png"));
}

}  // namespace

namespace {

// Marker colours of the built-in palette: units 245, 3, 245 and cities 184, 24, 1.
constexpr uint32_t unitMarker = 0xF503F5, cityMarker = 0x0118B8;

TEST_F(RenderInfoCliTest, RenderMarksTheChosenPlayersUnitsAndCitiesAsTheWindowDoes) {
    write("small.sav", smallSave());  // player 1 owns as 3: a unit at (4, 6), a city at (8, 10)
    struct Case {
        const char* options;
        uint32_t unit, city;
    };
    const Case cases[] = {
        {"--player 1 --units --cities", unitMarker, cityMarker},
        {"--player 1 --cities", 0, cityMarker},
        {"--player 3 --units", unitMarker, 0},  // no leader carries 3: the number is the owner
        {"--units --cities", 0, 0},             // nothing chosen: player 0, who owns nothing here
        {"--player 40 --units --cities", 0, 0},
        {"--player 1", 0, 0},                   // neither box ticked
    };
    for (const Case& c : cases) {
        const CliResult r = run(std::string("render small.sav -o marks.png ") + c.options);
        ASSERT_EQ(r.exitCode, 0) << c.options << ": " << r.err;
        const std::optional<RgbPicture> png = picture("marks.png");
        ASSERT_TRUE(png);
        EXPECT_EQ(png->at(4, 6) == unitMarker, c.unit != 0) << c.options;
        EXPECT_EQ(png->at(8, 10) == cityMarker, c.city != 0) << c.options;
    }
}

}  // namespace
