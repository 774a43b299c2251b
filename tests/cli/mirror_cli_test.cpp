// tilewerk mirror: the map and its features layer completed and written as marked bitmaps,
// the errors that leave everything unwritten, and the output rules every command keeps
// (never over an input, never over a painted bitmap without --force).
#include <gtest/gtest.h>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>
#include "cli_runner.h"
#include "features/features_palette.h"
#include "features/map_features.h"
#include "image/bmp_decoder.h"
#include "image/bmp_encoder.h"

namespace {

// ColourRef holds blue in its high byte and red in its low one, so grassland, #848E29, is 0x298E84
// and ocean, #004152, is 0x524100.
constexpr ColourRef ocean = 0x524100, grassland = 0x298E84;

// Googletest makes a new fixture object and runs SetUp before each test, so every test starts from
// the same painted inputs, good and bad, and may overwrite them. The tests run the command line on
// these files by name, then judge the result by exit code, printed text and the decoded pixels or
// raw bytes of the outputs.
class MirrorCli : public CliFolderTest {
protected:
    void SetUp() override {
        // The override hides the base set-up, so it has to be called here, ahead of the first
        // write.
        CliFolderTest::SetUp();
        // 20 x 20 ocean with the land tiles (4, 4) and (3, 5), which share an edge: pixel pairs
        // 4-5 of row 4 and 2-3 of row 5.
        Image map{20, 20, std::vector<ColourRef>(400, ocean)};
        // A pixel's index is row * 20 + column. All the land lies in the left half and in the top
        // half, so each axis tried below has land in the part it copies from.
        for (const int32_t at : {4 * 20 + 4, 4 * 20 + 5, 5 * 20 + 2, 5 * 20 + 3}) map.pixels[size_t(at)] = grassland;
        write("map.bmp", encodeBmp24(map));
        // Its layer: a start with a river on its NE edge at (4, 4), Horses at (3, 5).
        Image layer{20, 20, std::vector<ColourRef>(400, featuresBackground)};
        // Within a tile's pair, the right pixel carries the start and rivers and the left one the
        // resource: column 5 is the right pixel of tile (4, 4), column 2 the left pixel of tile
        // (3, 5).
        layer.pixels[4 * 20 + 5] = startAndRiverColour({true, riverEdgeNE});
        layer.pixels[5 * 20 + 2] = featureItemColour(0);
        write("map-features.bmp", encodeBmp24(layer));
        // 22 is even, so the rows still hold whole tiles, but it is not a multiple of 4, which
        // mirroring left to right needs.
        write("wide.bmp", encodeBmp24(Image{22, 20, std::vector<ColourRef>(440, ocean)}));
        write("small-features.bmp", encodeBmp24(Image{10, 10, std::vector<ColourRef>(100, featuresBackground)}));
        // A valid bitmap without Tilewerk's mark, which the command must therefore take for
        // somebody's painting.
        write("mine.bmp", encodeBmp24(Image{4, 2, std::vector<ColourRef>(8, 0x123456)}));
        write("junk.bmp", {'n', 'o', 't', ' ', 'a', ' ', 'b', 'm', 'p'});
    }
    // A file that does not decode is reported with EXPECT, because googletest's ASSERT macros work
    // only in functions returning void; the caller then gets an empty Image.
    Image image(const std::string& name) const {
        const std::vector<uint8_t> bytes = read(name);
        const std::optional<Image> decoded = decodeBmp(bytes.data(), bytes.size());
        EXPECT_TRUE(decoded) << name;
        return decoded.value_or(Image{});
    }
    // Bytes 6 to 9 are the two reserved fields of a bitmap's file header, where the mark is kept.
    // A file too short to have them gives an empty string, which matches no mark.
    static std::string markOf(const std::vector<uint8_t>& file) {
        return file.size() >= 10 ? std::string(file.begin() + 6, file.begin() + 10) : std::string();
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(folder / name); }
};

// The pixel pair of tile (x, y) on a 20-wide bitmap.
std::vector<ColourRef> pairOf(const Image& image, int32_t x, int32_t y) {
    // Halving and doubling rounds an odd x down to the pair's left pixel: (3, 5) gives 5 * 20 + 2
    // = 102, so pixels 102 and 103.
    const size_t at = size_t(y) * 20 + size_t(x / 2 * 2);
    return {image.pixels[at], image.pixels[at + 1]};
}

TEST_F(MirrorCli, WritesTheMapAndItsLayerMirroredAndMarked) {
    // The counts in the expected text follow from x going to 18 - x. Each row has 10 tiles, 5 of
    // them in the left half, so 100 are sources. Even rows copy all 5 (50 tiles); in odd rows x =
    // 9 lands on itself, leaving 4 (40 tiles). x = 19 would go to -1, so that tile is kept in each
    // of the 10 odd rows: 100 + 90 + 10 = 200.
    const CliResult r =
        run("mirror map.bmp --axis lr -o out.bmp --features map-features.bmp --features-output out-features.bmp");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "Wrote out.bmp (20x20, --axis lr: the left half, 100 tiles, mirrored onto 90 tiles; 10 tiles without a "
              "partner kept)\nWrote out-features.bmp (2 resources, 2 start locations, 0 goody huts, 0 barbarian "
              "camps, rivers on 4 tiles)\n");
    EXPECT_EQ(markOf(read("out.bmp")), "Twx1");
    EXPECT_EQ(markOf(read("out-features.bmp")), "Twx1");
    // lr sends x to 18 - x: (4, 4) to (14, 4), (3, 5) to (15, 5); nothing else is land.
    const Image map = image("out.bmp");
    // Counting over the whole map catches stray land that the four tile checks would miss: 4 tiles
    // of 2 pixels make 8.
    size_t landPixels = 0;
    for (const ColourRef c : map.pixels) landPixels += c == grassland;
    EXPECT_EQ(landPixels, 8u);
    for (const auto& [x, y] : {std::pair{4, 4}, {3, 5}, {14, 4}, {15, 5}})
        EXPECT_EQ(pairOf(map, x, y), (std::vector<ColourRef>{grassland, grassland})) << x << ", " << y;
    // The start and its NE edge (toward (5, 3)) become a start with a NW edge (toward (13, 3));
    // both edges are on both their tiles; Horses moves to (15, 5).
    const Image layer = image("out-features.bmp");
    const ColourRef white = featuresBackground;
    EXPECT_EQ(pairOf(layer, 4, 4), (std::vector<ColourRef>{white, startAndRiverColour({true, riverEdgeNE})}));
    // The input paints this river on (4, 4) alone, so its presence here shows that the command
    // fills in the neighbour's side.
    EXPECT_EQ(pairOf(layer, 5, 3), (std::vector<ColourRef>{white, startAndRiverColour({false, riverEdgeSW})}));
    EXPECT_EQ(pairOf(layer, 14, 4), (std::vector<ColourRef>{white, startAndRiverColour({true, riverEdgeNW})}));
    EXPECT_EQ(pairOf(layer, 13, 3), (std::vector<ColourRef>{white, startAndRiverColour({false, riverEdgeSE})}));
    EXPECT_EQ(pairOf(layer, 3, 5), (std::vector<ColourRef>{featureItemColour(0), white}));
    // Horses stay on the left pixel of the pair, column 14. Flipping plain pixels would have moved
    // them from column 2 to column 17.
    EXPECT_EQ(pairOf(layer, 15, 5), (std::vector<ColourRef>{featureItemColour(0), white}));
}

// The converter's own continents (docs/formats.md, "Continents") of each completed map: the
// painted pair and one whole image of it per other part; a paint program's flip would give 3.
TEST_F(MirrorCli, TheConverterFindsOneLandmassPerPart) {
    copyPalette();
    const struct {
        const char* axis;
        const char* land;
    } cases[] = {{"lr", "of which 2 land"}, {"tb", "of which 2 land"}, {"rot180", "of which 2 land"},
                 {"quad", "of which 4 land"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.axis);
        // From the second case on, out.bmp already exists; it is replaced without --force because
        // the previous pass marked it.
        ASSERT_EQ(run(std::string("mirror map.bmp -o out.bmp --axis ") + c.axis).exitCode, 0);
        const CliResult r = run("convert out.bmp -o out.biq --terrain-only");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.out.find(c.land), std::string::npos) << r.out;
    }
}

TEST_F(MirrorCli, RefusesWhatItCannotMirrorAndWritesNothing) {
    // Exit code 2 goes with a command line that is wrong in itself, 1 with files that cannot be
    // used. The texts are searched for as parts of stderr, so a short one pins only the words that
    // matter.
    const struct {
        std::string args;
        int exitCode;
        std::string says;
    } cases[] = {
        {"mirror missing.bmp --axis lr -o out.bmp", 1, "missing.bmp"},
        {"mirror junk.bmp --axis lr -o out.bmp", 1, "tilewerk: junk.bmp cannot be loaded as a bitmap: "},
        {"mirror wide.bmp --axis lr -o out.bmp", 1,
         "tilewerk: cannot mirror wide.bmp with --axis lr: it is 22x20, and its halves would cut the middle tiles in "
         "two: the width must be a multiple of 4; nothing written\n"},
        {"mirror wide.bmp --axis quad -o out.bmp", 1, "cannot mirror wide.bmp with --axis quad: it is 22x20"},
        {"mirror map.bmp --axis lr -o out.bmp --features small-features.bmp --features-output f.bmp", 1,
         "tilewerk: small-features.bmp is 10x10, the map map.bmp 20x20; a features layer has the size of its map\n"},
        {"mirror map.bmp --axis lr -o out.bmp --features map-features.bmp", 2,
         "--features and --features-output go together"},
        {"mirror map.bmp --axis diagonal -o out.bmp", 2, "--axis"},
        {"mirror map.bmp -o out.bmp", 2, "--axis"},
        {"mirror map.bmp --axis lr -o out.png", 2, "will not write out.png as a bitmap"},
        {"mirror map.bmp --axis lr -o out.bmp --features map-features.bmp --features-output f.png", 2,
         "will not write f.png as a bitmap"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const CliResult r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
        // All four names are checked in each case: when only the features layer is at fault, the
        // map, which could have been mirrored, must not be written either.
        for (const char* output : {"out.bmp", "out.png", "f.bmp", "f.png"}) EXPECT_FALSE(exists(output)) << output;
    }
}

TEST_F(MirrorCli, NeverWritesOverAnInputOrAPaintedBitmapWithoutForce) {
    // Taken before any run, so that the files can be compared byte for byte after each refusal.
    const std::vector<uint8_t> map = read("map.bmp"), layer = read("map-features.bmp"), mine = read("mine.bmp");
    const struct {
        std::string args;
        std::string says;
    } cases[] = {
        {"mirror map.bmp --axis tb -o map.bmp", "tilewerk: will not write map.bmp: it is the input map.bmp"},
        {"mirror map.bmp --axis tb -o out.bmp --features map-features.bmp --features-output map-features.bmp",
         "tilewerk: will not write map-features.bmp: it is the input map-features.bmp"},
        {"mirror map.bmp --axis tb -o mine.bmp",
         "tilewerk: will not replace mine.bmp: it looks painted (not written by Tilewerk, or saved since); use "
         "--force to replace it\n"},
        {"mirror map.bmp --axis tb -o out.bmp --features map-features.bmp --features-output mine.bmp",
         "tilewerk: will not replace mine.bmp: it looks painted"},
        {"mirror map.bmp --axis tb -o out.bmp --features map-features.bmp --features-output out.bmp",
         "tilewerk: will not write out.bmp twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const CliResult r = run(c.args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(read("map.bmp"), map);
        EXPECT_EQ(read("map-features.bmp"), layer);
        EXPECT_EQ(read("mine.bmp"), mine);
        // In the cases where only the second output is refused, out.bmp itself would have been
        // allowed; its absence shows that both outputs are checked before either is written.
        EXPECT_FALSE(exists("out.bmp"));
    }
    // Its own earlier output is replaced without asking; a painted bitmap with --force.
    ASSERT_EQ(run("mirror map.bmp --axis lr -o out.bmp").exitCode, 0);
    const CliResult again = run("mirror map.bmp --axis tb -o out.bmp");
    EXPECT_EQ(again.exitCode, 0) << again.err;
    // tb sends y to 18 - y, so (4, 4) lands on (4, 14). The lr run left ocean there, which proves
    // that the file was really replaced.
    EXPECT_EQ(pairOf(image("out.bmp"), 4, 14), (std::vector<ColourRef>{grassland, grassland}));
    const CliResult forced = run("mirror map.bmp --axis tb -o mine.bmp --force");
    EXPECT_EQ(forced.exitCode, 0) << forced.err;
    // The same mirroring under another name gives the same bytes, mark included.
    EXPECT_EQ(read("mine.bmp"), read("out.bmp"));
}

}  // namespace
