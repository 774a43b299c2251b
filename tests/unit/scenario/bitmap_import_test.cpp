#include <gtest/gtest.h>
#include "map/surface.h"
#include "platform/headless_record.h"
#include "scenario/bitmap_import.h"
#include "map/map_size.h"
#include "test_support.h"

using namespace testing_support;

namespace {

const char* const refusal =
    "Specified file is not a valid map size \nValid map sizes are:\nTiny=60X60\nSmall=80X80\n"
    "Standard=100X100\nLarge=140X140\nHuge=180X180\nGiga=256X256";

class BitmapImportTest : public ProgramStateTest {
protected:
    ScratchFolder folder;
    std::string bitmap(int32_t w, int32_t h, uint32_t colour = 0x00AA55) {
        const std::string path = folder.file(std::to_string(w) + "x" + std::to_string(h) + ".bmp");
        Image image = solidImage(w, h, colour);
        image.pixels.back() = 0x102030;
        writeBitmap(path, image);
        return path;
    }
    void expectRefusedOnce() {
        ASSERT_EQ(headlessRecord().messages.size(), 1u);
        EXPECT_EQ(headlessRecord().messages[0].text, refusal);
        EXPECT_EQ(headlessRecord().messages[0].caption, "About");
        EXPECT_EQ(headlessRecord().messages[0].owner, noOwner);
        EXPECT_EQ(mapSizeIndex, -1);
    }
};

TEST_F(BitmapImportTest, AcceptsEachMapSizeIntoBothSurfaces) {
    const std::pair<int32_t, int32_t> sizes[] = {{60, 0}, {80, 1}, {100, 2}, {140, 3}, {180, 4}, {256, 5}};
    for (auto [side, row] : sizes) {
        resetProgramState();
        createSurfaces();
        importBitmap(bitmap(side, side));
        EXPECT_EQ(mapSizeIndex, row);
        EXPECT_TRUE(headlessRecord().messages.empty());
        EXPECT_EQ(headlessRecord().repaintRequests, 1);
        EXPECT_EQ(surfaceSize(terrainSurface).width, side);
        EXPECT_EQ(surfaceSize(displaySurface).height, side);
        EXPECT_EQ(getSurfacePixel(terrainSurface, 0, 0), 0x00AA55u);
        EXPECT_EQ(getSurfacePixel(terrainSurface, side - 1, side - 1), 0x102030u);
        EXPECT_EQ(displaySurface.pixels, terrainSurface.pixels);
    }
}

TEST_F(BitmapImportTest, RefusesOtherSizesAndNonBitmapsWithOneMessageLeavingTheSurfaces) {
    createSurfaces();
    importBitmap(bitmap(100, 100, 0x0000FF));
    ASSERT_EQ(mapSizeIndex, 2);
    const std::vector<ColourRef> shown = displaySurface.pixels;
    writeBytes(folder.file("notes.bmp"), {'h', 'e', 'l', 'l', 'o', '\n'});
    const std::string cases[] = {bitmap(60, 80), bitmap(61, 61), bitmap(50, 50), bitmap(80, 60),
                                 folder.file("notes.bmp"), folder.file("missing.bmp")};
    for (const std::string& path : cases) {
        resetHeadlessRecord();
        headlessRecord().echoMessages = false;
        importBitmap(path);
        expectRefusedOnce();
        EXPECT_EQ(headlessRecord().repaintRequests, 0) << path;
        EXPECT_EQ(surfaceSize(terrainSurface).width, 100) << path;
        EXPECT_EQ(displaySurface.pixels, shown) << path;
    }
}

}  // namespace
