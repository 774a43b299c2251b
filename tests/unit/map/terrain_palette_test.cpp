#include <gtest/gtest.h>
#include "image/colour.h"
#include "image/png_file_builder.h"
#include "map/last_terrain_slots.h"
#include "map/terrain_classes.h"
#include "map/terrain_palette.h"
#include "platform/headless_record.h"
#include "test_support.h"

using namespace testing_support;

namespace {

// The slot table as published: sample point, built-in colour as R, G, B, tile bytes.
struct SlotRow {
    int x, y;
    uint8_t r, g, b;
    uint8_t terrainClass, terrainCode;
};
const SlotRow slotTable[16] = {
    {22, 34, 231, 223, 65, 2, 0x00},   {22, 61, 206, 166, 74, 1, 0x11},  {22, 88, 132, 142, 41, 5, 0x22},
    {22, 115, 214, 231, 231, 0, 0x33}, {22, 142, 239, 239, 181, 3, 0x40}, {22, 169, 171, 99, 33, 4, 0x52},
    {22, 196, 82, 48, 16, 5, 0x62},    {22, 223, 80, 131, 31, 5, 0x71},  {22, 250, 90, 121, 41, 5, 0x72},
    {22, 277, 150, 250, 150, 0, 0x73}, {22, 304, 61, 101, 61, 5, 0x82},  {22, 331, 16, 121, 132, 6, 0xAA},
    {22, 358, 24, 158, 156, 7, 0x99},  {22, 385, 0, 65, 82, 8, 0xBB},    {22, 403, 245, 3, 245, 0, 0},
    {22, 431, 184, 24, 1, 0, 0},
};

ColourRef tableColour(int slot) {
    return makeColour(slotTable[slot].r, slotTable[slot].g, slotTable[slot].b);
}

// A picture with a distinct colour at every sample point and grey elsewhere.
Image pictureWithMarkedPoints(int32_t width, int32_t height) {
    Image image = solidImage(width, height, 0x808080);
    for (int slot = 0; slot < 16; ++slot) {
        const SlotRow& row = slotTable[slot];
        if (row.x < width && row.y < height) image.pixels[size_t(row.y) * size_t(width) + size_t(row.x)] = 0x010203 * (slot + 1);
    }
    return image;
}

class TerrainPaletteTest : public ProgramStateTest {
protected:
    ScratchFolder folder;
};

// The window shows the warning (tests/gui/startup_test.cpp); the loading itself tells only
// that it fell back.
TEST_F(TerrainPaletteTest, MissingImageIsSaidAndGivesTheBuiltInColours) {
    terrainPalette.fill(0);
    EXPECT_FALSE(loadTerrainPaletteFrom(folder.file("Tilewerk Palette.bmp")));
    EXPECT_TRUE(headlessRecord().messages.empty());
    EXPECT_EQ(std::string(paletteMissingText), "Unable to Locate Palette File, results may be unexpected.");
    EXPECT_EQ(std::string(paletteMissingCaption), "Tilewerk");
    for (int slot = 0; slot < 16; ++slot) EXPECT_EQ(terrainPalette[size_t(slot)], tableColour(slot)) << "slot " << slot;
}

TEST_F(TerrainPaletteTest, AFileThatIsNoBitmapCountsAsMissing) {
    writeBytes(folder.file("p.bmp"), {'n', 'o', 't', ' ', 'a', ' ', 'b', 'm', 'p'});
    EXPECT_FALSE(loadTerrainPaletteFrom(folder.file("p.bmp")));
    EXPECT_EQ(terrainPalette, builtInPalette());
}

TEST_F(TerrainPaletteTest, SamplesTheSixteenPointsSilently) {
    writeBitmap(folder.file("p.bmp"), pictureWithMarkedPoints(40, 440));
    EXPECT_TRUE(loadTerrainPaletteFrom(folder.file("p.bmp")));
    EXPECT_TRUE(headlessRecord().messages.empty());
    for (int slot = 0; slot < 16; ++slot) EXPECT_EQ(terrainPalette[size_t(slot)], 0x010203u * (slot + 1)) << "slot " << slot;
}

// A palette image may be a PNG; a see-through sample point gives its slot no colour, as a
// point outside the image does, so that the see-through pixels of a map match no slot.
TEST_F(TerrainPaletteTest, APngIsSampledAndASeeThroughPointGivesItsSlotNoColour) {
    const Image image = pictureWithMarkedPoints(40, 440);
    pngtest::PngFields f;
    f.width = 40, f.height = 440, f.colourType = 6;
    for (const ColourRef c : image.pixels) f.pixels.push_back({redOf(c), greenOf(c), blueOf(c), 255});
    f.pixels[size_t(slotTable[2].y) * 40 + size_t(slotTable[2].x)][3] = 127;
    writeBytes(folder.file("p.png"), pngtest::buildPng(f));
    EXPECT_TRUE(loadTerrainPaletteFrom(folder.file("p.png")));
    for (int slot = 0; slot < 16; ++slot) {
        EXPECT_EQ(terrainPalette[size_t(slot)], slot == 2 ? invalidColour : 0x010203u * (slot + 1)) << "slot " << slot;
    }
}

TEST_F(TerrainPaletteTest, PointsOutsideASmallImageReadAsInvalid) {
    // 400 rows: the marker points at 403 and 431 fall outside; 22 columns: every point does.
    writeBitmap(folder.file("short.bmp"), pictureWithMarkedPoints(40, 400));
    loadTerrainPaletteFrom(folder.file("short.bmp"));
    EXPECT_EQ(terrainPalette[13], 0x010203u * 14);
    EXPECT_EQ(terrainPalette[14], invalidColour);
    EXPECT_EQ(terrainPalette[15], invalidColour);
    writeBitmap(folder.file("narrow.bmp"), pictureWithMarkedPoints(22, 440));
    loadTerrainPaletteFrom(folder.file("narrow.bmp"));
    for (int slot = 0; slot < 16; ++slot) EXPECT_EQ(terrainPalette[size_t(slot)], invalidColour);
    EXPECT_TRUE(headlessRecord().messages.empty());
}

// Marsh and volcano are sampled below the city marker at (22, 458) and (22, 485); where the
// image stops short of a point (every palette image made before they existed is 448 rows
// high) that slot keeps its built-in colour, (112, 144, 128) and (255, 96, 32).
TEST_F(TerrainPaletteTest, MarshAndVolcanoAreSampledBelowTheMarkersOrBuiltIn) {
    const ColourRef builtInMarsh = makeColour(112, 144, 128), builtInVolcano = makeColour(255, 96, 32);
    struct Case {
        int32_t height;
        ColourRef marsh, volcano;
    };
    const Case cases[] = {{448, builtInMarsh, builtInVolcano}, {480, 0x0A0B0C, builtInVolcano}, {486, 0x0A0B0C, 0x0D0E0F}};
    for (const Case& c : cases) {
        Image image = pictureWithMarkedPoints(40, c.height);
        if (c.height > 458) image.pixels[458 * 40 + 22] = 0x0A0B0C;
        if (c.height > 485) image.pixels[485 * 40 + 22] = 0x0D0E0F;
        writeBitmap(folder.file("p.bmp"), image);
        loadTerrainPaletteFrom(folder.file("p.bmp"));
        EXPECT_EQ(lastTerrainColour(LastTerrainSlot::marsh), c.marsh) << c.height << " rows";
        EXPECT_EQ(lastTerrainColour(LastTerrainSlot::volcano), c.volcano) << c.height << " rows";
        EXPECT_EQ(terrainPalette[15], 0x010203u * 16) << "the sixteen slots are sampled as before";
    }
    loadTerrainPaletteFrom(folder.file("missing.bmp"));
    EXPECT_EQ(lastTerrainColours, (LastTerrainColours{builtInMarsh, builtInVolcano}));
    // Neither is a colour of the sixteen slots: the first-edition writer sees a marsh pixel as
    // a colour of no slot.
    EXPECT_EQ(classifyColour(builtInMarsh), (TerrainPair{8, 0xBB}));
    EXPECT_EQ(classifyColour(builtInVolcano), (TerrainPair{8, 0xBB}));
}

TEST_F(TerrainPaletteTest, EachBuiltInColourClassifiesIntoItsSlotsPair) {
    for (int slot = 0; slot < 14; ++slot) {
        const TerrainPair pair = classifyColour(tableColour(slot));
        EXPECT_EQ(pair.terrainClass, slotTable[slot].terrainClass) << "slot " << slot;
        EXPECT_EQ(pair.terrainCode, slotTable[slot].terrainCode) << "slot " << slot;
    }
}

TEST_F(TerrainPaletteTest, ColoursOfNoTerrainSlotGiveOcean) {
    const ColourRef cases[] = {
        tableColour(14), tableColour(15),                               // marker colours
        makeColour(232, 223, 65), makeColour(231, 222, 65), makeColour(231, 223, 66),  // one unit off slot 0
        invalidColour, 0,
    };
    for (ColourRef c : cases) EXPECT_EQ(classifyColour(c), (TerrainPair{8, 0xBB})) << std::hex << c;
}

TEST_F(TerrainPaletteTest, WhereSlotsShareAColourTheHighestDecides) {
    terrainPalette[2] = 0x123456;
    terrainPalette[9] = 0x123456;
    EXPECT_EQ(classifyColour(0x123456), (TerrainPair{0, 0x73}));
    // A marker slot sharing a terrain colour changes nothing: markers are never compared.
    terrainPalette[14] = tableColour(0);
    EXPECT_EQ(classifyColour(tableColour(0)), (TerrainPair{2, 0x00}));
}

TEST(SlotForCode, InvertsTheTerrainCodesAndSendsEverythingElseToOcean) {
    const std::pair<uint8_t, int> cases[] = {
        {0x00, 0}, {0x11, 1}, {0x22, 2}, {0x33, 3}, {0x40, 4}, {0x52, 5},  {0x62, 6},  {0x71, 7},
        {0x72, 8}, {0x73, 9}, {0x82, 10}, {0xAA, 11}, {0x99, 12}, {0xBB, 13}, {0x01, 13}, {0x90, 13},
        {0xFF, 13}, {0xBC, 13},
    };
    for (auto [code, slot] : cases) EXPECT_EQ(slotForCode(code), slot) << std::hex << int(code);
}

}  // namespace
