// "Export Map as Bitmap...": after "Load BIC File" or "Load Save File", the terrain of the
// map on show as a bitmap in the palette's colours, one pair of pixels per tile, as the
// command line's export writes it; and the failures: no game file on show, a cancelled
// dialog, an output that cannot be written, the palette image as the output.
#include <algorithm>
#include <cstring>
#include <fstream>
#include "gamefiles/game_file_builder.h"
#include "gamefiles/later_edition_builder.h"
#include "features/scenario_features_layer.h"
#include "gamefiles/terrain_export.h"
#include "gamefiles/tile_code_reading.h"
#include "image/bmp_encoder.h"
#include "map/last_terrain_slots.h"
#include "map/terrain_palette.h"
#include "resource.h"
#include "features/features_palette.h"
#include "game_file_window_support.h"
#include "saved_game_builder.h"
#include "window_test_support.h"

using namespace gui_testing;
namespace fs = std::filesystem;

namespace {

constexpr WORD exportCommand = IDM_EXPORT_BITMAP, loadBicCommand = 32773, loadSaveCommand = 32775;

void writeBytesTo(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The pixels of a plain 24-bit bitmap as the export writes it (docs/formats.md: a 54-byte
// head, rows from the bottom, each padded to four bytes), read here by hand.
struct Bitmap {
    int32_t width = 0, height = 0;
    std::vector<ColourRef> pixels;  // rows from the top
    ColourRef at(int32_t x, int32_t y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};
Bitmap readBitmap24(const std::vector<uint8_t>& b) {
    Bitmap image;
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || b[28] != 24) return image;
    image.width = int32_t(b[18] | b[19] << 8 | b[20] << 16);
    image.height = int32_t(b[22] | b[23] << 8 | b[24] << 16);
    const size_t row = (size_t(image.width) * 3 + 3) / 4 * 4;
    if (b.size() < 54 + row * size_t(image.height)) return Bitmap{};
    for (int32_t y = 0; y < image.height; ++y) {
        const uint8_t* p = &b[54 + row * size_t(image.height - 1 - y)];
        for (int32_t x = 0; x < image.width; ++x, p += 3) image.pixels.push_back(makeColour(p[2], p[1], p[0]));
    }
    return image;
}

// A 16 x 16 last-edition scenario, record i of row i / 8: grassland, with marsh in column 1,
// volcano in column 2, forest over plains in column 3, coast in column 6, ocean in column 7.
// Their colours, from the palette image's table: grassland (132, 142, 41), marsh (112, 144,
// 128), volcano (255, 96, 32), forest/plains (80, 131, 31), coast (24, 158, 156), ocean
// (0, 65, 82).
constexpr uint8_t codeOfColumn[8] = {0x22, 0x92, 0xA2, 0x71, 0x22, 0x22, 0xBB, 0xDD};
constexpr ColourRef colourOfColumn[8] = {0x298E84, 0x809070, 0x2060FF, 0x1F8350, 0x298E84, 0x298E84, 0x9C9E18, 0x524100};

// Its features: a start location on tile 3, a goody hut on tile 10, resource 0 on tile 20.
std::vector<uint8_t> smallScenario() {
    std::vector<uint8_t> codes;
    for (int i = 0; i < 128; ++i) codes.push_back(codeOfColumn[i % 8]);
    return lastEditionScenario(16, 16, codes, 0, 5,
                               {{3, {-1, 0, 0x08, 0}}, {10, {-1, 0x20, 0, 0}}, {20, {0, 0, 0, 0}}});
}

// Tilewerk's mark: "Twx1" in the two reserved words of the file header, bytes 6 to 9.
bool marked(const std::vector<uint8_t>& file) {
    return file.size() >= 14 && std::string(file.begin() + 6, file.begin() + 10) == "Twx1";
}

// A bitmap as a paint program saves it: the reserved words zero.
std::vector<uint8_t> paintedBitmap(ColourRef colour) {
    return encodeBmp24(Image{16, 16, std::vector<uint32_t>(256, colour)});
}

class ExportTest : public WindowTest {
protected:
    void loadScenario() {
        writeBytesTo(folder() / "world.biq", smallScenario());
        start();
        loadThrough(loadBicCommand, "world.biq");
    }
    // The next question with the window's caption gets this answer; the button that has the
    // focus when it comes up (Enter's) is kept in defaults.
    void answerNext(int button) {
        driveDialog("Tilewerk", [this, button](HWND box) {
            EXPECT_NE(GetDlgItem(box, IDYES), nullptr);
            EXPECT_NE(GetDlgItem(box, IDNO), nullptr);
            defaults.push_back(focusedControl(box));
            PostMessageA(box, WM_COMMAND, WPARAM(button), 0);
        });
    }
    std::vector<int> defaults;
};

TEST_F(ExportTest, AScenariosTerrainInThePalettesColoursOnePairOfPixelsPerTile) {
    loadScenario();
    fs::create_directory(folder() / "elsewhere");
    fs::current_path(folder() / "elsewhere");
    saveNext("world.bmp");
    command(exportCommand);
    ASSERT_EQ(saveCalls().size(), 1u);
    const ChooserCall& call = saveCalls()[0];
    EXPECT_EQ(call.title, "Export Map as Bitmap");
    const char filter[] = "Bitmap Files (*.bmp)\0*.bmp\0";
    EXPECT_EQ(call.filter, std::vector<uint8_t>(filter, filter + sizeof filter));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(call.pathBuffer.data())), "world.bmp");
    EXPECT_EQ(call.initialFolder, folder().string() + "\\");
    EXPECT_EQ(call.extension, "bmp");

    const Bitmap written = readBitmap24(fileBytes(folder() / "world.bmp"));
    ASSERT_EQ(written.width, 16);
    ASSERT_EQ(written.height, 16);
    for (int32_t y = 0; y < 16; ++y)
        for (int32_t x = 0; x < 16; ++x)
            ASSERT_EQ(written.at(x, y), colourOfColumn[x / 2]) << "(" << x << ", " << y << ")";
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Wrote world.bmp, the terrain of world.biq (16 x 16, 128 tiles), one pair of pixels per "
                               "tile in the palette's colours.\n\nWrote world-features.bmp, its features: 1 resource, "
                               "1 start location, 1 goody hut, 0 barbarian camps, rivers on 0 tiles.");
    EXPECT_TRUE(boxes()[0].informationIcon);
    EXPECT_TRUE(fs::is_empty(folder() / "elsewhere"));

    // Its features beside it, tile i at pixels (2 (i mod 8), i div 8) and the one right of it:
    // the item on the left, the start on the right (220, 0, 0), white for nothing.
    const Bitmap layer = readBitmap24(fileBytes(folder() / "world-features.bmp"));
    ASSERT_EQ(layer.width, 16);
    ASSERT_EQ(layer.height, 16);
    for (int32_t y = 0; y < 16; ++y)
        for (int32_t x = 0; x < 16; ++x) {
            const size_t tile = size_t(y) * 8 + size_t(x) / 2;
            ColourRef want = whiteColour;
            if (tile == 3 && x % 2 == 1) want = makeColour(220, 0, 0);
            if (tile == 10 && x % 2 == 0) want = featureItemColour(itemGoodyHut);
            if (tile == 20 && x % 2 == 0) want = featureItemColour(0);
            ASSERT_EQ(layer.at(x, y), want) << "(" << x << ", " << y << ")";
        }
}

// The features of the reference map as the command line's export --features writes them.
TEST_F(ExportTest, TheRealScenariosFeaturesAreWhatTheCommandLineWrites) {
    const fs::path sample = fs::path(hostPath(TILEWERK_SAMPLES_DIR)) / "custom-map-with-units.biq";
    if (!fs::exists(sample)) GTEST_SKIP() << "no samples at " << TILEWERK_SAMPLES_DIR;
    fs::copy_file(sample, folder() / "custom.biq");
    start();
    loadThrough(loadBicCommand, "custom.biq");
    saveNext("custom.bmp");
    command(exportCommand);
    const ScenarioFeatures read = readScenarioFeatures(fileBytes(sample), true, 100, 100);
    ASSERT_TRUE(read.features);
    EXPECT_TRUE(fileBytes(folder() / "custom-features.bmp") == featuresLayerFile(read.features, 100, 100).bmp);
    ASSERT_EQ(boxes().size(), 1u);
    // The reference map (docs/formats.md, "Sample files"): 188 resources, 8 starts, 25 huts, rivers on 267 tiles.
    EXPECT_NE(boxes()[0].text.find("its features: 188 resources, 8 start locations, 25 goody huts, 0 barbarian camps, "
                                   "rivers on 267 tiles."),
              std::string::npos)
        << boxes()[0].text;
}

// A saved game's map too; the bytes are those of the command line's export of the file:
// its reader, its export of the codes, its bitmap encoder.
TEST_F(ExportTest, ASavedGamesTerrainIsWhatTheCommandLineExports) {
    SavedGameBuilder game;
    game.leader(7, 1).world(60, [](int32_t x, int32_t y) { return uint8_t((x / 10 + y / 10) % 2 ? 0x11 : 0xBB); });
    writeBytesTo(folder() / "game.sav", game.bytes());
    start();
    loadThrough(loadSaveCommand, "game.sav");
    saveNext("game.bmp");
    command(exportCommand);
    const std::vector<uint8_t> file = fileBytes(folder() / "game.sav");
    const TileCodeGrid codes = readTileCodes(file.data(), file.size(), FileKind::savedGame);
    const std::optional<ExportedTerrain> exported = exportTerrain(codes, terrainPalette, lastTerrainColours);
    ASSERT_TRUE(exported);
    EXPECT_TRUE(fileBytes(folder() / "game.bmp") == encodeMarkedBmp24(exported->image));
    const Bitmap written = readBitmap24(fileBytes(folder() / "game.bmp"));
    EXPECT_EQ(written.width, 60);
    EXPECT_EQ(written.height, 60);
}

// The reference map of the last edition, as "tilewerk export" writes it.
TEST_F(ExportTest, TheRealScenarioIsExportedAsTheCommandLineExportsIt) {
    const fs::path sample = fs::path(hostPath(TILEWERK_SAMPLES_DIR)) / "custom-map-with-units.biq";
    if (!fs::exists(sample)) GTEST_SKIP() << "no samples at " << TILEWERK_SAMPLES_DIR;
    fs::copy_file(sample, folder() / "custom.biq");
    start();
    loadThrough(loadBicCommand, "custom.biq");
    saveNext("custom.bmp");
    command(exportCommand);
    const std::vector<uint8_t> file = fileBytes(sample);
    const std::optional<ExportedTerrain> exported =
        exportTerrain(readTileCodes(file.data(), file.size(), FileKind::scenario), terrainPalette, lastTerrainColours);
    ASSERT_TRUE(exported);
    EXPECT_TRUE(fileBytes(folder() / "custom.bmp") == encodeMarkedBmp24(exported->image));
}

TEST_F(ExportTest, ABitmapOrNothingOnShowIsSaidAndNoDialogOpens) {
    start();
    command(exportCommand);
    loadBitmap("map.bmp", Image{60, 60, std::vector<uint32_t>(3600, 0x524100)});
    command(exportCommand);
    EXPECT_TRUE(saveCalls().empty());
    ASSERT_EQ(boxes().size(), 2u);
    for (const ShownBox& box : boxes()) {
        EXPECT_EQ(box.text, "Export Map as Bitmap writes the map of a scenario or saved game as a bitmap to repaint: load "
                            "one with \"Load BIC File\" or \"Load Save File\" first.");
    }
}

TEST_F(ExportTest, CancelledUnwritableOrThePaletteNothingIsWritten) {
    loadScenario();
    cancelNextSave();
    command(exportCommand);
    EXPECT_TRUE(boxes().empty());

    std::ofstream(folder() / "plain.txt") << "a file, not a folder";
    saveNext("plain.txt\\map.bmp");
    command(exportCommand);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text.rfind("Could not write " + (folder() / "plain.txt\\map.bmp").string() + ": ", 0), 0u)
        << boxes()[0].text;

    const std::vector<uint8_t> palette = fileBytes(folder() / "Tilewerk Palette.bmp");
    saveNext("Tilewerk Palette.bmp");
    command(exportCommand);
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].text, "Tilewerk does not write over Tilewerk Palette.bmp: it is the palette image, which "
                               "Tilewerk reads. Choose another name.");
    EXPECT_EQ(fileBytes(folder() / "Tilewerk Palette.bmp"), palette);
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder())) files.push_back(entry.path().filename());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<fs::path>{"Tilewerk Palette.bmp", "plain.txt", "world.biq"}));
}

// A saved game and a first-edition scenario have no features to write beside their terrain.
TEST_F(ExportTest, OnlyALastEditionScenarioGetsAFeaturesBitmap) {
    SavedGameBuilder game;
    game.leader(7, 1).world(60, [](int32_t, int32_t) { return uint8_t(0x22); });
    writeBytesTo(folder() / "game.sav", game.bytes());
    start();
    loadThrough(loadSaveCommand, "game.sav");
    saveNext("game.bmp");
    command(exportCommand);
    EXPECT_TRUE(fs::exists(folder() / "game.bmp"));
    EXPECT_FALSE(fs::exists(folder() / "game-features.bmp"));
}

// The typed name's extension is the bitmap's, else ".bmp" is added (as "Generate Map As..."
// adds its own): a typed "x.biq" never becomes a bitmap named as a scenario, and its
// features go beside it as "x.biq-features.bmp".
TEST_F(ExportTest, AnExportIsAlwaysABmp) {
    loadScenario();
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {{"x.biq", "x.biq.bmp"}, {"y.BMP", "y.BMP"}, {"z", "z.bmp"}, {"w.txt", "w.txt.bmp"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        saveNext(c.typed);
        command(exportCommand);
        EXPECT_FALSE(fs::exists(folder() / c.typed) && std::string(c.typed) != c.written);
        EXPECT_EQ(readBitmap24(fileBytes(folder() / c.written)).width, 16);
        const std::string stem = std::string(c.written).substr(0, std::strlen(c.written) - 4);
        EXPECT_EQ(readBitmap24(fileBytes(folder() / (stem + "-features.bmp"))).width, 16);
    }
    // The window asks about the files it replaces itself, each of them, not the dialog.
    ASSERT_FALSE(saveCalls().empty());
    EXPECT_EQ(saveCalls()[0].record.Flags & OFN_OVERWRITEPROMPT, 0u);
}

// Both bitmaps carry the mark. A later export asks about each file it would replace, a
// marked one as an earlier export, one without the mark as looking painted, and keeps each
// the user declines, byte for byte.
TEST_F(ExportTest, EachExistingFileIsAskedAboutAndAPaintedOneIsSaidToLookPainted) {
    loadScenario();
    saveNext("world.bmp");
    command(exportCommand);
    EXPECT_TRUE(marked(fileBytes(folder() / "world.bmp")));
    EXPECT_TRUE(marked(fileBytes(folder() / "world-features.bmp")));
    ASSERT_EQ(boxes().size(), 1u);  // the first time, nothing to ask

    // An earlier export of other content, and a features layer painted since.
    std::vector<uint8_t> earlier = paintedBitmap(0x00FF00);
    std::copy_n("Twx1", 4, earlier.begin() + 6);
    writeBytesTo(folder() / "world.bmp", earlier);
    const std::vector<uint8_t> painted = paintedBitmap(whiteColour);
    writeBytesTo(folder() / "world-features.bmp", painted);
    const std::string askedEarlier = "world.bmp already exists, from an earlier export. Replace it?";
    const std::string askedPainted = "world-features.bmp already exists and looks painted: it was not written by "
                                     "Tilewerk's export, or it has been saved since. Replace it?";

    // Yes to the terrain, No to the painted layer.
    answerNext(IDYES);
    answerNext(IDNO);
    saveNext("world.bmp");
    command(exportCommand);
    ASSERT_EQ(boxes().size(), 4u);
    EXPECT_EQ(boxes()[1].text, askedEarlier);
    EXPECT_EQ(boxes()[2].text, askedPainted);
    EXPECT_EQ(boxes()[3].text.rfind("Wrote world.bmp, the terrain of world.biq", 0), 0u) << boxes()[3].text;
    EXPECT_NE(boxes()[3].text.find("\n\nLeft world-features.bmp as it was."), std::string::npos) << boxes()[3].text;
    EXPECT_EQ(readBitmap24(fileBytes(folder() / "world.bmp")).at(0, 0), colourOfColumn[0]);
    EXPECT_EQ(fileBytes(folder() / "world-features.bmp"), painted);

    // No to the terrain, now Tilewerk's again, Yes to the layer.
    const std::vector<uint8_t> terrain = fileBytes(folder() / "world.bmp");
    answerNext(IDNO);
    answerNext(IDYES);
    saveNext("world.bmp");
    command(exportCommand);
    ASSERT_EQ(boxes().size(), 7u);
    EXPECT_EQ(boxes()[4].text, askedEarlier);
    EXPECT_EQ(boxes()[5].text, askedPainted);
    EXPECT_EQ(boxes()[6].text.rfind("Left world.bmp as it was.\n\nWrote world-features.bmp, its features: ", 0), 0u)
        << boxes()[6].text;
    EXPECT_EQ(fileBytes(folder() / "world.bmp"), terrain);
    EXPECT_TRUE(marked(fileBytes(folder() / "world-features.bmp")));

    // No to both: nothing is written, and nothing more is said.
    writeBytesTo(folder() / "world-features.bmp", painted);
    answerNext(IDNO);
    answerNext(IDNO);
    saveNext("world.bmp");
    command(exportCommand);
    EXPECT_EQ(boxes().size(), 9u);
    EXPECT_EQ(fileBytes(folder() / "world.bmp"), terrain);
    EXPECT_EQ(fileBytes(folder() / "world-features.bmp"), painted);
    // Enter replaces an earlier export, and keeps a painted file.
    EXPECT_EQ(defaults, (std::vector<int>{IDYES, IDNO, IDYES, IDNO, IDYES, IDNO}));
}

}  // namespace
