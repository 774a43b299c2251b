/*
 * Runs the built program's convert, check, palette and help commands in a scratch folder and
 * judges them by exit code, printed text and the files they leave. Maps are generated in a single
 * terrain colour, so the expected sizes, counts and bytes can be worked out by hand. Scenario
 * files are read back as raw bytes at fixed offsets, while the palette image goes through the
 * decoder.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include "cli_runner.h"
#include "image/bmp_decoder.h"
#include "image/bmp_encoder.h"
#include "map/terrain_palette.h"
#include "map/terrain_slots.h"

namespace fs = std::filesystem;

namespace {

class CliTest : public CliFolderTest {
protected:
    void SetUp() override {
        // This comes first because it empties and recreates the folder that the palette is copied
        // into.
        CliFolderTest::SetUp();
        copyPalette();
    }
    // A map in one built-in terrain colour, with one pixel in another colour.
    void writeMap(const std::string& name, int32_t w, int32_t h, ColourRef stray = 0, int32_t x = 0, int32_t y = 0) {
        Image image{w, h, std::vector<uint32_t>(size_t(w) * size_t(h), builtInPalette()[2])};
        // A stray of 0 means none, so black cannot be asked for as the odd colour.
        if (stray) image.pixels[size_t(y) * size_t(w) + size_t(x)] = stray;
        write(name, encodeBmp24(image));
    }
};

// Little-endian: 88 13 00 00 gives 0x1388, which is 5000. The top byte is widened to unsigned
// before its shift, since a value of 0x80 or more would not fit a signed int.
int32_t int32At(const std::vector<uint8_t>& b, size_t at) {
    return int32_t(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24);
}

TEST_F(CliTest, ConvertWritesTheScenarioBesideTheMapByDefault) {
    writeMap("map.bmp", 100, 100);
    const CliResult r = run("convert map.bmp");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::vector<uint8_t> b = read("Tilewerk Output.bic");
    // 100 x 100 pixels give 5000 tiles; 1076 bytes before them, 5000 records of 26 bytes and 20
    // bytes after make 131096.
    ASSERT_EQ(b.size(), 131096u);
    EXPECT_EQ(int32At(b, 1068 + 4), 5000);   // TILE count
    EXPECT_EQ(int32At(b, 736 + 60), 2);      // WCHR map size
    EXPECT_EQ(b[1076 + 11], 5);              // grassland: class 5, code 0x22
    EXPECT_EQ(b[1076 + 15], 0x22);
    EXPECT_TRUE(r.err.empty()) << r.err;
}

TEST_F(CliTest, ConvertHonoursOutputAndPaletteOptions) {
    writeMap("map.bmp", 60, 60);
    // With the palette renamed, the first run can reach it only through the option, and the second
    // finds none in the folder.
    fs::rename(folder / "Tilewerk Palette.bmp", folder / "colours.bmp");
    CliResult r = run("convert map.bmp -o 'my map.bic' --palette colours.bmp");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // 1076 + 1800 x 26 + 20 bytes, for the 1800 tiles of a 60 x 60 map.
    EXPECT_EQ(read("my map.bic").size(), 47896u);
    // Without a palette image in the folder: the build's copy of it beside the program, silently.
    r = run("convert map.bmp -o second.bic");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(read("second.bic"), read("my map.bic"));
}

TEST_F(CliTest, ConvertFailuresExplainInOneLineAndExitNonZero) {
    writeMap("wrong.bmp", 60, 80);
    write("text.bmp", {'h', 'i'});
    // Stands in for an earlier result at the default output name; each refused map must leave
    // these three bytes as they are.
    write("Tilewerk Output.bic", {9, 9, 9});
    fs::create_directory(folder / "folder.bmp");
    const struct { const char* map; const char* says; } cases[] = {
        {"wrong.bmp", "wrong.bmp is 60x80. Specified file is not a valid map size"},
        {"text.bmp", "text.bmp cannot be loaded as a bitmap"},
        {"absent.bmp", "cannot read absent.bmp: No such file or directory"},
        {"folder.bmp", "cannot read folder.bmp: is a folder"},
    };
    for (const auto& c : cases) {
        const CliResult r = run(std::string("convert ") + c.map);
        EXPECT_NE(r.exitCode, 0) << c.map;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(read("Tilewerk Output.bic"), (std::vector<uint8_t>{9, 9, 9}));
    }
    // The map is valid here, so the refusal can come only from the output path.
    writeMap("map.bmp", 60, 60);
    const CliResult r = run("convert map.bmp -o 'no such folder/out.bic'");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("cannot write no such folder/out.bic: the folder no such folder does not exist"), std::string::npos) << r.err;
}

TEST_F(CliTest, CheckCountsSlotsAndListsStrayColours) {
    // Colours are held as 0x00BBGGRR, so this one is reported with red first, as #EFCDAB. A stray
    // colour is listed but does not make the check fail.
    writeMap("map.bmp", 60, 60, 0x00ABCDEF, 10, 3);
    CliResult r = run("check map.bmp");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("map size Tiny"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("1799"), std::string::npos) << r.out;  // 1800 sampled pixels, one stray
    EXPECT_NE(r.out.find("#EFCDAB"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("first at (10, 3)"), std::string::npos) << r.out;
    writeMap("odd.bmp", 61, 61);
    r = run("check odd.bmp");
    EXPECT_EQ(r.exitCode, 1);
    // check puts its verdict on the size on stdout, whereas convert explains its refusal on
    // stderr.
    EXPECT_NE(r.out.find("not a valid map size"), std::string::npos) << r.out;
}

TEST_F(CliTest, PaletteCommandWritesAnImageOfTheBuiltInColours) {
    const CliResult r = run("palette -o fresh.bmp");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::vector<uint8_t> b = read("fresh.bmp");
    const std::optional<Image> image = decodeBmp(b.data(), b.size());
    // Fatal, because the loop below dereferences the image.
    ASSERT_TRUE(image);
    for (size_t slot = 0; slot < 16; ++slot) {
        const TerrainSlot& s = terrainSlots[slot];
        // Pixels lie row by row, so a slot's sample point is at y times the width plus x.
        EXPECT_EQ(image->pixels[size_t(s.sampleY) * size_t(image->width) + size_t(s.sampleX)], s.builtIn) << slot;
    }
}

TEST_F(CliTest, HelpOnTheProgramAndEachCommand) {
    for (const char* args : {"--help", "convert --help", "check --help", "palette --help", "render --help", "info --help"}) {
        const CliResult r = run(args);
        EXPECT_EQ(r.exitCode, 0) << args;
        EXPECT_NE(r.out.find("Usage"), std::string::npos) << args;
    }
    // Leaving out the command, or the map that convert needs, is an error, unlike asking for help.
    EXPECT_NE(run("").exitCode, 0);
    EXPECT_NE(run("convert").exitCode, 0);
}

}  // namespace
