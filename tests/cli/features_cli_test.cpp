// tilewerk with a features layer: palette --features, convert --features (what is written
// where the layout puts it, refusals and moves, warnings, usage errors) and export --features
// (the reference map's features come back exactly through convert; a file of rules of its own
// leaves its resources out; earlier editions and saves give an empty layer). The colours are
// those of the README's features legend.
#include <gtest/gtest.h>
#include <filesystem>
#include "../unit/gamefiles/game_file_builder.h"
#include "cli_runner.h"
#include "../unit/gamefiles/scenario_file_reading.h"
#include "image/bmp_decoder.h"
#include "image/bmp_encoder.h"
#include "map/terrain_palette.h"

namespace fs = std::filesystem;

namespace {

constexpr ColourRef horses = makeColour(150, 75, 50), whales = makeColour(0, 0, 150), hut = makeColour(255, 255, 0);
constexpr ColourRef start = makeColour(220, 0, 0), riverNE = makeColour(90, 30, 255);
constexpr ColourRef white = makeColour(255, 255, 255);

int32_t int32At(const std::vector<uint8_t>& b, size_t at) {
    return int32_t(uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24);
}

class FeaturesCli : public CliFolderTest {
protected:
    void SetUp() override {
        CliFolderTest::SetUp();
        copyPalette();
    }
    struct Pixel {
        int32_t x, y;
        ColourRef colour;
    };
    void writeImage(const std::string& name, int32_t w, int32_t h, ColourRef fill, const std::vector<Pixel>& pixels) {
        Image image{w, h, std::vector<uint32_t>(size_t(w) * size_t(h), fill)};
        for (const Pixel& p : pixels) image.pixels[size_t(p.y) * size_t(w) + size_t(p.x)] = p.colour;
        write(name, encodeBmp24(image));
    }
    // 16 x 16 grassland, and a features layer on white.
    void writeMapAndLayer(const std::vector<Pixel>& features) {
        writeImage("map.bmp", 16, 16, builtInPalette()[2], {});
        writeImage("features.bmp", 16, 16, white, features);
    }
    std::optional<Image> readImage(const std::string& name) {
        const std::vector<uint8_t> bytes = read(name);
        return decodeBmp(bytes.data(), bytes.size());
    }
    static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(FeaturesCli, PaletteWritesTheFeaturesPaletteOnceAndKeepsOtherFiles) {
    CliResult r = run("palette --features");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Wrote Tilewerk Features Palette.bmp\n");
    const std::optional<Image> image = readImage("Tilewerk Features Palette.bmp");
    ASSERT_TRUE(image);
    size_t horsesPixels = 0, startPixels = 0;
    for (ColourRef c : image->pixels) {
        horsesPixels += c == horses;
        startPixels += c == start;
    }
    EXPECT_GT(horsesPixels, 100u);  // a swatch to pick from
    EXPECT_GT(startPixels, 100u);
    EXPECT_EQ(run("palette --features").exitCode, 0);  // its own image again
    const std::vector<uint8_t> terrainPalette = read("Tilewerk Palette.bmp");
    r = run("palette --features -o 'Tilewerk Palette.bmp'");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(has(r.err, "it exists and is not the features palette image")) << r.err;
    EXPECT_EQ(read("Tilewerk Palette.bmp"), terrainPalette);
}

TEST_F(FeaturesCli, ConvertWritesThePaintedFeatures) {
    // Tile i of the 16 x 16 map is the pair (2 (i mod 8), i div 8): Horses on tile 1 with a
    // start, a hut on tile 10 (a stroke two pixels wide), a river edge NE on tile 34.
    writeMapAndLayer({{2, 0, horses}, {3, 0, start}, {4, 1, hut}, {5, 1, hut}, {5, 4, riverNE}});
    const CliResult r = run("convert map.bmp -o out.biq --features features.bmp");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<uint8_t> f = read("out.biq");
    ASSERT_EQ(f.size(), 8725u + 49u * 128u + 12u + 20u);
    auto record = [](size_t i) { return 1092 + 49 * i; };
    // Nothing added to what is painted but bonus grassland. The start's radius on the top row
    // (README's score): the 12 grassland tiles of y >= 0 (3 x 2 food each), the Horses (1
    // commerce) and a shield for each of them that is bonus grassland.
    int32_t bonusGrassland = 0;
    for (const auto& [dx, dy] : {std::pair{-2, 0}, {0, 0}, {2, 0}, {-3, 1}, {-1, 1}, {1, 1}, {3, 1}, {-2, 2}, {0, 2}, {2, 2},
                                 {-1, 3}, {1, 3}}) {
        const int32_t x = (2 + dx + 16) % 16, y = dy;
        bonusGrassland += int32At(f, record(size_t(y * 8 + x / 2)) + 43) & 0x01;
    }
    const std::string score = std::to_string(72 + 1 + bonusGrassland);
    EXPECT_TRUE(has(r.out, "Features: 1 resource, 1 start location (score " + score + " weakest, " + score +
                               " strongest: 100 %), 1 goody hut, 0 barbarian camps, rivers on 2 tiles\n"))
        << r.out;
    EXPECT_EQ(int32At(f, record(1) + 6), 0);        // Horses
    EXPECT_EQ(int32At(f, record(1) + 43), 0x08);    // the start bit
    EXPECT_EQ(int32At(f, record(10) + 33), 0x20);   // the hut
    EXPECT_EQ(f[record(34) + 4], 0x02);             // NE of (4, 4)
    EXPECT_EQ(f[record(26) + 4], 0x20);             // SW of (5, 3)
    EXPECT_EQ(int32At(f, 816), 1);                  // one Horses in WMAP
    // SLOC after CONT (one body, 20 bytes): count 1, then length 16, owner type 0, owner 0,
    // x 2, y 0. A 4-player world size warns of too few.
    const size_t sloc = record(128) + 20;
    EXPECT_EQ(int32At(f, sloc + 4), 1);
    EXPECT_EQ(int32At(f, sloc + 8), 16);
    EXPECT_EQ(int32At(f, sloc + 12), 0);
    EXPECT_EQ(int32At(f, sloc + 20), 2);
    EXPECT_EQ(int32At(f, sloc + 24), 0);
    EXPECT_TRUE(has(r.err, "features.bmp: 1 start location, fewer than the 4 civilisations of world size 0 Tiny"))
        << r.err;
}

TEST_F(FeaturesCli, AMisplacedResourceIsRefusedOrMoved) {
    // Whales on grassland at the pair of tile 10, pixels (4, 1) and (5, 1). Ocean fills the
    // corner x >= 8, y >= 10, sea its own corner x >= 12, y >= 13: the repairs make the water
    // beside land coast, and the sea inside stays sea, where Whales may lie.
    std::vector<Pixel> terrain;
    for (int32_t y = 10; y < 16; ++y)
        for (int32_t x = 8; x < 16; ++x) terrain.push_back({x, y, builtInPalette()[y >= 13 && x >= 12 ? 11 : 13]});
    writeImage("map.bmp", 16, 16, builtInPalette()[2], terrain);
    writeImage("features.bmp", 16, 16, white, {{4, 1, whales}});
    write("out.biq", {1, 2, 3});
    CliResult r = run("convert map.bmp -o out.biq --features features.bmp");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err,
              "tilewerk: features.bmp: 1 painted item lies where the game does not allow it: Whales at pixel (4, 1) "
              "on grassland (it lies on sea); --repair-features moves each to the nearest tile that allows it\n");
    EXPECT_EQ(read("out.biq"), (std::vector<uint8_t>{1, 2, 3}));
    r = run("convert map.bmp -o out.biq --features features.bmp --repair-features");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(has(r.out, "Moved Whales from pixel (4, 1) (grassland) to pixel (")) << r.out;
    const std::optional<LastEditionScenario> back = [&] {
        const std::vector<uint8_t> b = read("out.biq");
        return readScenarioFile(b).scenario;
    }();
    ASSERT_TRUE(back);
    size_t whalesOnSea = 0;
    const std::vector<uint8_t> b = read("out.biq");
    for (size_t i = 0; i < back->resources.size(); ++i)
        if (back->resources[i] == 16) whalesOnSea += b[1092 + 49 * i + 38] == 0xCC;
    EXPECT_EQ(whalesOnSea, 1u);
    // Resources placed automatically: the painted ones are not looked at, so not refused.
    r = run("convert map.bmp -o auto.biq --features features.bmp --resources auto");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(has(r.err, "features.bmp: the resources painted on 1 tile are not used (--resources auto)")) << r.err;
}

// check --edition last with a layer says what convert would write from it, in convert's words.
TEST_F(FeaturesCli, CheckSaysWhatConvertWouldWriteFromTheLayer) {
    writeMapAndLayer({{2, 0, horses}, {3, 0, start}, {4, 1, hut}});
    const CliResult check = run("check map.bmp --edition last --features features.bmp");
    ASSERT_EQ(check.exitCode, 0) << check.err;
    EXPECT_TRUE(has(check.out, "Features convert would write (resources painted, start locations painted, goody huts "
                               "painted, rivers painted; painted: from features.bmp):\n")) << check.out;
    const CliResult convert = run("convert map.bmp -o out.biq --features features.bmp");
    ASSERT_EQ(convert.exitCode, 0) << convert.err;
    const size_t at = convert.out.find("Features: ");
    ASSERT_NE(at, std::string::npos) << convert.out;
    EXPECT_TRUE(has(check.out, convert.out.substr(at))) << check.out;
    // The one start, where it was painted: (2, 0), on grassland, its score as convert's line
    // says; 2 + 3 x 2 - 6 food to spare at size 3.
    const size_t score = convert.out.find("(score ");
    ASSERT_NE(score, std::string::npos) << convert.out;
    EXPECT_TRUE(has(check.out, "  1 (2, 0) grassland: score " + convert.out.substr(score + 7, convert.out.find(' ', score + 7) -
                                                                                                  score - 7) +
                                   ", food surplus +2 at size 3, no fresh water or coast, 12 land tiles in its radius; "
                                   "luxuries within 7: none; nearest Horses 0, Iron none, other start none; bonus in "
                                   "its radius: none\n"))
        << check.out;
    EXPECT_TRUE(has(check.out, "tilewerk: warning: features.bmp: 1 start location, fewer than the 4 civilisations"))
        << check.out;
    // Wrong uses are check's usage errors, as they are convert's.
    EXPECT_EQ(run("check map.bmp --features features.bmp").exitCode, 2);
    EXPECT_EQ(run("check map.bmp --edition last --repair-features").exitCode, 2);
    EXPECT_EQ(run("check map.bmp --edition last --huts painted").exitCode, 2);
}

TEST_F(FeaturesCli, WrongUsesAreRefused) {
    writeMapAndLayer({});
    writeImage("small.bmp", 16, 14, white, {});
    writeImage("stray.bmp", 16, 16, white, {{7, 7, makeColour(1, 2, 3)}, {9, 3, makeColour(1, 2, 3)}});
    fs::create_symlink("features.bmp", folder / "layer.biq");
    const struct {
        const char* args;
        int status;
        const char* says;
    } cases[] = {
        {"convert map.bmp -o out.bic --features features.bmp", 2, "are for the last edition"},
        {"convert map.bmp -o out.biq --repair-features", 2, "--repair-features needs a features layer"},
        {"convert map.bmp -o out.biq --rivers painted", 2, "--rivers painted needs a features layer"},
        {"convert map.bmp -o out.biq --rivers sideways", 2, "--rivers"},
        {"convert map.bmp -o out.biq --features small.bmp", 1,
         "small.bmp is 16x14, the map map.bmp 16x16; a features layer has the size of its map"},
        {"convert map.bmp -o out.biq --features missing.bmp", 1, "cannot read missing.bmp"},
        {"convert map.bmp -o layer.biq --features features.bmp", 1, "will not write layer.biq: it is the input features.bmp"},
        {"convert map.bmp -o out.biq --features stray.bmp", 0,
         "stray.bmp: 2 pixels are of no features colour and mean nothing, the first at (9, 3)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const CliResult r = run(c.args);
        EXPECT_EQ(r.exitCode, c.status) << r.err;
        EXPECT_TRUE(has(r.err, c.says)) << r.err;
    }
}

TEST_F(FeaturesCli, RiversComeFromTheLayerOrAreDrawnOrLeftOut) {
    writeMapAndLayer({{5, 4, riverNE}});
    CliResult r = run("convert map.bmp -o none.biq --features features.bmp --rivers none");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(has(r.err, "features.bmp: the river edges painted on 1 tile are not used (--rivers none)")) << r.err;
    EXPECT_TRUE(has(r.out, "rivers on 0 tiles")) << r.out;
    std::vector<uint8_t> f = read("none.biq");
    for (size_t i = 0; i < 128; ++i) EXPECT_EQ(f[1092 + 49 * i + 4], 0) << i;

    fs::copy_file(fs::path(TILEWERK_DATA_DIR) / "samples" / "island-100.bmp", folder / "island.bmp");
    r = run("convert island.bmp -o drawn.biq --rivers auto");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(has(r.out, " rivers drawn)\n")) << r.out;
    f = read("drawn.biq");
    size_t riverTiles = 0;
    for (size_t i = 0; i < 5000; ++i) riverTiles += f[1092 + 49 * i + 4] != 0;
    EXPECT_GT(riverTiles, 0u);
    EXPECT_TRUE(has(r.out, "rivers on " + std::to_string(riverTiles) + " tiles")) << r.out;
    // The same map and seed, the same rivers.
    ASSERT_EQ(run("convert island.bmp -o again.biq --rivers auto").exitCode, 0);
    EXPECT_EQ(read("again.biq"), f);

    // By default rivers are drawn where there is neither a features layer nor a game file the
    // map is like; a layer without river edges means none, and --rivers none writes none.
    writeImage("island-features.bmp", 100, 100, white, {});
    const struct {
        const char* options;
        bool rivers;
        const char* source;  // as check names it
    } cases[] = {
        {"", true, "auto"},
        {"--rivers none", false, "none"},
        {"--features island-features.bmp", false, "painted"},
        {"--like drawn.biq", false, "none"},
        {"--like drawn.biq --rivers auto", true, "auto"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        r = run(std::string("convert island.bmp -o case.biq ") + c.options);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        f = read("case.biq");
        size_t tiles = 0;
        for (size_t i = 0; i < 5000; ++i) tiles += f[1092 + 49 * i + 4] != 0;
        EXPECT_EQ(tiles > 0, c.rivers) << tiles;
        const CliResult check = run(std::string("check island.bmp --edition last ") + c.options);
        EXPECT_TRUE(has(check.out, std::string("rivers ") + c.source + (c.source[0] == 'p' ? ";" : "):"))) << check.out;
    }
}

// The scenario a map is like brings its bonus grassland: its bits are kept tile for tile, none
// drawn anew, whatever the seed; without it the seed draws its own.
TEST_F(FeaturesCli, TheBonusGrasslandOfTheScenarioAMapIsLikeIsKept) {
    fs::copy_file(fs::path(TILEWERK_DATA_DIR) / "samples" / "island-100.bmp", folder / "island.bmp");
    ASSERT_EQ(run("convert island.bmp -o source.biq --seed 1").exitCode, 0);
    ASSERT_EQ(run("convert island.bmp -o like.biq --seed 2 --like source.biq").exitCode, 0);
    ASSERT_EQ(run("convert island.bmp -o unlike.biq --seed 2").exitCode, 0);
    const std::vector<uint8_t> source = read("source.biq"), like = read("like.biq"), unlike = read("unlike.biq");
    size_t bonus = 0, differentUnlike = 0;
    for (size_t i = 0; i < 5000; ++i) {
        const size_t at = 1092 + 49 * i + 43;
        bonus += int32At(source, at) & 0x01;
        EXPECT_EQ(int32At(like, at) & 0x01, int32At(source, at) & 0x01) << "tile " << i;
        differentUnlike += (int32At(unlike, at) & 0x01) != (int32At(source, at) & 0x01);
    }
    EXPECT_GT(bonus, 0u) << "the source has bonus grassland to keep";
    EXPECT_GT(differentUnlike, 0u) << "another seed draws other bonus grassland";
}

// The tiles' features of a last-edition file.
LastEditionScenario featuresOf(const std::vector<uint8_t>& file) {
    std::optional<LastEditionScenario> f = readScenarioFile(file).scenario;
    EXPECT_TRUE(f);
    return f.value_or(LastEditionScenario{});
}

std::vector<uint8_t> edgesOf(const std::vector<uint8_t>& rivers) {
    std::vector<uint8_t> edges;
    for (uint8_t r : rivers) edges.push_back(r & 0xAA);
    return edges;
}

TEST_F(FeaturesCli, TheReferenceMapsFeaturesComeBackExactly) {
    const fs::path sample = fs::path(TILEWERK_SAMPLES_DIR) / "custom-map-with-units.biq";
    if (!fs::exists(sample)) GTEST_SKIP() << sample << " is absent: the shared samples are not beside this clone";
    CliResult r = run("export " + quoted(sample.string()) + " -o ref.bmp --features ref-features.bmp");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(has(r.out, "Wrote ref-features.bmp (188 resources, 8 start locations, 25 goody huts, 0 barbarian camps, "
                           "rivers on 267 tiles)\n")) << r.out;
    EXPECT_EQ(r.err, "");
    r = run("convert ref.bmp -o back.biq --features ref-features.bmp --world-size 2 --wrap x --polar-ice on");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<uint8_t> original = read(sample.string()), back = read("back.biq");
    // The reference map's tiles from 1092, 49 bytes each, in both files.
    for (size_t i = 0; i < 5000; ++i) {
        SCOPED_TRACE(i);
        const size_t at = 1092 + 49 * i;
        ASSERT_EQ(int32At(back, at + 6), int32At(original, at + 6));                  // resource
        ASSERT_EQ(back[at + 4], original[at + 4]);                                   // river byte
        ASSERT_EQ(int32At(back, at + 33), int32At(original, at + 33));                // huts
        ASSERT_EQ(int32At(back, at + 43) & 0x08, int32At(original, at + 43) & 0x08);  // starts
        ASSERT_EQ(back[at + 38], original[at + 38]);                                  // terrain
    }
    for (size_t k = 0; k < 26; ++k) EXPECT_EQ(int32At(back, 816 + 4 * k), int32At(original, 816 + 4 * k)) << k;
    EXPECT_EQ(featuresOf(back).startTiles, featuresOf(original).startTiles);

    // Like the reference map, the map gets its bonus grassland too, tile for tile.
    r = run("convert ref.bmp -o liked.biq --features ref-features.bmp --like " + quoted(sample.string()));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<uint8_t> liked = read("liked.biq");
    for (size_t i = 0; i < 5000; ++i) {
        const size_t at = 1092 + 49 * i + 43;
        ASSERT_EQ(int32At(liked, at) & 0x01, int32At(original, at) & 0x01) << "tile " << i;
    }
}

TEST_F(FeaturesCli, AFileOfItsOwnRulesLeavesItsResourcesOutAndGivesBackTheRest) {
    const fs::path sample = fs::path(TILEWERK_SAMPLES_DIR) / "last-edition-mesoamerica.biq";
    if (!fs::exists(sample)) GTEST_SKIP() << sample << " is absent: the shared samples are not beside this clone";
    CliResult r = run("export " + quoted(sample.string()) + " -o meso.bmp --features meso-features.bmp");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(has(r.err, "numbers its resources in rules of its own (21 kinds, not the default rules' 26); "
                           "meso-features.bmp leaves them out")) << r.err;
    EXPECT_TRUE(has(r.out, "(0 resources, 6 start locations, 11 goody huts, 17 barbarian camps, rivers on 314 tiles)"))
        << r.out;
    r = run("convert meso.bmp -o back.biq --features meso-features.bmp --wrap none");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const LastEditionScenario original = featuresOf(read(sample.string())), back = featuresOf(read("back.biq"));
    EXPECT_EQ(back.startTiles, original.startTiles);
    ASSERT_EQ(back.overlays.size(), original.overlays.size());
    for (size_t i = 0; i < back.overlays.size(); ++i) {
        EXPECT_EQ(back.overlays[i] & 0xA0, original.overlays[i] & 0xA0) << i;  // huts and camps
        EXPECT_EQ(back.resources[i], -1) << i;
    }
    // Its edges are all held on both tiles and between land tiles, so they come back as they were.
    EXPECT_EQ(edgesOf(back.rivers), edgesOf(original.rivers));
}

TEST_F(FeaturesCli, EarlierEditionsAndSavesGiveAnEmptyLayerAndSaySo) {
    using namespace game_files;
    const Bytes codes(60 * 60 / 2, 0x22);
    write("first.bic", GameFileBuilder().fill(736).raw(wchrBlock(0)).raw(wmapBlock(60, 60)).raw(tileSection(1800, codes)).bytes());
    CliResult r = run("export first.bic -o first.bmp --features first-features.bmp");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(has(r.err, "first.bic: it has no scenario header of the last edition, so its features are not read; "
                           "first-features.bmp is empty")) << r.err;
    std::optional<Image> layer = readImage("first-features.bmp");
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->width, 60);
    EXPECT_EQ(layer->height, 60);
    EXPECT_EQ(layer->pixels, std::vector<ColourRef>(3600, white));

    const fs::path save = fs::path(TILEWERK_SAMPLES_DIR) / "conquests-60x60.sav";
    if (!fs::exists(save)) GTEST_SKIP() << save << " is absent: the shared samples are not beside this clone";
    r = run("export " + quoted(save.string()) + " -o save.bmp --features save-features.bmp");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(has(r.err, "it is a saved game, so its features are not read; save-features.bmp is empty")) << r.err;
    layer = readImage("save-features.bmp");
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->pixels, std::vector<ColourRef>(3600, white));
    r = run("export " + quoted(save.string()) + " -o same.bmp --features same.bmp");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(has(r.err, "will not write same.bmp twice")) << r.err;
}

}  // namespace
