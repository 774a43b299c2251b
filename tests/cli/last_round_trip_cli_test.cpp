// A map Tilewerk wrote converts back to itself: convert, export, convert again with the
// file's wrap gives the same terrain byte on every tile, repairs included, and the second
// convert repairs nothing. Painted maps that need repairs, with and without wrap, and every
// real sample (skipped where the samples are absent). The written files are judged and read
// with the test's own tables (last_file_judge.h).
#include <gtest/gtest.h>
#include <filesystem>
#include "../unit/biq/last_file_judge.h"
#include "cli_runner.h"
#include "image/bmp_encoder.h"
#include "map/last_terrain_slots.h"
#include "map/terrain_palette.h"

namespace fs = std::filesystem;

namespace {

class LastRoundTripCli : public CliFolderTest {
protected:
    void SetUp() override {
        CliFolderTest::SetUp();
        copyPalette();
    }

    // convert FROM -o first.biq, export it, convert the export -o second.biq, all with the
    // wrap given; returns what the first convert said. Both files must pass the judge and
    // hold the same terrain bytes.
    std::string roundTrip(const std::string& from, const std::string& wrap) {
        const CliResult first = run("convert " + quoted(from) + " -o first.biq --wrap " + wrap);
        EXPECT_EQ(first.exitCode, 0) << first.err;
        const CliResult exported = run("export first.biq -o first.bmp");
        EXPECT_EQ(exported.exitCode, 0) << exported.err;
        EXPECT_EQ(exported.err, "") << "every code names a terrain";
        const CliResult second = run("convert first.bmp -o second.biq --wrap " + wrap);
        EXPECT_EQ(second.exitCode, 0) << second.err;
        EXPECT_NE(second.out.find("No tile needed a repair."), std::string::npos) << second.out;
        const std::vector<uint8_t> a = read("first.biq"), b = read("second.biq");
        EXPECT_EQ(last_judge::writtenFileFault(a), "");
        const auto fa = last_judge::readWrittenFile(a), fb = last_judge::readWrittenFile(b);
        EXPECT_TRUE(fa && fb);
        if (!fa || !fb) return first.out;
        EXPECT_EQ(fa->map.xWrap, wrap == "x");
        EXPECT_EQ(fb->map.codes.size(), fa->map.codes.size());
        size_t differing = 0;
        for (size_t i = 0; i < fa->map.codes.size() && i < fb->map.codes.size(); ++i)
            differing += fa->map.codes[i] != fb->map.codes[i];
        EXPECT_EQ(differing, 0u);
        return first.out;
    }

    static uint8_t codeAt(const std::vector<uint8_t>& file, int32_t x, int32_t y) {
        const auto f = last_judge::readWrittenFile(file);
        return f ? f->map.codes[f->map.indexOf(x, y)] : uint8_t(0xFF);
    }
};

// Colours of the legend: slot numbers; marsh and volcano their built-in colours.
ColourRef slot(int s) { return builtInPalette()[size_t(s)]; }
constexpr int desert = 0, plains = 1, grassland = 2, tundra = 3, floodPlain = 4, forestPlains = 7, forestTundra = 9,
              sea = 11, ocean = 13;

Image grasslandMap(int32_t w, int32_t h) { return Image{w, h, std::vector<uint32_t>(size_t(w) * size_t(h), slot(grassland))}; }
// A tile's colour on both pixels of its pair.
void paintTile(Image& image, int32_t x, int32_t y, ColourRef colour) {
    for (int32_t px = x - (x % 2); px < x - (x % 2) + 2; ++px) image.pixels[size_t(y) * size_t(image.width) + size_t(px)] = colour;
}

TEST_F(LastRoundTripCli, FloodPlainBesideTundraKeepsItsDesertAndComesBackTheSame) {
    Image image = grasslandMap(16, 16);
    image.pixels[8 * 16 + 8] = slot(floodPlain);
    image.pixels[8 * 16 + 10] = slot(tundra);
    write("map.bmp", encodeBmp24(image));
    for (const char* wrap : {"x", "none"}) {
        SCOPED_TRACE(wrap);
        const std::string said = roundTrip("map.bmp", wrap);
        EXPECT_NE(said.find("  1 tile: flat land made grassland\n"), std::string::npos) << said;
        const std::vector<uint8_t> written = read("first.biq");
        EXPECT_EQ(codeAt(written, 8, 8), 0x40);
        EXPECT_EQ(codeAt(written, 10, 8), 0x22);
    }
}

// Every kind of repair a painted map can need: an ocean lake and sea beside land, tundra
// beside desert, forest over tundra beside plains, desert, plains and grassland at the map's
// top edge (the off-map corner counts as coast), a flood plain beside tundra; marsh and
// volcano beside them.
TEST_F(LastRoundTripCli, AMapThatNeedsEveryRepairComesBackTheSame) {
    Image image = grasslandMap(40, 20);
    for (int32_t y = 4; y < 9; ++y)
        for (int32_t x = 4; x < 12; ++x) image.pixels[size_t(y) * 40 + size_t(x)] = slot(ocean);
    for (int32_t y = 12; y < 20; ++y)
        for (int32_t x = 0; x < 6; ++x) image.pixels[size_t(y) * 40 + size_t(x)] = slot(sea);
    paintTile(image, 20, 4, slot(tundra));
    paintTile(image, 22, 4, slot(desert));
    paintTile(image, 20, 10, slot(plains));
    paintTile(image, 22, 10, slot(forestTundra));
    paintTile(image, 28, 0, slot(desert));
    paintTile(image, 30, 0, slot(plains));
    paintTile(image, 30, 14, slot(floodPlain));
    paintTile(image, 32, 14, slot(tundra));
    paintTile(image, 34, 16, slot(forestPlains));
    paintTile(image, 36, 16, slot(tundra));
    paintTile(image, 14, 16, lastTerrainSlots[0].builtIn);
    paintTile(image, 16, 16, lastTerrainSlots[1].builtIn);
    write("map.bmp", encodeBmp24(image));
    for (const char* wrap : {"x", "none"}) {
        SCOPED_TRACE(wrap);
        const std::string said = roundTrip("map.bmp", wrap);
        for (const char* kind : {"sea or ocean beside land made coast", "forest's hidden base made grassland",
                                 "flat land made grassland"})
            EXPECT_NE(said.find(kind), std::string::npos) << said;
        const std::vector<uint8_t> written = read("first.biq");
        EXPECT_EQ(codeAt(written, 30, 14), 0x40) << "the flood plain keeps its desert";
        EXPECT_EQ(codeAt(written, 22, 10), 0x72) << "the forest stays, over grassland";
        EXPECT_EQ(codeAt(written, 14, 16), 0x92);
        EXPECT_EQ(codeAt(written, 16, 16), 0xA2);
    }
}

// Each real sample, exported and converted with its own wrap (as info reports it), then
// round-tripped once more.
TEST_F(LastRoundTripCli, EverySampleAsTilewerkWritesItComesBackTheSame) {
    const char* samples[] = {"custom-map-with-units.biq", "last-edition-mesoamerica.biq", "second-edition-world.bix",
                             "ringworld-large-v2.bic", "conquests-60x60.sav"};
    for (const char* name : samples) {
        SCOPED_TRACE(name);
        const fs::path sample = fs::path(TILEWERK_SAMPLES_DIR) / name;
        if (!fs::exists(sample)) GTEST_SKIP() << sample << " is absent: the shared samples are not beside this clone";
        ASSERT_EQ(run("export " + quoted(sample.string()) + " -o sample.bmp").exitCode, 0);
        const CliResult info = run("info " + quoted(sample.string()));
        // A saved game has no map flags; the game's saves wrap.
        const bool wraps = info.out.find("wrap: none") == std::string::npos;
        roundTrip("sample.bmp", wraps ? "x" : "none");
    }
}

}  // namespace
