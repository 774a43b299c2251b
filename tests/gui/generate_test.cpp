// "Generate Map": nothing before a map; afterwards "Tilewerk Output.bic" in the working
// directory of that moment, checked against docs/formats.md, "First edition as written".
#include <fstream>
#include "app/main_window.h"
#include "gamefiles/game_file_builder.h"
#include "gamefiles/later_edition_builder.h"
#include "window_test_support.h"

using namespace gui_testing;
namespace fs = std::filesystem;

namespace {

constexpr WORD generateCommand = 32772;
constexpr const char* outputName = "Tilewerk Output.bic";

// Offsets from the start of the file: header 736 bytes, WCHR 64, WMAP 268, TILE head 8.
constexpr size_t wchr = 736, wmap = 800, tile = 1068, firstRecord = 1076, recordSize = 26;

int32_t int32At(const std::vector<uint8_t>& b, size_t at) {
    return int32_t(uint32_t(b.at(at)) | uint32_t(b.at(at + 1)) << 8 | uint32_t(b.at(at + 2)) << 16 |
                   uint32_t(b.at(at + 3)) << 24);
}

class GenerateTest : public WindowTest {};

// A last-edition scenario of width x height, all grassland, whose world block names the map
// size of row sizeRow, whatever its map.
std::vector<uint8_t> scenarioNaming(int32_t sizeRow, int32_t width, int32_t height) {
    using namespace game_files;
    const int32_t tiles = width / 2 * height;
    GameFileBuilder b;
    b.raw(scenarioHeader("BICX", 12, 8)).raw(laterWchr(sizeRow)).raw(laterWmap(width, height, 26));
    b.raw(laterTileSection(tiles, std::vector<TileRecord>(size_t(tiles), record45(0x22))));
    return b.bytes();
}

TEST_F(GenerateTest, BeforeAnyMapNothingIsWrittenOrShown) {
    start();
    EXPECT_EQ(command(generateCommand), 0);
    // Not even a temporary file: the folder holds the palette image alone.
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder())) files.push_back(entry.path().filename());
    EXPECT_EQ(files, std::vector<fs::path>{"Tilewerk Palette.bmp"});
    EXPECT_TRUE(boxes().empty());
}

TEST_F(GenerateTest, AfterAMapTheScenarioGoesIntoTheCurrentFolder) {
    start();
    // Left half desert (slot 0: class 2, code 0x00), right half tundra (slot 3: 0, 0x33).
    Image map{100, 100, std::vector<uint32_t>(100 * 100)};
    for (size_t i = 0; i < map.pixels.size(); ++i) map.pixels[i] = i % 100 < 50 ? 0x41DFE7 : 0xE7E7D6;
    loadBitmap("halves.bmp", map);
    // The working directory of the moment counts, not the one at start-up.
    fs::create_directory(folder() / "later");
    fs::current_path(folder() / "later");
    std::ofstream(outputName) << "an older file of another length";
    command(generateCommand);
    EXPECT_TRUE(boxes().empty());

    const std::vector<uint8_t> b = fileBytes(folder() / "later" / outputName);
    ASSERT_EQ(b.size(), 131096u);  // 1096 + 26 x 5000
    EXPECT_EQ(std::string(b.begin(), b.begin() + 8), "BIC VER#");
    EXPECT_EQ(int32At(b, wchr + 60), 2);  // the Standard map size
    EXPECT_EQ(int32At(b, wmap + 108), 100);
    EXPECT_EQ(int32At(b, wmap + 112), 12);
    EXPECT_EQ(int32At(b, wmap + 116), 8);
    EXPECT_EQ(int32At(b, wmap + 128), 100);
    EXPECT_EQ(std::string(b.begin() + tile, b.begin() + tile + 4), "TILE");
    EXPECT_EQ(int32At(b, tile + 4), 5000);
    EXPECT_EQ(int32At(b, b.size() - 4), 5000);  // the CONT record's count
    // Record i stands for pixel (2 (i mod 50), i div 50): the left half is i mod 50 < 25.
    int wrong = 0;
    for (size_t i = 0; i < 5000; ++i) {
        const size_t r = firstRecord + recordSize * i;
        const bool left = i % 50 < 25;
        wrong += int32At(b, r) != 22 || b[r + 11] != (left ? 2 : 0) || b[r + 15] != (left ? 0x00 : 0x33);
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_FALSE(fs::exists(folder() / outputName));
}

}  // namespace

namespace {

// The file holds a square of the map size the scenario names: a map that does not fit in it
// would lose rows or columns and is refused, each pixel kept or nothing written; a smaller
// map fits and the rest is ocean. Sides from the table of map sizes: Tiny 60, Standard 100,
// Huge 180, Giga 256.
TEST_F(GenerateTest, AMapLargerThanItsScenariosMapSizeIsRefusedASmallerOnePadded) {
    const std::string notASize = "A Civ3 Scenario (*.bic) holds a square map of 60, 80, 100, 140, 180 or 256 pixels a "
                                 "side; this map is ";
    const std::string takesOthers = ". Save it as a Civ3 Conquests Scenario (*.biq), which takes other sizes.";
    const struct {
        int32_t sizeRow, width, height;
        std::string refusal;  // empty: written, at the side of the size named
        int32_t side;
    } cases[] = {
        {2, 60, 120, notASize + "60 x 120" + takesOthers, 0},
        {2, 102, 100, notASize + "102 x 100" + takesOthers, 0},
        {2, 100, 102, notASize + "100 x 102" + takesOthers, 0},
        {4, 256, 256,
         "This map is 256 x 256, but its scenario names the map size Huge (180 x 180), which \"Generate Map\" writes. "
         "Save it with \"Generate Map As...\" as a Civ3 Scenario (*.bic) of its own size.",
         0},
        {2, 100, 100, "", 100},
        {2, 60, 60, "", 100},
        {5, 60, 120, "", 256},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " of size " + std::to_string(c.sizeRow));
        fs::remove(folder() / outputName);
        writeFile("loaded.biq", scenarioNaming(c.sizeRow, c.width, c.height));
        loadThrough(32773, "loaded.biq");
        const size_t before = boxes().size();
        command(generateCommand);
        if (c.refusal.empty()) {
            EXPECT_EQ(boxes().size(), before);
            const std::vector<uint8_t> b = fileBytes(folder() / outputName);
            ASSERT_GE(b.size(), wmap + 132);
            EXPECT_EQ(int32At(b, wmap + 108), c.side);
            EXPECT_EQ(int32At(b, wmap + 128), c.side);
            continue;
        }
        EXPECT_FALSE(fs::exists(folder() / outputName));
        ASSERT_EQ(boxes().size(), before + 1);
        EXPECT_EQ(boxes().back().caption, "Tilewerk");
        EXPECT_EQ(boxes().back().owner, mainWindow);
        EXPECT_EQ(boxes().back().text, c.refusal);
    }
}

// However the file was chosen (a whole path typed into the dialog leaves the working
// directory where it was), "Generate Map" writes beside it.
TEST_F(GenerateTest, TheScenarioGoesBesideTheFileChosenWhateverTheDialogDidToTheFolder) {
    start();
    fs::create_directory(folder() / "maps");
    writeBitmapFile(folder() / "maps" / "island.bmp", Image{100, 100, std::vector<uint32_t>(100 * 100, 0x41DFE7)});
    chooseNext("maps\\island.bmp");
    command(32771);
    command(generateCommand);
    EXPECT_TRUE(fs::exists(folder() / "maps" / outputName));
    EXPECT_FALSE(fs::exists(folder() / outputName));
}

}  // namespace
