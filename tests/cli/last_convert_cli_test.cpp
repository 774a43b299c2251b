// tilewerk convert and check for the last edition: the writer chosen by the output's
// extension or --edition, what convert says, repairs and --strict, the warning about colours
// of no terrain, refusals of sizes outside the limits.
#include <gtest/gtest.h>
#include <filesystem>
#include "cli_runner.h"
#include "image/bmp_encoder.h"
#include "map/terrain_palette.h"

namespace fs = std::filesystem;

namespace {

class LastConvertCli : public CliFolderTest {
protected:
    void SetUp() override {
        CliFolderTest::SetUp();
        copyPalette();
    }
    // Grassland, with the given pixels in other colours.
    void writeMap(const std::string& name, int32_t w, int32_t h, std::vector<std::array<uint32_t, 3>> pixels = {}) {
        Image image{w, h, std::vector<uint32_t>(size_t(w) * size_t(h), builtInPalette()[2])};
        for (const auto& p : pixels) image.pixels[size_t(p[1]) * size_t(w) + p[0]] = p[2];
        write(name, encodeBmp24(image));
    }
    static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(LastConvertCli, TheOutputsExtensionOrTheEditionOptionChoosesTheWriter) {
    writeMap("map.bmp", 60, 40);
    CliResult r = run("convert map.bmp -o map.biq --terrain-only");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<uint8_t> b = read("map.biq");
    EXPECT_EQ(std::string(b.begin(), b.begin() + 8), "BICXVER#");
    EXPECT_EQ(b.size(), 8725u + 49 * 1200 + 12 * 1);  // one body of land, nothing else
    EXPECT_TRUE(has(r.out, "60x40")) << r.out;
    EXPECT_TRUE(has(r.out, "world size 0 Tiny")) << r.out;
    EXPECT_TRUE(has(r.out, "1 continent of which 1 land")) << r.out;
    EXPECT_TRUE(has(r.out, "No tile needed a repair.")) << r.out;
    EXPECT_TRUE(r.err.empty()) << r.err;

    r = run("convert map.bmp -o other.biq --edition last --terrain-only");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(read("other.biq"), b);
    // Without -o, --edition last names the default output for its edition.
    r = run("convert map.bmp --edition last --terrain-only");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.rfind("Wrote Tilewerk Output.biq (last edition, 60x40", 0), 0u) << r.out;
    EXPECT_EQ(read("Tilewerk Output.biq"), b);
    r = run("convert map.bmp -o first.bic --edition first");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(has(r.err, "Specified file is not a valid map size")) << r.err;
    r = run("convert map.bmp -o first.bic --world-size 2");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(has(r.err, "for the last edition")) << r.err;
}

TEST_F(LastConvertCli, SizesOutsideTheLimitsAreRefusedAndTheEarlierFileStays) {
    write("out.biq", {7, 7});
    writeMap("odd.bmp", 30, 31);
    const CliResult r = run("convert odd.bmp -o out.biq");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(has(r.err, "30x31")) << r.err;
    EXPECT_TRUE(has(r.err, "at least 16 with fewer than 65536 tiles")) << r.err;
    EXPECT_EQ(read("out.biq"), (std::vector<uint8_t>{7, 7}));
}

TEST_F(LastConvertCli, RepairsAreCountedListedOrRefusedUnderStrict) {
    // One ocean pixel in grassland: tile (20, 10) becomes coast.
    writeMap("lake.bmp", 40, 20, {{20, 10, builtInPalette()[13]}});
    CliResult r = run("convert lake.bmp -o lake.biq");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(has(r.out, "  1 tile: sea or ocean beside land made coast")) << r.out;
    r = run("check lake.bmp --edition last");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(has(r.out, "allowed for the last edition (400 tiles)")) << r.out;
    EXPECT_TRUE(has(r.out, "tile (20, 10), sampled at pixel (20, 10): sea or ocean beside land made coast, 0xDD -> 0xBB"))
        << r.out;
    r = run("convert lake.bmp -o strict.biq --strict");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(has(r.err, "--strict")) << r.err;
    EXPECT_FALSE(fs::exists(folder / "strict.biq"));
}

TEST_F(LastConvertCli, ManyPixelsOfNoTerrainAreWarnedAboutInBothEditions) {
    std::vector<std::array<uint32_t, 3>> strays;
    for (uint32_t x = 0; x < 60; x += 2) strays.push_back({x, 5, 0x00123456});  // 30 of 1800 sampled: 1.7 %
    writeMap("stray.bmp", 60, 60, strays);
    for (const char* output : {"stray.bic", "stray.biq"}) {
        const CliResult r = run(std::string("convert stray.bmp -o ") + output);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(has(r.err, "30 of 1800 sampled pixels match no terrain colour")) << output << ": " << r.err;
        EXPECT_TRUE(has(r.err, "tilewerk check stray.bmp")) << r.err;
    }
    writeMap("few.bmp", 60, 60, {{0, 0, 0x00123456}});
    // One pixel in 1800 is no cause for a warning; a map of one terrain, with no hills for a
    // river to rise at, gets the one warning that says so.
    EXPECT_EQ(run("convert few.bmp -o few.biq").err,
              "tilewerk: warning: few.bmp: no river drawn: no tile beside hills, mountains or volcano lies where a "
              "river from it can reach water\n");
    EXPECT_TRUE(run("convert few.bmp -o few.biq --rivers none").err.empty());
}

}  // namespace

namespace {

// check says what convert would do with the same options, and so exits as convert does:
// 1 for every map convert refuses, 0 for one it writes.
TEST_F(LastConvertCli, CheckExitsAsConvertWithTheSameOptions) {
    writeMap("lake.bmp", 40, 20, {{20, 10, builtInPalette()[13]}});  // one tile to repair
    writeMap("odd.bmp", 30, 31);
    // 16 x 16 grassland with ocean in one corner; Whales painted on grassland.
    std::vector<std::array<uint32_t, 3>> water;
    for (uint32_t y = 10; y < 16; ++y)
        for (uint32_t x = 8; x < 16; ++x) water.push_back({x, y, builtInPalette()[13]});
    writeMap("coast.bmp", 16, 16, water);
    Image layer{16, 16, std::vector<uint32_t>(256, makeColour(255, 255, 255))};
    layer.pixels[1 * 16 + 4] = makeColour(0, 0, 150);
    write("whales.bmp", encodeBmp24(layer));
    const struct { std::string options; int status; } cases[] = {
        {"lake.bmp --strict", 1},
        {"lake.bmp", 0},
        {"odd.bmp", 1},
        {"coast.bmp --features whales.bmp", 1},
        {"coast.bmp --features whales.bmp --strict --repair-features", 1},
        {"coast.bmp --features whales.bmp --repair-features", 0},
        {"coast.bmp --features whales.bmp --resources auto", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        const CliResult check = run("check " + c.options + " --edition last");
        const CliResult convert = run("convert " + c.options + " -o out.biq");
        EXPECT_EQ(convert.exitCode, c.status) << convert.err;
        EXPECT_EQ(check.exitCode, c.status) << check.out << check.err;
        EXPECT_EQ(has(check.out, "Convert would refuse the map: "), c.status == 1 && c.options != "odd.bmp") << check.out;
        fs::remove(folder / "out.biq");
    }
}

}  // namespace
