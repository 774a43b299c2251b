// "Generate Map (later editions)": nothing before a map; afterwards "Tilewerk Output.biq" in
// the working directory of that moment, byte for byte the file the core's writer makes of
// the same map in this process with the default options (the playable map that "tilewerk
// convert MAP -o X.biq" writes), silently.
#include <fstream>
#include "gamefiles/game_file_builder.h"
#include "gamefiles/later_edition_builder.h"
#include "map/surface.h"
#include "resource.h"
#include "biq/later_scenario_build.h"
#include "window_test_support.h"

using namespace gui_testing;
namespace fs = std::filesystem;

namespace {

constexpr WORD generateLaterCommand = IDM_GENERATE_LATER_MAP;
constexpr WORD loadBicCommand = 32773;
constexpr const char* outputName = "Tilewerk Output.biq";

int32_t int32At(const std::vector<uint8_t>& b, size_t at) {
    return int32_t(uint32_t(b.at(at)) | uint32_t(b.at(at + 1)) << 8 | uint32_t(b.at(at + 2)) << 16 |
                   uint32_t(b.at(at + 3)) << 24);
}

void writeBytesTo(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path().filename());
    return files;
}

// What the writer makes of a surface with the default options, called natively.
std::vector<uint8_t> expectedFile(const Surface& map) {
    return buildLaterScenario(map, LaterScenarioOptions{}).bytes;
}

class GenerateLaterTest : public WindowTest {};

TEST_F(GenerateLaterTest, BeforeAnyMapNothingIsWrittenOrShown) {
    start();
    EXPECT_EQ(command(generateLaterCommand), 0);
    EXPECT_EQ(filesIn(folder()), std::vector<fs::path>{"Tilewerk Palette.bmp"});
    EXPECT_TRUE(boxes().empty());
}

TEST_F(GenerateLaterTest, ABitmapIsWrittenAsTheWriterWritesItIntoTheCurrentFolder) {
    start();
    // Bands of grassland, hills, marsh, volcano, desert and coast, and ocean around them.
    const ColourRef grassland = 0x298E84, hills = 0x2163AB, marsh = 0x809070, volcano = 0x2060FF, desert = 0x41DFE7,
                    coast = 0x9C9E18, ocean = 0x524100;
    const ColourRef bands[] = {grassland, hills, marsh, volcano, grassland, desert, grassland};
    Image map{100, 100, std::vector<uint32_t>(100 * 100, ocean)};
    for (int y = 20; y < 80; ++y)
        for (int x = 20; x < 80; ++x) {
            const bool edge = x < 24 || x >= 76 || y < 24 || y >= 76;
            map.pixels[size_t(y) * 100 + size_t(x)] = edge ? coast : bands[size_t(x - 24) * 7 / 52];
        }
    loadBitmap("bands.bmp", map);
    fs::create_directory(folder() / "later");
    fs::current_path(folder() / "later");
    std::ofstream(outputName) << "an older file of another length";
    EXPECT_EQ(command(generateLaterCommand), 0);
    EXPECT_TRUE(boxes().empty());

    const std::vector<uint8_t> written = fileBytes(folder() / "later" / outputName);
    const std::vector<uint8_t> expected = expectedFile(Surface{map.width, map.height, map.pixels});
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(written == expected) << written.size() << " bytes written, " << expected.size() << " expected";
    // The editor's layout: "BICX" 12.8; 8,725 + 49 n + 12 C + 20 S bytes for n = 5,000 tiles,
    // C bodies and S start locations; the CONT count at 246,092 + 4, SLOC after the bodies.
    ASSERT_GE(written.size(), 246100u);
    EXPECT_EQ(std::string(written.begin(), written.begin() + 8), "BICXVER#");
    EXPECT_EQ(int32At(written, 24), 12);
    EXPECT_EQ(int32At(written, 28), 8);
    EXPECT_EQ(std::string(written.begin() + 246092, written.begin() + 246096), "CONT");
    const uint32_t bodies = uint32_t(int32At(written, 246096)), sloc = 246100 + 12 * bodies;
    ASSERT_GE(written.size(), sloc + 8u);
    EXPECT_EQ(std::string(written.begin() + sloc, written.begin() + sloc + 4), "SLOC");
    const uint32_t starts = uint32_t(int32At(written, sloc + 4));
    EXPECT_GE(starts, 1u) << "the default options place start locations";
    EXPECT_EQ(written.size(), 8725u + 49u * 5000u + 12u * bodies + 20u * starts);
    EXPECT_FALSE(fs::exists(folder() / outputName));
    EXPECT_EQ(filesIn(folder() / "later"), std::vector<fs::path>{outputName});  // no temporary left
}

// A game file's map of a size the first-edition writer cannot take (60 x 40) is written, as
// the view shows it.
TEST_F(GenerateLaterTest, AGameFilesMapOfAnyAllowedSizeIsWritten) {
    using namespace game_files;
    std::vector<TileRecord> records;
    for (int i = 0; i < 60 * 40 / 2; ++i) {
        const int column = i % 30;  // ocean at both sides, coast next to it, grassland between
        records.push_back(record45(column < 3 || column > 26 ? 0xDD : column < 5 || column > 24 ? 0xBB : 0x22));
    }
    GameFileBuilder b;
    b.raw(scenarioHeader("BICX", 12, 8)).raw(laterWchr(0)).raw(laterWmap(60, 40, 26)).raw(laterTileSection(1200, records));
    writeBytesTo(folder() / "small.biq", b.bytes());
    start();
    chooseNext("small.biq");
    command(loadBicCommand);
    command(generateLaterCommand);
    EXPECT_TRUE(boxes().empty());
    const std::vector<uint8_t> written = fileBytes(folder() / outputName);
    ASSERT_FALSE(written.empty());
    EXPECT_TRUE(written == expectedFile(terrainSurface));
    // WMAP at 800 with 26 resource entries: height at +124, width at +144.
    EXPECT_EQ(int32At(written, 800 + 124), 40);
    EXPECT_EQ(int32At(written, 800 + 144), 60);
}

// Outside the limits the writer refuses and the item stays silent: a 60 x 10 game file.
TEST_F(GenerateLaterTest, AMapOutsideTheLimitsWritesNothing) {
    using namespace game_files;
    GameFileBuilder b;
    b.raw(scenarioHeader("BICX", 12, 8)).raw(laterWchr(0)).raw(laterWmap(60, 10, 26));
    b.raw(laterTileSection(300, std::vector<TileRecord>(300, record45(0x22))));
    writeBytesTo(folder() / "flat.biq", b.bytes());
    start();
    chooseNext("flat.biq");
    command(loadBicCommand);
    command(generateLaterCommand);
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(fs::exists(folder() / outputName));
}

}  // namespace
