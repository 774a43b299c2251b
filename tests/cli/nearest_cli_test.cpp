// --nearest against what paint programs make of a painted map (near_colour_pictures.h): a
// 16-bit save converts to the original's bytes, a soft brush along the coasts keeps the
// original's land continents, a bilinear resize leaves at most 1 % stray pixels. Without
// the option every output is what exact matching makes. And what convert and check say
// when many pixels match no colour, and check --strict for near-miss colours.
#include <gtest/gtest.h>
#include <algorithm>
#include <fstream>
#include <iterator>
#include "cli_runner.h"
#include "image/bmp_decoder.h"
#include "image/bmp_encoder.h"
#include "map/terrain_palette.h"
#include "near_colour_pictures.h"
#include "png_reading.h"

namespace {

using near_colours::bilinearResize;
using near_colours::blurredAtCoasts;
using near_colours::encodeRgb565;
using near_colours::landContinents;

class NearestCliTest : public CliFolderTest {
protected:
    void SetUp() override {
        CliFolderTest::SetUp();
        copyPalette();
        island = decodeBmp(islandBytes().data(), islandBytes().size()).value();
    }
    static std::vector<uint8_t> sampleBytes(const std::string& name) {
        std::ifstream in(std::string(TILEWERK_DATA_DIR) + "/samples/" + name, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static std::vector<uint8_t> islandBytes() { return sampleBytes("island-100.bmp"); }
    // The picture render writes of a bitmap at zoom 1, with the arguments given.
    RgbPicture rendered(const std::string& map, const std::string& arguments) {
        const CliResult r = run("render " + map + " -o shown.png " + arguments);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return readPng((folder / "shown.png").string()).value_or(RgbPicture{});
    }
    Image island;
};

// Sea, coast and ocean are water; every other colour of the palette is land. A pixel of no
// terrain colour is written as ocean, so it counts as water.
bool isWaterColour(ColourRef c) {
    const TerrainPalette& p = builtInPalette();
    return c == p[11] || c == p[12] || c == p[13];
}
bool isLandColour(ColourRef c) {
    const TerrainPalette& p = builtInPalette();
    return std::find(p.begin(), p.begin() + 11, c) != p.begin() + 11;
}

TEST_F(NearestCliTest, ARgb565SaveConvertsToTheOriginalsBytes) {
    write("island.bmp", islandBytes());
    for (const char* output : {"bic", "biq"}) {
        const std::string o = output;
        ASSERT_EQ(run("convert island.bmp -o original." + o).exitCode, 0);
        for (const bool rounded : {true, false}) {
            SCOPED_TRACE(o + (rounded ? ", rounded" : ", truncated"));
            write("copy.bmp", encodeRgb565(island, rounded));
            ASSERT_EQ(run("convert copy.bmp -o exact." + o).exitCode, 0);
            EXPECT_NE(read("exact." + o), read("original." + o));  // the copy's colours do move
            const CliResult r = run("convert copy.bmp --nearest -o near." + o);
            ASSERT_EQ(r.exitCode, 0) << r.err;
            EXPECT_EQ(read("near." + o), read("original." + o));
            EXPECT_NE(r.out.find("Matched with --nearest (within delta E 6)"), std::string::npos) << r.out;
        }
    }
    // render's preview of the last-edition scenario matches as convert does.
    ASSERT_EQ(run("render island.bmp --edition last -o original.png").exitCode, 0);
    write("copy.bmp", encodeRgb565(island, false));
    ASSERT_EQ(run("render copy.bmp --edition last --nearest -o near.png").exitCode, 0);
    EXPECT_EQ(read("near.png"), read("original.png"));
}

TEST_F(NearestCliTest, ASoftBrushAlongTheCoastsKeepsTheLandContinents) {
    const auto continentsOf = [](const RgbPicture& p) {
        return landContinents(int32_t(p.width), int32_t(p.height),
                              [&](int32_t x, int32_t y) { return isLandColour(p.at(uint32_t(x), uint32_t(y))); });
    };
    // One island, and an archipelago whose coasts the brush breaks up.
    for (const char* sample : {"island-100.bmp", "archipelago-60.bmp"}) {
        SCOPED_TRACE(sample);
        const std::vector<uint8_t> bytes = sampleBytes(sample);
        const Image map = decodeBmp(bytes.data(), bytes.size()).value();
        const int original = landContinents(map.width, map.height, [&](int32_t x, int32_t y) {
            return isLandColour(map.pixels[size_t(y) * size_t(map.width) + size_t(x)]);
        });
        ASSERT_GE(original, 1);
        write("soft.bmp", encodeBmp24(blurredAtCoasts(map, isWaterColour)));
        // The tiles that changed between land and water: a brush that shifted the coast.
        const auto shiftedTiles = [&](const RgbPicture& p) {
            int shifted = 0;
            for (int32_t y = 0; y < map.height; ++y) {
                for (int32_t x = 0; x < map.width; x += 2) {
                    const bool land = isLandColour(map.pixels[size_t(y) * size_t(map.width) + size_t(x)]);
                    shifted += land != isLandColour(p.at(uint32_t(x), uint32_t(y)));
                }
            }
            return shifted;
        };
        const RgbPicture exact = rendered("soft.bmp", "");
        const RgbPicture near = rendered("soft.bmp", "--nearest");
        EXPECT_EQ(continentsOf(near), original);
        const int coast = shiftedTiles(exact);  // exact matching: every blurred land pixel is ocean
        EXPECT_GT(coast, 50);
        EXPECT_LE(shiftedTiles(near) * 4, coast) << coast;  // the fill puts most of them back
    }
}

TEST_F(NearestCliTest, ABilinearResizeLeavesAtMostOnePercentStrayPixels) {
    const near_colours::Resized resized = bilinearResize(island, 140, 140);
    write("resized.bmp", encodeBmp24(resized.image));
    const TerrainPalette& p = builtInPalette();
    // A sampled pixel is stray when it is of no terrain colour, or of one that none of the
    // pixels the resize blended into it had.
    const auto strayOf = [&](const RgbPicture& shown) {
        int stray = 0;
        for (uint32_t y = 0; y < 140; ++y) {
            for (uint32_t x = 0; x < 140; x += 2) {
                const ColourRef c = shown.at(x, y);
                bool sourced = false;
                for (const size_t s : resized.sources[size_t(y) * 140 + x]) sourced = sourced || island.pixels[s] == c;
                const bool terrain = std::find(p.begin(), p.begin() + 14, c) != p.begin() + 14;
                if (!terrain || !sourced) ++stray;
            }
        }
        return stray;
    };
    EXPECT_GT(strayOf(rendered("resized.bmp", "")), 1000);  // of 9,800: exact matching fails it
    EXPECT_LE(strayOf(rendered("resized.bmp", "--nearest")), 98);
}

TEST_F(NearestCliTest, WithoutTheOptionColoursOfNoSlotAreWrittenAsOceanAsBefore) {
    // Near-miss and far colours over land and water; the same map with them painted ocean is
    // what exact matching has always written.
    Image offPalette = island, asOcean = island;
    for (size_t i = 0; i < island.pixels.size(); i += 7) {
        const ColourRef c = island.pixels[i];
        offPalette.pixels[i] = i % 2 ? makeColour(uint8_t(redOf(c) ^ 2), greenOf(c), blueOf(c)) : makeColour(250, 0, 250);
        asOcean.pixels[i] = builtInPalette()[13];
    }
    write("off.bmp", encodeBmp24(offPalette));
    write("ocean.bmp", encodeBmp24(asOcean));
    for (const char* output : {"bic", "biq"}) {
        const std::string o = output;
        SCOPED_TRACE(o);
        ASSERT_EQ(run("convert off.bmp -o off." + o).exitCode, 0);
        ASSERT_EQ(run("convert ocean.bmp -o ocean." + o).exitCode, 0);
        EXPECT_EQ(read("off." + o), read("ocean." + o));
    }
    const RgbPicture shown = rendered("off.bmp", "");
    for (size_t i = 0; i < offPalette.pixels.size(); ++i) {
        ASSERT_EQ(shown.at(uint32_t(i % 100), uint32_t(i / 100)), offPalette.pixels[i]) << i;
    }
}

TEST_F(NearestCliTest, ManyUnmatchedPixelsOfA16BitBitmapAreExplained) {
    write("copy.bmp", encodeRgb565(island, false));
    const std::string cause = "more than a tenth of the sampled pixels match no colour, most likely because the bitmap "
                              "is stored in 16 bits a pixel, too few to hold the palette's colours exactly; --nearest "
                              "matches each pixel to the nearest palette colour";
    for (const std::string command : {"convert copy.bmp -o out.bic", "convert copy.bmp -o out.biq"}) {
        SCOPED_TRACE(command);
        const CliResult r = run(command);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_NE(r.err.find("tilewerk: warning: copy.bmp: " + cause), std::string::npos) << r.err;
        EXPECT_EQ(run(command + " --nearest").err.find("more than a tenth"), std::string::npos);
    }
    for (const std::string command : {"check copy.bmp", "check copy.bmp --edition last"}) {
        SCOPED_TRACE(command);
        const CliResult r = run(command);
        EXPECT_NE(r.out.find("tilewerk: warning: copy.bmp: " + cause), std::string::npos) << r.out;
        // Every colour of the copy is a near miss of its own slot's: desert's among them.
        EXPECT_NE(r.out.find("Near-miss colours, within delta E 6 of a terrain colour without equalling it"),
                  std::string::npos);
        EXPECT_NE(r.out.find(": nearest desert #E7DF41, delta E "), std::string::npos) << r.out;
        const CliResult near = run(command + " --nearest");
        EXPECT_EQ(near.out.find("Near-miss"), std::string::npos);
        EXPECT_EQ(near.out.find("more than a tenth"), std::string::npos);
        EXPECT_NE(near.out.find("Matched with --nearest"), std::string::npos);
    }
    // A 24-bit map of the same colours is no 16-bit file: its cause is the near misses.
    write("copy24.bmp", encodeBmp24(decodeBmp(read("copy.bmp").data(), read("copy.bmp").size()).value()));
    EXPECT_NE(run("check copy24.bmp").out.find("most likely because most of them are near-miss colours"),
              std::string::npos);
}

TEST_F(NearestCliTest, CheckStrictFailsForNearMissColours) {
    // All ocean, terrain only: nothing to repair, nothing to place. One pixel of a colour near
    // ocean's is a near miss.
    const ColourRef ocean = builtInPalette()[13];
    Image map{40, 40, std::vector<ColourRef>(1600, ocean)};
    write("ocean.bmp", encodeBmp24(map));
    map.pixels[4 * 40 + 4] = makeColour(uint8_t(redOf(ocean) + 2), greenOf(ocean), blueOf(ocean));
    write("near.bmp", encodeBmp24(map));
    const std::string check = "check --edition last --terrain-only ";
    EXPECT_EQ(run(check + "--strict ocean.bmp").exitCode, 0);
    EXPECT_EQ(run(check + "near.bmp").exitCode, 0);
    const CliResult strict = run(check + "--strict near.bmp");
    EXPECT_EQ(strict.exitCode, 1);
    EXPECT_NE(strict.out.find(": nearest ocean #004152, delta E "), std::string::npos) << strict.out;
    EXPECT_EQ(run(check + "--strict --nearest near.bmp").exitCode, 0);
}

TEST_F(NearestCliTest, NearestIsForBitmapsAndItsToleranceNeedsIt) {
    write("island.bmp", islandBytes());
    EXPECT_EQ(run("convert island.bmp --nearest-within 8 -o out.bic").exitCode, 2);
    EXPECT_EQ(run("check island.bmp --nearest-within -1 --nearest").exitCode, 2);
    EXPECT_EQ(run("convert island.bmp --nearest --nearest-within 8 -o out.bic").exitCode, 0);
    // A game file's map is in the palette's own colours: nothing to match.
    const CliResult render = run("render out.bic --nearest -o out.png");
    EXPECT_EQ(render.exitCode, 2);
    EXPECT_NE(render.err.find("--nearest matches the colours of a terrain bitmap"), std::string::npos) << render.err;
    EXPECT_FALSE(std::filesystem::exists(folder / "out.png"));
    EXPECT_EQ(run("check out.bic --nearest").exitCode, 2);
}

}  // namespace
