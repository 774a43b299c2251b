// render --show-features and the preview of a bitmap as the scenario convert would write
// (--edition last), and the feature counts of info. The painted layer's colours are those of
// the README's features legend.
#include <gtest/gtest.h>
#include <filesystem>
#include "../unit/gamefiles/scenario_with_features.h"
#include "cli_runner.h"
#include "image/bmp_encoder.h"
#include "map/terrain_palette.h"
#include "png_reading.h"

namespace fs = std::filesystem;

namespace {

// Runs the built program on small painted bitmaps and hand-made scenarios, and checks exit codes,
// messages and pictures. Each test first writes its inputs into the test folder, then runs
// commands there, and reads any PNG back for comparison. The preview tests set convert and render
// against each other: the same map, feature layer and options go to both, so the scenario convert
// writes serves as the expected result. The info test instead sets known tile fields and compares
// the printed counts.
constexpr ColourRef horses = makeColour(150, 75, 50), whales = makeColour(0, 0, 150), hut = makeColour(255, 255, 0);
constexpr ColourRef start = makeColour(220, 0, 0), riverNE = makeColour(90, 30, 255);
constexpr ColourRef white = makeColour(255, 255, 255);

class RenderFeaturesCli : public CliFolderTest {
protected:
    void SetUp() override {
        CliFolderTest::SetUp();
        copyPalette();
    }
    struct Pixel {
        int32_t x, y;
        ColourRef colour;
    };
    // Positions are pixels, not tiles, and must lie inside the square: with side 16, {9, 8}
    // becomes index 8 * 16 + 9 = 137. Nothing checks the range, and a later entry for the same
    // pixel replaces an earlier one.
    void writeImage(const std::string& name, ColourRef fill, const std::vector<Pixel>& pixels, int32_t side = 16) {
        Image image{side, side, std::vector<uint32_t>(size_t(side * side), fill)};
        for (const Pixel& p : pixels) image.pixels[size_t(p.y) * size_t(side) + size_t(p.x)] = p.colour;
        write(name, encodeBmp24(image));
    }
    // An unreadable picture fails the test here but still returns an empty one, because gtest's
    // ASSERT macros cannot be used in a function that returns a value.
    RgbPicture picture(const std::string& name) {
        const std::optional<RgbPicture> p = readPng((folder / name).string());
        EXPECT_TRUE(p) << name;
        return p.value_or(RgbPicture{});
    }
    static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(RenderFeaturesCli, ThePreviewIsTheRenderOfTheWrittenFile) {
    writeImage("map.bmp", builtInPalette()[2], {});
    // Pixels 2 and 3 of row 0 are the two halves of one tile, so that tile carries both Horses and
    // a start.
    writeImage("features.bmp", white, {{2, 0, horses}, {3, 0, start}, {4, 1, hut}, {5, 4, riverNE}, {9, 8, start}});
    // Convert and the preview must get the same string; a different seed could put the automatic
    // huts elsewhere and the pictures would differ.
    const std::string options = " --features features.bmp --huts auto --seed 7";
    CliResult r = run("convert map.bmp -o out.biq" + options);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    struct Case {
        std::string render;  // what follows the file
        // 0 leaves the width unchecked, as in the case with a legend, where the picture is not
        // just 16 pixels times the zoom.
        uint32_t width;      // of the picture: 16 pixels of the map at the zoom
    };
    const Case cases[] = {
        {"--show-features", 128},          {"--show-features --zoom 2 --legend", 0},
        {"--show-features --zoom 16", 256}, {"", 16},
        {"--zoom 8", 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.render);
        r = run("render out.biq -o written.png " + c.render);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // Only the preview takes the feature options; out.biq already holds the features.
        r = run("render map.bmp --edition last -o preview.png " + c.render + options);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const RgbPicture written = picture("written.png"), preview = picture("preview.png");
        if (c.width) {
            EXPECT_EQ(written.width, c.width);
        }
        EXPECT_EQ(preview.width, written.width);
        EXPECT_EQ(preview.height, written.height);
        // A plain comparison inside EXPECT_TRUE keeps a failure from printing both pixel buffers.
        EXPECT_TRUE(preview.rgb == written.rgb) << "the pixels differ";
    }
    // The marks are there: the picture with features is not the one without.
    run("render out.biq -o plain.png --zoom 8");
    // With no --zoom, --show-features draws at 8, as the 128-pixel case above shows. The plain
    // render asks for 8 too, so a difference in size cannot make this check pass.
    run("render out.biq -o marked.png --show-features");
    EXPECT_FALSE(picture("plain.png").rgb == picture("marked.png").rgb);
}

TEST_F(RenderFeaturesCli, AMapConvertRefusesIsNotPreviewed) {
    writeImage("map.bmp", builtInPalette()[2], {});
    // The whales lie on a map that is grassland all over, which convert refuses.
    writeImage("features.bmp", white, {{4, 1, whales}});
    const CliResult convert = run("convert map.bmp -o out.biq --features features.bmp");
    ASSERT_EQ(convert.exitCode, 1);
    const CliResult render = run("render map.bmp --edition last --show-features --features features.bmp -o p.png");
    EXPECT_EQ(render.exitCode, 1);
    // The message is compared with convert's own, so its wording can change without touching this
    // test as long as both commands change together.
    EXPECT_EQ(render.err, convert.err);
    EXPECT_FALSE(fs::exists(folder / "p.png"));
}

TEST_F(RenderFeaturesCli, WrongUsesAreRefused) {
    writeImage("map.bmp", builtInPalette()[2], {});
    ASSERT_EQ(run("convert map.bmp -o out.biq").exitCode, 0);
    writeImage("first.bmp", builtInPalette()[2], {}, 60);
    ASSERT_EQ(run("convert first.bmp -o first.bic").exitCode, 0);
    struct Case {
        std::string args;
        int exitCode;
        std::string says;
    };
    // Exit code 2 marks a wrong command line, 1 a failure of the work itself: that first.bic is of
    // the first edition shows only once the file is read.
    const Case cases[] = {
        {"render out.biq -o p.png --legend", 2, "--legend names the marks of --show-features"},
        {"render out.biq -o p.png --edition last", 2, "--edition last renders a terrain bitmap (.bmp or .png)"},
        {"render map.bmp -o p.png --seed 3", 2, "convert's last-edition options are for a terrain bitmap"},
        {"render map.bmp -o p.png --zoom 3", 2, "--zoom"},
        {"render map.bmp -o p.png --show-features", 2, "for a terrain bitmap, the scenario convert would write"},
        {"render first.bic -o p.png --show-features", 1,
         "tilewerk: first.bic: it is a scenario of the first edition; --show-features "
         "draws the features of a last-edition scenario only; nothing written\n"},
    };
    for (const Case& c : cases) {
        const CliResult r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args;
        EXPECT_TRUE(has(r.err, c.says)) << c.args << "\n" << r.err;
        // The cases share p.png and nothing deletes it, so a case that wrote it would make the
        // later ones fail here as well.
        EXPECT_FALSE(fs::exists(folder / "p.png")) << c.args;
    }
}

TEST_F(RenderFeaturesCli, InfoCountsTheFeaturesOfAHandMadeFile) {
    using namespace game_files;
    // 8 x 4: 16 tiles. Horses on two, Wines on one; huts on two, a camp on one; rivers on
    // three; bonus grassland on one; starts on two.
    std::vector<FeatureTile> tiles = bareTiles(std::vector<uint8_t>(16, 0x22));
    // Resource 0 is a real kind, Horses, so a bare tile must hold some other value; otherwise the
    // count would be far above 2.
    tiles[1].resource = 0, tiles[6].resource = 0, tiles[9].resource = 8;
    tiles[2].overlays = 0x20, tiles[12].overlays = 0x20, tiles[15].overlays = 0x80;
    // Three different river values, one tile each: the count is of tiles with a river, whichever
    // value they hold.
    tiles[3].river = 0x08, tiles[7].river = 0x80, tiles[10].river = 0x02;
    tiles[5].bonuses = 0x01;
    write("hand.biq", scenarioWithFeatures(8, 4, tiles, {{0, 0}, {4, 2}}, 0, 1));
    CliResult r = run("info --json hand.biq");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(has(r.out, "\"startLocations\":2,\"resources\":3,\"resourcesByKind\":{\"Horses\":2,\"Wines\":1},"
                           "\"goodyHuts\":2,\"barbarianCamps\":1,\"riverTiles\":3,\"bonusGrassland\":1,"))
        << r.out;
    r = run("info hand.biq");
    EXPECT_TRUE(has(r.out, "start locations: 2\nresources: 3 (Horses 2, Wines 1)\ngoody huts: 2\nbarbarian camps: 1\n"
                           "river tiles: 3\nbonus grassland: 1\n"))
        << r.out;
    // A file of rules of its own numbers its resources by them: named by their index.
    write("own.biq", scenarioWithFeatures(8, 4, tiles, {{0, 0}}, 0, 1, 30));
    // The tiles are unchanged, so the counts stay 2 and 1 and only the names differ from the first
    // file.
    r = run("info --json own.biq");
    EXPECT_TRUE(has(r.out, "\"resourcesByKind\":{\"resource 0\":2,\"resource 8\":1}")) << r.out;
}

}  // namespace
