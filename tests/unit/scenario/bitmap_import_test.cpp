/*
 * Writes small picture files to a scratch folder, imports them and checks the result together with
 * the program state it leaves. An accepted import fills the terrain and display surfaces, sets
 * mapSizeIndex and asks for one repaint. A refused one returns its reason, keeps the surfaces and
 * sets mapSizeIndex to -1. The surfaces have to be created before the first import.
 */
#include <gtest/gtest.h>
#include "map/surface.h"
#include "platform/headless_record.h"
#include "scenario/bitmap_import.h"
#include "map/map_size.h"
#include "test_support.h"

using namespace testing_support;

namespace {

class BitmapImportTest : public ProgramStateTest {
protected:
    ScratchFolder folder;
    // The file is named after its size, so a second call with the same size overwrites the first
    // file.
    std::string bitmap(int32_t w, int32_t h, uint32_t colour = 0x00AA55) {
        const std::string path = folder.file(std::to_string(w) + "x" + std::to_string(h) + ".bmp");
        Image image = solidImage(w, h, colour);
        // The last pixel differs from the rest, which lets a test see that the rows arrive the
        // right way up: flipped, it would no longer be at the bottom right.
        image.pixels.back() = 0x102030;
        writeBitmap(path, image);
        return path;
    }
};

TEST_F(BitmapImportTest, AcceptsEachMapSizeIntoBothSurfaces) {
    const std::pair<int32_t, int32_t> sizes[] = {{60, 0}, {80, 1}, {100, 2}, {140, 3}, {180, 4}, {256, 5}};
    for (auto [side, row] : sizes) {
        // Each size starts afresh; otherwise the repaint count of 1 would add up over the loop.
        resetProgramState();
        createSurfaces();
        const BitmapImport import = importBitmapFromFile(bitmap(side, side));
        EXPECT_EQ(import.refusal, BitmapRefusal::none);
        EXPECT_EQ(import.width, side);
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

// The import says why it refused and shows nothing: the window shows its one message for
// every refusal (tests/gui/preview_test.cpp), the command line explains.
TEST_F(BitmapImportTest, RefusesOtherSizesAndNonBitmapsSayingWhyAndLeavingTheSurfaces) {
    createSurfaces();
    // A good map goes in first, so that there is a picture to keep and an index of 2 to lose.
    importBitmapFromFile(bitmap(100, 100, 0x0000FF));
    ASSERT_EQ(mapSizeIndex, 2);
    const std::vector<ColourRef> shown = displaySurface.pixels;
    writeBytes(folder.file("notes.bmp"), {'h', 'e', 'l', 'l', 'o', '\n'});
    // The PNG signature and the length of its first chunk, 13, with nothing after: enough to be
    // known as a PNG, too little for its header.
    writeBytes(folder.file("cut.png"), {137, 'P', 'N', 'G', '\r', '\n', 26, '\n', 0, 0, 0, 13});
    const struct {
        std::string path;
        BitmapRefusal refusal;
        int32_t width, height;
        PictureError why;
    } cases[] = {
        {bitmap(60, 80), BitmapRefusal::wrongSize, 60, 80, {}},
        {bitmap(61, 61), BitmapRefusal::wrongSize, 61, 61, {}},
        {bitmap(50, 50), BitmapRefusal::wrongSize, 50, 50, {}},
        {bitmap(80, 60), BitmapRefusal::wrongSize, 80, 60, {}},
        {folder.file("notes.bmp"), BitmapRefusal::notABitmap, 0, 0, {BmpError::noSignature, PngError::none}},
        {folder.file("cut.png"), BitmapRefusal::notABitmap, 0, 0, {BmpError::none, PngError::headerCutOff}},
        {folder.file("missing.bmp"), BitmapRefusal::unreadable, 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Clears the repaint asked for by the import before, so the 0 below speaks of this file
        // alone.
        resetHeadlessRecord();
        const BitmapImport import = importBitmapFromFile(c.path);
        EXPECT_EQ(import.refusal, c.refusal);
        EXPECT_EQ(import.width, c.width);
        EXPECT_EQ(import.height, c.height);
        EXPECT_EQ(import.notABitmapBecause, c.why);
        EXPECT_TRUE(headlessRecord().messages.empty());
        // The index is reset even though the surfaces still hold the 100 x 100 map, so after a
        // refusal it does not describe what is shown.
        EXPECT_EQ(mapSizeIndex, -1);
        EXPECT_EQ(headlessRecord().repaintRequests, 0);
        EXPECT_EQ(surfaceSize(terrainSurface).width, 100);
        EXPECT_EQ(displaySurface.pixels, shown);
    }
}

}  // namespace
