// "Generate Map": nothing before a map; afterwards "Tilewerk Output.bic" in the working
// directory of that moment, checked against docs/formats.md, "First edition as written".
#include <fstream>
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
