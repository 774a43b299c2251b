// A repainted map gets its scenario's world again: "tilewerk export" says which convert options
// write the file's world size, wrap and polar ice, and "tilewerk convert --like FILE" takes
// them from the file, options given still winning. The written scenario is read at the
// writer's layout (docs/formats.md, "Last-edition file as written"): WCHR world size at 796, WMAP distance between civilisations
// at 928, their number at 932, flags at 1080; the distances and numbers are the default WSIZ
// table's.
#include <gtest/gtest.h>
#include <filesystem>
#include "../unit/gamefiles/later_edition_builder.h"
#include "cli_runner.h"
#include "image/bmp_encoder.h"
#include "map/terrain_palette.h"

namespace fs = std::filesystem;
using namespace game_files;

namespace {

constexpr int32_t distanceOf[5] = {11, 11, 12, 18, 24};
constexpr int32_t civsOf[5] = {4, 6, 8, 12, 16};

int32_t int32At(const Bytes& b, size_t at) {
    return at + 4 <= b.size() ? int32_t(uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
                                        uint32_t(b[at + 3]) << 24)
                              : -999;
}

// A last-edition scenario of 60 x 40 grassland with the given WCHR world size (none: no
// WCHR) and WMAP flags.
Bytes lastEditionScenario(std::optional<int32_t> worldSize, uint32_t flags) {
    Bytes wmap = laterWmap(60, 40, 26);
    putInt32(wmap, wmap.size() - 4, flags);
    GameFileBuilder b;
    b.raw(scenarioHeader("BICX", 12, 8));
    if (worldSize) b.raw(laterWchr(*worldSize));
    return b.raw(wmap).raw(laterTileSection(1200, std::vector<TileRecord>(1200, record45(0x22)))).bytes();
}

// A first-edition scenario whose WCHR head is whole but whose WMAP head is not (count and
// length are filler): it holds a world size and no flags.
Bytes firstEditionScenario(int32_t row) {
    Bytes wchr = wchrBlock(row);
    putInt32(wchr, 4, 1);
    putInt32(wchr, 8, 52);
    return GameFileBuilder().fill(736).raw(wchr).raw(wmapBlock(60, 60)).raw(tileSection(1800, Bytes(1800, 0x22))).bytes();
}

// A last-edition save of 60 x 40 grassland: the world block's flags, the world size after it.
Bytes lastEditionSave(int32_t worldSize, uint32_t flags) {
    Bytes world = lastWorld(60, 40);
    putInt32(world, 8 + 160, flags);
    Bytes characteristics(52, 1);
    putInt32(characteristics, 48, worldSize);
    GameFileBuilder b;
    b.raw(lastEditionSaveHead()).raw(world).section("WRLD", 52, characteristics);
    for (int i = 0; i < 1200; ++i) b.raw(lastTile(0x22));
    return b.bytes();
}

class LikeCliTest : public CliFolderTest {
protected:
    void SetUp() override {
        CliFolderTest::SetUp();
        copyPalette();
        write("map.bmp", encodeBmp24(Image{60, 40, std::vector<uint32_t>(2400, builtInPalette()[2])}));
    }
    void expectWorld(const std::string& name, int32_t worldSize, uint32_t flags) {
        const Bytes b = read(name);
        ASSERT_GT(b.size(), 1084u) << name;
        EXPECT_EQ(int32At(b, 796), worldSize);
        EXPECT_EQ(int32At(b, 928), distanceOf[worldSize]);
        EXPECT_EQ(int32At(b, 932), civsOf[worldSize]);
        EXPECT_EQ(uint32_t(int32At(b, 1080)), flags);
    }
    // The options export printed after "rebuild with: ", empty when it printed none.
    std::string rebuildOptions(const std::string& file) {
        const CliResult r = run("export " + file + " -o exported.bmp");
        EXPECT_EQ(r.exitCode, 0) << r.err;
        const std::string mark = "rebuild with: ";
        const size_t at = r.out.find(mark);
        if (at == std::string::npos) return "";
        const size_t end = r.out.find('\n', at);
        return r.out.substr(at + mark.size(), end - at - mark.size());
    }
};

TEST_F(LikeCliTest, ExportPrintsTheOptionsThatWriteTheFilesWorldAgain) {
    const struct {
        const char* name;
        Bytes file;
        const char* size;
        const char* rebuild;  // none: no such line
    } cases[] = {
        {"small.biq", lastEditionScenario(1, 0), "60x40, 1200", "--world-size 1 --wrap none --polar-ice off"},
        {"huge.biq", lastEditionScenario(4, 5), "60x40, 1200", "--world-size 4 --wrap x --polar-ice on"},
        {"ice.biq", lastEditionScenario(3, 4), "60x40, 1200", "--world-size 3 --wrap none --polar-ice on"},
        {"wrap.biq", lastEditionScenario(0, 1), "60x40, 1200", "--world-size 0 --wrap x --polar-ice off"},
        {"seven.biq", lastEditionScenario(7, 4), "60x40, 1200", "--wrap none --polar-ice on"},  // no world size of the five
        {"nowchr.biq", lastEditionScenario(std::nullopt, 5), "60x40, 1200", "--wrap x --polar-ice on"},
        {"first.bic", firstEditionScenario(2), "60x60, 1800", "--world-size 2"},
        {"giga.bic", firstEditionScenario(5), "60x60, 1800", nullptr},
        {"game.sav", lastEditionSave(3, 5), "60x40, 1200", "--world-size 3 --wrap x --polar-ice on"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.name, c.file);
        const CliResult r = run(std::string("export ") + c.name + " -o out.bmp");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
        const std::string wrote = std::string("Wrote out.bmp (") + c.size + " tiles)\n";
        EXPECT_EQ(r.out, c.rebuild ? wrote + "rebuild with: " + c.rebuild + "\n" : wrote);
    }
}

TEST_F(LikeCliTest, LikeTakesTheFilesWorldAndOptionsGivenWin) {
    write("small.biq", lastEditionScenario(1, 0));
    write("game.sav", lastEditionSave(3, 5));
    write("seven.biq", lastEditionScenario(7, 4));
    const struct {
        const char* options;
        int32_t worldSize;
        uint32_t flags;
    } cases[] = {
        {"", 0, 5},  // the defaults: the size nearest 60 x 40, wrap and polar ice
        {"--like small.biq", 1, 0},
        {"--like small.biq --wrap x", 1, 1},
        {"--like small.biq --polar-ice on", 1, 4},
        {"--like small.biq --world-size 4 --wrap x --polar-ice on", 4, 5},
        {"--world-size 2 --like small.biq", 2, 0},
        {"--like game.sav", 3, 5},
        {"--like game.sav --wrap none --polar-ice off", 3, 0},
        {"--like seven.biq", 0, 4},  // no world size of the five: the nearest
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        fs::remove(folder / "out.biq");
        // The terrain alone: a Huge world's start locations on this small map would rightly
        // be warned of, and they are not what --like is about.
        const CliResult r = run(std::string("convert map.bmp -o out.biq --terrain-only ") + c.options);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
        expectWorld("out.biq", c.worldSize, c.flags);
    }
}

// What export prints, given to convert, writes the very file that --like writes.
TEST_F(LikeCliTest, ThePrintedOptionsWriteWhatLikeWrites) {
    write("small.biq", lastEditionScenario(1, 0));
    write("game.sav", lastEditionSave(4, 4));
    for (const char* file : {"small.biq", "game.sav"}) {
        SCOPED_TRACE(file);
        const std::string options = rebuildOptions(file);
        ASSERT_FALSE(options.empty());
        ASSERT_EQ(run("convert map.bmp -o printed.biq " + options).exitCode, 0);
        ASSERT_EQ(run(std::string("convert map.bmp -o like.biq --like ") + file).exitCode, 0);
        EXPECT_EQ(read("printed.biq"), read("like.biq"));
    }
}

// Mesoamerica, exported and converted with --like: its world and no repair (with a wrap, 82
// ocean tiles at the left and right edges would become coast).
TEST_F(LikeCliTest, TheRealScenarioIsRebuiltWithItsWorld) {
    const fs::path sample = fs::path(TILEWERK_SAMPLES_DIR) / "last-edition-mesoamerica.biq";
    if (!fs::exists(sample)) GTEST_SKIP() << sample << " is absent: the shared samples are not beside this clone";
    EXPECT_EQ(rebuildOptions(quoted(sample.string())), "--world-size 2 --wrap none --polar-ice off");
    const CliResult r = run("convert exported.bmp -o meso.biq --like " + quoted(sample.string()));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("No tile needed a repair."), std::string::npos) << r.out;
    expectWorld("meso.biq", 2, 0);
}

TEST_F(LikeCliTest, FilesLikeCannotTakeAreRefusedAndNothingIsWritten) {
    write("small.biq", lastEditionScenario(1, 0));
    write("picture.bmp", encodeBmp24(Image{60, 40, std::vector<uint32_t>(2400, builtInPalette()[2])}));
    write("notes.txt", Bytes(10, 'x'));
    const struct {
        const char* args;
        int exitCode;
        const char* says;
        const char* unwritten;
    } cases[] = {
        {"convert map.bmp -o out.biq --like picture.bmp", 1,
         "tilewerk: --like takes a scenario (.bic, .bix, .biq) or a saved game (.sav); picture.bmp is neither by its extension\n",
         "out.biq"},
        {"convert map.bmp -o out.biq --like notes.txt", 1,
         "tilewerk: --like takes a scenario (.bic, .bix, .biq) or a saved game (.sav); notes.txt is neither by its extension\n",
         "out.biq"},
        {"convert map.bmp -o out.biq --like absent.biq", 1, "tilewerk: cannot read absent.biq: ", "out.biq"},
        {"convert map.bmp -o out.bic --like small.biq", 2, "--like are for the last edition", "out.bic"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const CliResult r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(fs::exists(folder / c.unwritten));
    }
    const Bytes before = read("small.biq");
    const CliResult same = run("convert map.bmp -o small.biq --like small.biq");
    EXPECT_EQ(same.exitCode, 1);
    EXPECT_NE(same.err.find("it is the input small.biq"), std::string::npos) << same.err;
    EXPECT_EQ(read("small.biq"), before);
}

TEST_F(LikeCliTest, AFileThatHoldsNoWorldGivesTheDefaultsWithAWarning) {
    write("giga.bic", firstEditionScenario(5));
    const CliResult r = run("convert map.bmp -o out.biq --like giga.bic");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "tilewerk: warning: giga.bic: the file holds no world size (0 to 4), wrap or polar ice; the defaults are written\n");
    expectWorld("out.biq", 0, 5);
}

}  // namespace
