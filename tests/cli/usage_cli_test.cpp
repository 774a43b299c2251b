// How the command line explains itself: usage errors, --version and the exit codes, the
// palette named with --palette, a palette image too small, files without a map.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include "../unit/gamefiles/game_file_builder.h"
#include "cli_runner.h"
#include "image/bmp_encoder.h"
#include "map/terrain_palette.h"
#include "tilewerk_version.h"

namespace fs = std::filesystem;
using namespace game_files;

namespace {

constexpr uint32_t grassland = 0x298E84;

class UsageCliTest : public CliFolderTest {
protected:
    void SetUp() override {
        CliFolderTest::SetUp();
        copyPalette();
        write("map.bmp", encodeBmp24(Image{60, 60, std::vector<uint32_t>(3600, grassland)}));
    }
};

int lines(const std::string& text) {
    return int(std::count(text.begin(), text.end(), '\n'));
}

TEST_F(UsageCliTest, UsageErrorsExitWithTwoAndOneLineThatPointsAtHelp) {
    const struct {
        const char* args;
        const char* names;
        const char* help;
    } cases[] = {
        {"bogus", "unknown command 'bogus'", "'tilewerk --help'"},
        {"bogus --version", "unknown command 'bogus'", "'tilewerk --help'"},
        {"", "no command given", "'tilewerk --help'"},
        {"convert", "MAP is required", "'tilewerk convert --help'"},
        {"check map.bmp --nope", "--nope", "'tilewerk check --help'"},
        {"render map.bmp -o out.png --zoom 3", "--zoom", "'tilewerk render --help'"},
        {"render map.bmp -o out.png --player abc --units", "--player", "'tilewerk render --help'"},
        {"info map.bmp --kind txt", "--kind", "'tilewerk info --help'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const CliResult r = run(c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(lines(r.err), 1) << r.err;
        EXPECT_NE(r.err.find(c.names), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.help), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
    EXPECT_FALSE(fs::exists(folder / "out.png"));
}

TEST_F(UsageCliTest, VersionAndTheExitCodesInHelp) {
    const CliResult version = run("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, std::string("tilewerk ") + TILEWERK_VERSION_STRING + "\n");
    EXPECT_EQ(std::string(TILEWERK_VERSION_STRING), "0.2.0");
    for (const char* args : {"--help", "convert --help", "render --help"}) {
        SCOPED_TRACE(args);
        const CliResult help = run(args);
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_NE(help.out.find("Exit codes: 0 done; 1 the work failed"), std::string::npos) << help.out;
        EXPECT_NE(help.out.find("2 the command line was wrong"), std::string::npos) << help.out;
    }
}

// Named explicitly, a palette that is missing or no bitmap is an error that names it; the
// command writes nothing.
TEST_F(UsageCliTest, AnExplicitPaletteThatCannotBeReadIsAnError) {
    write("notes.bmp", {'n', 'o'});
    const struct {
        const char* palette;
        const char* error;
    } cases[] = {
        {"absent.bmp", "tilewerk: cannot read the palette image absent.bmp: No such file or directory\n"},
        {"notes.bmp", "tilewerk: the palette image notes.bmp cannot be loaded as a bitmap: the file does not begin "
                     "with the bitmap signature \"BM\"\n"},
    };
    for (const auto& c : cases) {
        for (const std::string command : {"convert map.bmp -o out.bic", "check map.bmp", "render map.bmp -o out.png"}) {
            SCOPED_TRACE(command + " " + c.palette);
            const CliResult r = run(command + " --palette " + c.palette);
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_EQ(r.err, c.error);
            EXPECT_TRUE(r.out.empty()) << r.out;
        }
    }
    EXPECT_FALSE(fs::exists(folder / "out.bic"));
    EXPECT_FALSE(fs::exists(folder / "out.png"));
}

// The slots sample at x 22 and y 34, 61, ... 385 (terrain), 403 and 431 (markers), then
// marsh and volcano at 458 and 485. An image that ends above a point leaves its slot
// without a colour: the warning names those of the sixteen; marsh and volcano fall back to
// built-in colours without a word. The images are grassland all over, so the slots inside
// share one colour, and a second warning names them.
TEST_F(UsageCliTest, APaletteImageTooSmallNamesTheSlotsOutsideIt) {
    const std::string allSixteen = "0 (desert), 1 (plains), 2 (grassland), 3 (tundra), 4 (flood plain), 5 (hills), "
                                   "6 (mountains), 7 (forest/plains), 8 (forest/grass), 9 (forest/tundra), 10 (jungle), "
                                   "11 (sea), 12 (coast), 13 (ocean), 14 (unit marker)";
    const std::string shared = "tilewerk: warning: short.bmp: the palette image gives slots ";
    const std::string apart = " the same colour #848E29; a map cannot tell them apart; a pixel of it becomes ";
    const struct {
        int width, height;
        const char* names;  // nullptr: no warning
        std::string sharing;  // the warning of shared colours, or empty
    } images[] = {
        {30, 200, "slots 7 (forest/plains), 8 (forest/grass), 9 (forest/tundra), 10 (jungle), "
                  "11 (sea), 12 (coast), 13 (ocean), 14 (unit marker), 15 (city marker);",
         shared + "0 (desert), 1 (plains), 2 (grassland), 3 (tundra), 4 (flood plain), 5 (hills) and 6 (mountains)" + apart +
             "6 (mountains)\n"},
        {22, 500, "slots 0 (desert), 1 (plains)", ""},
        {30, 440, nullptr, shared + allSixteen + " and 15 (city marker)" + apart + "13 (ocean)\n"},
        {30, 500, nullptr, shared + allSixteen + ", 15 (city marker), marsh and volcano" + apart + "13 (ocean)\n"},
    };
    for (const auto& i : images) {
        SCOPED_TRACE(std::to_string(i.width) + "x" + std::to_string(i.height));
        write("short.bmp", encodeBmp24(Image{i.width, i.height, std::vector<uint32_t>(size_t(i.width) * size_t(i.height), grassland)}));
        const CliResult r = run("convert map.bmp -o out.bic --palette short.bmp");
        EXPECT_EQ(r.exitCode, 0) << r.err;
        if (!i.names) {
            EXPECT_EQ(r.err, i.sharing);
            continue;
        }
        // One line for the palette and one for the shared colour; where every slot fell
        // outside, convert instead warns that the map came out as ocean.
        EXPECT_EQ(lines(r.err), 2) << r.err;
        EXPECT_NE(r.err.find("tilewerk: warning: short.bmp: the palette image is too small"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(i.names), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(i.width < 23 ? "match no terrain colour" : i.sharing), std::string::npos) << r.err;
    }
}

TEST_F(UsageCliTest, AFileWithoutAMapRendersNothingAndInfoSaysSo) {
    write("header-only.bic", GameFileBuilder().raw(wchrBlock(0)).bytes());
    const CliResult render = run("render header-only.bic -o out.png");
    EXPECT_EQ(render.exitCode, 1);
    EXPECT_EQ(render.err, "tilewerk: no map found in header-only.bic; nothing written\n");
    EXPECT_FALSE(fs::exists(folder / "out.png"));
    const CliResult info = run("info header-only.bic");
    EXPECT_EQ(info.exitCode, 0);
    EXPECT_NE(info.out.find("edition:"), std::string::npos) << info.out;
    EXPECT_EQ(info.err, "tilewerk: warning: header-only.bic: nothing was recognised as a map\n");
}

TEST_F(UsageCliTest, CheckCountsOnePixelInTheSingular) {
    Image image{60, 60, std::vector<uint32_t>(3600, grassland)};
    image.pixels[0] = 0x00ABCDEF;
    image.pixels[2] = 0x00123456;
    image.pixels[4] = 0x00123456;
    write("strays.bmp", encodeBmp24(image));
    const CliResult r = run("check strays.bmp");
    EXPECT_NE(r.out.find("#EFCDAB        1 pixel, first at (0, 0)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("#563412        2 pixels, first at (2, 0)"), std::string::npos) << r.out;
}

}  // namespace

namespace {

// What a command prints must reach stdout: a full device behind the redirection is the
// work failing (exit 1, the reason on stderr), not a silent success.
class StandardOutputCli : public CliFolderTest {};

TEST_F(StandardOutputCli, AFullStandardOutputIsAFailureWithItsReason) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "this system has no /dev/full";
    copyPalette();
    write("map.bmp", encodeBmp24(Image{60, 60, std::vector<uint32_t>(3600, builtInPalette()[2])}));
    const std::string full = "tilewerk: cannot write to standard output: No space left on device; what the command "
                             "printed is incomplete\n";
    for (const char* args : {"info map.bmp --json", "info map.bmp", "check map.bmp", "check map.bmp --edition last",
                             "convert map.bmp -o out.bic", "convert map.bmp -o out.biq", "render map.bmp -o out.png",
                             "palette -o p.bmp --force", "--help", "--version"}) {
        SCOPED_TRACE(args);
        const CliResult r = run(std::string(args) + " > /dev/full");
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err.substr(r.err.size() - std::min(r.err.size(), full.size())), full) << r.err;
        const CliResult shown = run(args);
        EXPECT_EQ(shown.exitCode, 0) << shown.err;
    }
}

}  // namespace
