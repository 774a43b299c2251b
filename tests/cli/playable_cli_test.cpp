// tilewerk convert and check for playable last-edition maps: what convert writes and says by
// default, --terrain-only, the options of each kind of feature and those refused (painted
// kinds without a features layer, contradictions), check's list of the starts convert would
// place and of those of an existing scenario.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include "../unit/biq/painted_shapes.h"
#include "../unit/biq/written_map.h"
#include "cli_runner.h"
#include "image/bmp_encoder.h"

namespace fs = std::filesystem;

namespace {

class PlayableCli : public CliFolderTest {
protected:
    void SetUp() override {
        CliFolderTest::SetUp();
        copyPalette();
        // 80 x 80: a Small world, 6 civilisations 11 apart, with room for them.
        writeMap("continent.bmp", painted::oneContinent(80, 80));
        writeMap("islet.bmp", painted::oneIsland(60, 60, 9));
    }
    void writeMap(const std::string& name, const Surface& s) { write(name, encodeBmp24(Image{s.width, s.height, s.pixels})); }
    static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
    static int lines(const std::string& text, const std::string& part) {
        int n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
};

TEST_F(PlayableCli, ConvertWritesAPlayableMapAndSaysSo) {
    const CliResult r = run("convert continent.bmp -o map.biq");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Its painted patches of flood plain are wider than rivers that keep their shape can serve.
    EXPECT_EQ(lines(r.err, "tilewerk: warning: "), lines(r.err, "flood plain tiles are left without a river")) << r.err;
    const written::Map m = written::read(read("map.biq"));
    EXPECT_EQ(m.slocs.size(), 6u);
    int resources = 0, huts = 0, riverTiles = 0;
    for (const auto& t : m.tiles) {
        resources += t.resource >= 0;
        huts += (t.overlays & 0x20) != 0;
        riverTiles += t.river != 0;
    }
    EXPECT_GT(resources, 0);
    EXPECT_GT(riverTiles, 0) << "rivers by default";
    EXPECT_TRUE(has(r.out, "Features: " + std::to_string(resources) + " resources, 6 start locations (score ")) << r.out;
    EXPECT_TRUE(has(r.out, "), " + std::to_string(huts) + " goody huts, 0 barbarian camps, rivers on " +
                               std::to_string(riverTiles) + " tiles (")) << r.out;
    // The same bitmap gives the same file; --terrain-only the terrain alone.
    ASSERT_EQ(run("convert continent.bmp -o again.biq").exitCode, 0);
    EXPECT_EQ(read("again.biq"), read("map.biq"));
    const CliResult bare = run("convert continent.bmp -o bare.biq --terrain-only");
    ASSERT_EQ(bare.exitCode, 0) << bare.err;
    EXPECT_TRUE(has(bare.out, "Terrain only")) << bare.out;
    const written::Map t = written::read(read("bare.biq"));
    EXPECT_TRUE(t.slocs.empty());
    EXPECT_EQ(t.fileSize, 8725 + 49 * t.tiles.size() + 12 * t.continents);
    EXPECT_EQ(t.continents, m.continents);
}

TEST_F(PlayableCli, PaintedKindsWithoutALayerOrContradictoryOptionsAreRefused) {
    // The values 0 and 32 lie just outside the accepted range of 1 to 31. Some cases pin the
    // wording, others just the option the message has to name.
    const struct {
        const char* args;
        const char* says;
    } cases[] = {
        {"--resources painted", "--resources painted needs a features layer (--features FEATURES.bmp)"},
        {"--starts painted", "--starts painted needs a features layer"},
        {"--huts painted", "--huts painted needs a features layer"},
        {"--rivers painted", "--rivers painted needs a features layer"},
        {"--starts 0", "1 to 31"},
        {"--starts 32", "1 to 31"},
        {"--starts many", "--starts"},
        {"--huts some", "--huts"},
        {"--terrain-only --starts 4", "--terrain-only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const CliResult r = run(std::string("convert continent.bmp -o out.biq ") + c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(has(r.err, c.says)) << r.err;
        EXPECT_EQ(lines(r.err, "\n"), 1) << r.err;
    }
    // One check after the loop is enough, since all the cases name the same output and a file
    // written by any of them would still be there.
    EXPECT_FALSE(fs::exists(folder / "out.biq"));
    // The count 4 is in range; it is the .bic name that makes --starts a usage error.
    const CliResult first = run("convert continent.bmp -o out.bic --starts 4");
    EXPECT_EQ(first.exitCode, 2);
    EXPECT_TRUE(has(first.err, "for the last edition")) << first.err;
}

TEST_F(PlayableCli, StartOptionsAndTheirWarnings) {
    CliResult r = run("convert continent.bmp -o three.biq --starts 3");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(written::read(read("three.biq")).slocs.size(), 3u);
    EXPECT_TRUE(has(r.err, "tilewerk: warning: continent.bmp: 3 start locations asked for, fewer than the 6 civilisations of a Small world"))
        << r.err;
    r = run("convert continent.bmp -o none.biq --starts none --huts none --resources none");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(has(r.err, "tilewerk: warning: continent.bmp: no start locations written")) << r.err;
    EXPECT_TRUE(has(r.out, "Features: 0 resources, 0 start locations, 0 goody huts")) << r.out;
    const written::Map m = written::read(read("none.biq"));
    EXPECT_TRUE(m.slocs.empty());
    // Too small for its four: one, and said so.
    r = run("convert islet.bmp -o islet.biq");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(has(r.err, "room for 1 start location")) << r.err;
    EXPECT_EQ(written::read(read("islet.biq")).slocs.size(), 1u);
}

// check --edition last lists each start convert would place, at the positions convert writes.
TEST_F(PlayableCli, CheckListsTheStartsConvertWouldPlace) {
    const CliResult check = run("check continent.bmp --edition last --seed 9");
    ASSERT_EQ(check.exitCode, 0) << check.err;
    const CliResult convert = run("convert continent.bmp -o nine.biq --seed 9");
    ASSERT_EQ(convert.exitCode, 0) << convert.err;
    const written::Map m = written::read(read("nine.biq"));
    // The same features line as convert's, under the sources it names.
    const size_t line = convert.out.find("Features: ");
    ASSERT_NE(line, std::string::npos) << convert.out;
    EXPECT_TRUE(has(check.out, convert.out.substr(line))) << check.out;
    EXPECT_TRUE(has(check.out, "Features convert would write (resources auto, start locations auto, goody huts auto, "
                               "rivers auto):\n")) << check.out;
    ASSERT_EQ(m.slocs.size(), 6u);
    EXPECT_TRUE(has(check.out, "6 start locations, score ")) << check.out;
    EXPECT_EQ(lines(check.out, " land tiles in its radius; luxuries within 7: "), 6) << check.out;
    // Numbered in tile order, the order of the file's SLOC records.
    for (size_t k = 0; k < m.slocs.size(); ++k) {
        const auto& s = m.slocs[k];
        EXPECT_TRUE(has(check.out, "\n  " + std::to_string(k + 1) + " (" + std::to_string(s.x) + ", " + std::to_string(s.y) +
                                       ") "))
            << s.x << ", " << s.y;
    }
    // Its options are convert's, and need --edition last.
    const CliResult three = run("check continent.bmp --edition last --starts 3 --rivers auto");
    EXPECT_EQ(lines(three.out, " land tiles in its radius"), 3) << three.out;
    EXPECT_TRUE(has(three.out, "(resources auto, start locations 3, goody huts auto, rivers auto)")) << three.out;
    EXPECT_TRUE(has(three.out, " rivers drawn)\n")) << three.out;
    EXPECT_EQ(run("check continent.bmp --starts 3").exitCode, 2);
    EXPECT_EQ(run("check continent.bmp --edition last --rivers painted").exitCode, 2);
}

// check FILE.biq lists a scenario's own starts: those convert wrote, and the reference map's.
TEST_F(PlayableCli, CheckListsTheStartsOfAScenario) {
    ASSERT_EQ(run("convert continent.bmp -o map.biq").exitCode, 0);
    const written::Map m = written::read(read("map.biq"));
    CliResult r = run("check map.biq");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(has(r.out, "the default rules' 26 resources")) << r.out;
    for (const auto& s : m.slocs)
        EXPECT_TRUE(has(r.out, " (" + std::to_string(s.x) + ", " + std::to_string(s.y) + ") ")) << r.out;
    EXPECT_EQ(run("check map.biq --edition last").exitCode, 2);
    write("junk.biq", {1, 2, 3, 4});
    r = run("check junk.biq");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "tilewerk: junk.biq: it has no scenario header of the last edition (start locations are read "
                     "from last-edition scenarios)\n");

    const fs::path reference = fs::path(TILEWERK_SAMPLES_DIR) / "custom-map-with-units.biq";
    if (!fs::exists(reference)) GTEST_SKIP() << "no sample at " << reference.string();
    r = run("check " + quoted(reference.string()));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // By README's score, computed apart from the file: the poorest (16, 58) 82, the richest
    // (69, 43) 144; (60, 22) on hills by a river, Furs 4 away, horses on its own tile.
    EXPECT_TRUE(has(r.out, "8 start locations, score 82 weakest, 144 strongest: 56 %, not fair")) << r.out;
    EXPECT_TRUE(has(r.out, "  1 (60, 22) hills: score 132, food surplus +1 at size 3, river, 21 land tiles in its radius; "
                           "luxuries within 7: Furs; nearest Horses 0, Iron 30, other start 18; bonus in its radius: "
                           "1 Sugar\n"))
        << r.out;
    const fs::path meso = fs::path(TILEWERK_SAMPLES_DIR) / "last-edition-mesoamerica.biq";
    if (!fs::exists(meso)) GTEST_SKIP() << "no sample at " << meso.string();
    r = run("check " + quoted(meso.string()));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(has(r.out, "rules of its own with 21 resources")) << r.out;
    EXPECT_TRUE(has(r.out, "the scores count terrain alone")) << r.out;
    EXPECT_EQ(lines(r.out, "nearest other start"), 6) << r.out;
    EXPECT_EQ(lines(r.out, "Horses"), 0) << r.out;
}

}  // namespace
