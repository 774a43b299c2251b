/*
 * Checks the two global surfaces, terrain and display, through sizing, clearing, pixel access,
 * copying, adopting an image and release. The tests change these globals and the view size
 * directly, then read the result back through the pixel and size functions. Several lean on a new
 * image being all black: a white or coloured pixel found later must come from the call under test.
 * Refused calls are checked by what they leave behind, since the previous image has to survive
 * them.
 */
#include <gtest/gtest.h>
#include "map/surface.h"
#include "map/view_state.h"
#include "platform/headless_record.h"
#include "test_support.h"

using namespace testing_support;

namespace {

using SurfaceTest = ProgramStateTest;

// Both bounds are exclusive and the scan starts at the top left, so passing the full image size
// counts every pixel.
int64_t countWhite(const Surface& s, int32_t right, int32_t bottom) {
    int64_t n = 0;
    for (int32_t y = 0; y < bottom; ++y)
        for (int32_t x = 0; x < right; ++x) n += getSurfacePixel(s, x, y) == whiteColour;
    return n;
}

TEST_F(SurfaceTest, StartsAsOneWhitePixelEachWithTheStartingViewState) {
    EXPECT_EQ(viewWidth, 325);
    EXPECT_EQ(viewHeight, 325);
    EXPECT_EQ(zoomFactor, 1);
    EXPECT_EQ(previewMode, 0);
    createSurfaces();
    // The list holds pointers so that the loop looks at the surfaces themselves; a list of Surface
    // values would hold copies.
    for (const Surface* s : {&terrainSurface, &displaySurface}) {
        EXPECT_EQ(surfaceSize(*s).width, 1);
        EXPECT_EQ(surfaceSize(*s).height, 1);
        EXPECT_EQ(getSurfacePixel(*s, 0, 0), whiteColour);
    }
}

TEST_F(SurfaceTest, ANewImageIsBlackAndNotCleared) {
    resizeSurface(terrainSurface, 7, 3);
    EXPECT_EQ(surfaceSize(terrainSurface).width, 7);
    EXPECT_EQ(surfaceSize(terrainSurface).height, 3);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 7; ++x) EXPECT_EQ(getSurfacePixel(terrainSurface, x, y), 0u);
}

TEST_F(SurfaceTest, ClearWhitensTheViewSizedRectangleNotTheSurface) {
    resizeSurface(displaySurface, 256, 256);
    viewWidth = 150;
    viewHeight = 150;
    clearSurface(displaySurface);
    EXPECT_EQ(countWhite(displaySurface, 256, 256), 150 * 150);
    EXPECT_EQ(getSurfacePixel(displaySurface, 149, 149), whiteColour);
    EXPECT_EQ(getSurfacePixel(displaySurface, 150, 0), 0u);
    EXPECT_EQ(getSurfacePixel(displaySurface, 0, 150), 0u);
}

TEST_F(SurfaceTest, ClearOnASmallerSurfaceWhitensItWholeAndAnEmptyViewNothing) {
    resizeSurface(displaySurface, 10, 4);
    // The view still has its starting 325 x 325, larger than the image, so the clear must stop at
    // the edges: 10 * 4 = 40 pixels.
    clearSurface(displaySurface);
    EXPECT_EQ(countWhite(displaySurface, 10, 4), 40);
    resizeSurface(terrainSurface, 10, 4);
    // With both sides at -5 the product is a positive 25, so a check of the area alone would not
    // see an empty view.
    for (auto [w, h] : {std::pair{0, 325}, std::pair{325, 0}, std::pair{-5, -5}}) {
        viewWidth = w;
        viewHeight = h;
        clearSurface(terrainSurface);
        EXPECT_EQ(countWhite(terrainSurface, 10, 4), 0) << w << "x" << h;
    }
}

TEST_F(SurfaceTest, ASizeThatCannotBeMadeKeepsThePreviousImage) {
    resizeSurface(terrainSurface, 5, 6);
    setSurfacePixel(terrainSurface, 4, 5, 0x123456);
    // 5000 x 5000 is 25000000 pixels, against 16777216 for 4096 x 4096. 2^40 becomes 0 if cut to
    // 32 bits.
    const std::pair<int64_t, int64_t> sizes[] = {
        {0, 10}, {10, 0}, {-1, 10}, {10, -1}, {maxImageSide + 1, 1}, {5000, 5000}, {int64_t(1) << 40, 1},
    };
    for (auto [w, h] : sizes) {
        resizeSurface(terrainSurface, w, h);
        EXPECT_EQ(surfaceSize(terrainSurface).width, 5) << w << "x" << h;
        EXPECT_EQ(surfaceSize(terrainSurface).height, 6) << w << "x" << h;
        EXPECT_EQ(getSurfacePixel(terrainSurface, 4, 5), 0x123456u);
    }
    resizeSurface(terrainSurface, 4096, 4096);  // the largest that can be made
    EXPECT_EQ(surfaceSize(terrainSurface).width, 4096);
}

TEST_F(SurfaceTest, PixelAccessOutsideTheImageReadsInvalidAndWritesNothing) {
    resizeSurface(terrainSurface, 4, 3);
    // Pixels lie row by row, so (4, 0) would work out to index 4, which is the pixel (0, 1): each
    // coordinate needs its own check.
    const std::pair<int64_t, int64_t> outside[] = {{4, 0}, {0, 3}, {-1, 0}, {0, -1}, {4, 3}, {INT32_MAX, 0}};
    for (auto [x, y] : outside) {
        setSurfacePixel(terrainSurface, x, y, 0x00FF00);
        EXPECT_EQ(getSurfacePixel(terrainSurface, x, y), invalidColour) << x << "," << y;
    }
    for (ColourRef p : terrainSurface.pixels) EXPECT_EQ(p, 0u);
    setSurfacePixel(terrainSurface, 3, 2, 0x00FF00);
    EXPECT_EQ(getSurfacePixel(terrainSurface, 3, 2), 0x00FF00u);
}

TEST_F(SurfaceTest, CopyToDisplayIsClippedToBothImages) {
    adoptSurfaceImage(terrainSurface, solidImage(4, 4, 0x0000FF));
    resizeSurface(displaySurface, 3, 5);
    copyTerrainToDisplay(10, 10);
    // The images share 3 columns and 4 rows, which makes (2, 3) the last pixel copied.
    EXPECT_EQ(getSurfacePixel(displaySurface, 2, 3), 0x0000FFu);
    EXPECT_EQ(getSurfacePixel(displaySurface, 0, 4), 0u);  // row 4 is beyond the terrain
    copyTerrainToDisplay(-3, 2);                           // nothing to copy, and no harm
}

TEST_F(SurfaceTest, AdoptingAnImageTakesItsSizeAndPixels) {
    Image image = solidImage(3, 2, 0x010203);
    // Index 5 is 1 * 3 + 2, the pixel (2, 1) read back below.
    image.pixels[5] = 0x0A0B0C;
    adoptSurfaceImage(terrainSurface, std::move(image));
    EXPECT_EQ(surfaceSize(terrainSurface).width, 3);
    EXPECT_EQ(surfaceSize(terrainSurface).height, 2);
    EXPECT_EQ(getSurfacePixel(terrainSurface, 2, 1), 0x0A0B0Cu);
    // A 2 x 2 image needs four pixels and this one has three.
    adoptSurfaceImage(terrainSurface, Image{2, 2, {1, 2, 3}});  // inconsistent: refused
    EXPECT_EQ(surfaceSize(terrainSurface).width, 3);
}

TEST_F(SurfaceTest, ReleaseFreesBothImagesAndGivesTheViewBack) {
    createSurfaces();
    releaseSurfaces();
    EXPECT_TRUE(terrainSurface.pixels.empty());
    EXPECT_TRUE(displaySurface.pixels.empty());
    EXPECT_EQ(headlessRecord().viewSurfaceReleases, 1);
}

}  // namespace
