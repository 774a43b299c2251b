// Where the command line finds "Tilewerk Palette.bmp" when --palette names none: the
// current folder, then beside the program, then the installed data folder; and what it
// says when none of them holds one. Each palette placed here turns the desert colour into
// another terrain, so the scenario written tells which image was read.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include "cli_runner.h"
#include "image/bmp_encoder.h"
#include "map/palette_image.h"

namespace fs = std::filesystem;

namespace {

// The slot table's points, built-in colours (0x00BBGGRR) and terrain codes: desert (slot 0),
// plains (slot 1) and grassland (slot 2).
struct Slot {
    int32_t pointY;
    uint32_t colour;
    uint8_t code;
};
constexpr Slot desert{34, 0x41DFE7, 0x00}, plains{61, 0x4AA6CE, 0x11}, grassland{88, 0x298E84, 0x22};

// The palette image as shipped, with desert's sample point and that of `into` swapped: a
// pixel of the desert colour then becomes `into`'s terrain.
std::vector<uint8_t> paletteTurningDesertInto(const Slot& into) {
    Image image = makePaletteImage();
    const auto at = [&image](int32_t y) -> uint32_t& { return image.pixels[size_t(y) * size_t(image.width) + 22]; };
    at(desert.pointY) = into.colour;
    at(into.pointY) = desert.colour;
    return encodeBmp24(image);
}

void writeFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<uint8_t> fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const std::string paletteName = "Tilewerk Palette.bmp";
const std::string builtInColoursUsed = "; using the built-in colours, which are those of the palette image as shipped\n";

// A scratch tree laid out as an install is: maps/ (the current folder, with a desert map),
// bin/ (the program) and share/tilewerk/ (the data folder as the program's folder reaches it).
class PaletteSearchCliTest : public CliFolderTest {
protected:
    fs::path root, maps, bin, share, program;
    void SetUp() override {
        CliFolderTest::SetUp();
        root = fs::canonical(folder);  // the kernel's names: the program says them so
        maps = root / "maps";
        bin = root / "bin";
        share = root / "share" / "tilewerk";
        program = placeProgram(bin);
        writeFile(maps / "map.bmp", encodeBmp24(Image{60, 60, std::vector<uint32_t>(3600, desert.colour)}));
    }
    // The terrain code of the first tile of the scenario written from the desert map.
    int firstTerrainCode(const fs::path& from, const std::string& args, const std::string& programText, CliResult& r) {
        fs::remove(from / "out.bic");
        r = runTilewerk(from.string(), "convert " + quoted((maps / "map.bmp").string()) + " -o out.bic" + args, programText);
        const std::vector<uint8_t> b = fileBytes(from / "out.bic");
        return b.size() > 1076 + 15 ? b[1076 + 15] : -1;
    }
};

TEST_F(PaletteSearchCliTest, TheFirstFolderHoldingThePaletteIsTheOneRead) {
    fs::create_directories(root / "links");
    fs::create_symlink(program, root / "links" / "tilewerk");
    const std::string throughPath = "PATH=" + quoted(bin.string()) + ":\"$PATH\" tilewerk";
    const struct {
        const char* what;
        std::vector<std::pair<fs::path, Slot>> palettes;  // folder, the terrain its palette makes of desert
        std::string program;
        std::string args;
        uint8_t code;
    } cases[] = {
        {"the current folder before the program's", {{maps, grassland}, {bin, plains}}, quoted(program.string()), "", 0x22},
        {"beside the program, run by its path", {{bin, plains}, {share, grassland}}, quoted(program.string()), "", 0x11},
        {"beside the program, found through PATH", {{bin, plains}}, throughPath, "", 0x11},
        {"beside the program's file, run through a link", {{bin, plains}}, quoted((root / "links" / "tilewerk").string()), "", 0x11},
        {"the installed data folder last", {{share, grassland}}, quoted(program.string()), "", 0x22},
        {"--palette before all of them", {{maps, grassland}, {bin, plains}}, quoted(program.string()),
         " --palette " + quoted((bin / paletteName).string()), 0x11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const fs::path& f : {maps, bin, share}) fs::remove(f / paletteName);
        for (const auto& [where, into] : c.palettes) writeFile(where / paletteName, paletteTurningDesertInto(into));
        CliResult r;
        EXPECT_EQ(firstTerrainCode(maps, c.args, c.program, r), c.code);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
    }
}

// The first folder holding the name is the one taken: a file there that is no bitmap is not
// passed over for a later folder's image, it is named with the reason.
TEST_F(PaletteSearchCliTest, APaletteFoundThatIsNoBitmapIsNamedAndTheBuiltInColoursServe) {
    writeFile(bin / paletteName, {'n', 'o', 't', 'e', 's'});
    writeFile(share / paletteName, paletteTurningDesertInto(grassland));
    CliResult r;
    EXPECT_EQ(firstTerrainCode(maps, "", quoted(program.string()), r), desert.code);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "tilewerk: warning: the palette image " + (bin / paletteName).string() +
                         " cannot be loaded as a bitmap: the file does not begin with the bitmap signature \"BM\"" +
                         builtInColoursUsed);
}

// Every folder looked in is named, each once: run from its own folder, the program's folder
// is the current folder.
TEST_F(PaletteSearchCliTest, WithNoPaletteAnywhereTheWarningNamesEveryFolderLookedIn) {
    if (installedPaletteExists())
        GTEST_SKIP() << "a palette is installed in " << TILEWERK_INSTALLED_DATA_FOLDER << " on this machine";
    const std::string head = "tilewerk: warning: no palette image \"Tilewerk Palette.bmp\" in the current folder, beside "
                             "the program or in the installed data folder (looked in ";
    const std::string installed = TILEWERK_INSTALLED_DATA_FOLDER;
    const struct {
        fs::path from;
        std::string says;
    } cases[] = {
        {maps, head + maps.string() + ", " + bin.string() + ", " + share.string() + ", " + installed + ")" + builtInColoursUsed},
        {bin, head + bin.string() + ", " + share.string() + ", " + installed + ")" + builtInColoursUsed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from.string());
        CliResult r;
        EXPECT_EQ(firstTerrainCode(c.from, "", quoted(program.string()), r), desert.code);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, c.says);
    }
    // What the warning promises: the built-in colours convert a map in every terrain colour
    // as the shipped image does.
    const std::string island = quoted(std::string(TILEWERK_DATA_DIR) + "/samples/island-100.bmp");
    const std::string shipped = quoted(std::string(TILEWERK_DATA_DIR) + "/" + paletteName);
    const std::string lone = quoted(program.string());
    ASSERT_EQ(runTilewerk(maps.string(), "convert " + island + " -o built-in.bic", lone).exitCode, 0);
    ASSERT_EQ(runTilewerk(maps.string(), "convert " + island + " -o shipped.bic --palette " + shipped, lone).exitCode, 0);
    EXPECT_EQ(fileBytes(maps / "built-in.bic"), fileBytes(maps / "shipped.bic"));
    EXPECT_GT(fileBytes(maps / "built-in.bic").size(), 100000u);
}

// make install's layout, made by CMake's own install step into a prefix of the test's, and
// the installed program run through PATH from a folder of maps without a palette.
TEST_F(PaletteSearchCliTest, TheInstalledProgramFindsTheInstalledPalette) {
    const fs::path prefix = root / "prefix";
    const CapturedCommand install = captureCommand(quoted(TILEWERK_CMAKE_COMMAND) + " --install " + quoted(TILEWERK_BUILD_DIR) +
                                                       " --prefix " + quoted(prefix.string()),
                                                   cliOutputCap);
    ASSERT_EQ(install.exitCode, 0) << install.out << install.err;
    const std::string installed = "PATH=" + quoted((prefix / "bin").string()) + ":\"$PATH\" tilewerk";
    CliResult r;
    EXPECT_EQ(firstTerrainCode(maps, "", installed, r), desert.code);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // And it is that image which is read, not the built-in colours.
    const fs::path palette = prefix / "share" / "tilewerk" / paletteName;
    ASSERT_TRUE(fs::exists(palette));
    writeFile(palette, paletteTurningDesertInto(plains));
    EXPECT_EQ(firstTerrainCode(maps, "", installed, r), plains.code);
    EXPECT_EQ(r.err, "");
}

}  // namespace
