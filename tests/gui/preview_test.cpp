// "Load Bitmap" and the flat previews, checked on the pixels of the map view.
#include <algorithm>
#include <cstdlib>
#include <sstream>
#include "app/main_window.h"
#include "map/surface.h"
#include "map/view_state.h"
#include "resource.h"
#include "scenario/bitmap_import.h"
#include "map/map_size.h"
#include "window_test_support.h"

using namespace gui_testing;

namespace {

// Menu command ids, the numbers resources_test.cpp expects for "Load Bitmap", "Standard", "3D" and
// "CIV III".
constexpr UINT loadBitmapCommand = 32771, standardCommand = 32777, globeCommand = 32778, civBoxCommand = 32779;

// Every pixel tells where it came from: red is its x, green its y.
ColourRef colourOfPoint(int x, int y) {
    // Each coordinate keeps only its low byte, so points are told apart only up to 255; the sides
    // used here stay at or below 100. The fixed blue of 0x80 keeps every map pixel different from
    // the white background.
    return makeColour(uint8_t(x), uint8_t(y), 0x80);
}

Image coordinateMap(int side) {
    Image image{side, side, std::vector<uint32_t>(size_t(side) * size_t(side))};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) image.pixels[size_t(y) * size_t(side) + size_t(x)] = colourOfPoint(x, y);
    return image;
}

// Compares every pixel of the view with what it should show; names the first that differs.
template <class Expected>
::testing::AssertionResult viewShows(const Pixels& view, Expected expected) {
    int wrong = 0;
    std::ostringstream first;
    const ScrollBarCover cover = mapScrollBarCover();
    for (int y = 0; y < view.height; ++y) {
        for (int x = 0; x < view.width; ++x) {
            std::string why;
            // Pixels under the map's scrollbars are skipped before the expectation is asked,
            // because they show the bar and not the map.
            if (cover.holds(x, y) || expected(x, y, view.at(x, y), why)) continue;
            // Every mismatch is counted but only the first is described. The coordinates are
            // written before std::hex, so they stay decimal.
            if (wrong++ == 0) first << "(" << x << ", " << y << ") holds 0x" << std::hex << view.at(x, y) << ": " << why;
        }
    }
    // A capture with no pixels passes as well, so a test that depends on the view's size has to
    // check it separately.
    if (wrong == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrong << " pixels wrong, first " << first.str();
}

class PreviewTest : public WindowTest {};

TEST_F(PreviewTest, AnAcceptedMapShowsAtEachZoom) {
    start();
    EXPECT_TRUE(viewShows(capture(mapView), [](int, int, ColourRef c, std::string& why) {
        why = "not white before any map";
        return c == whiteColour;
    }));
    loadBitmap("coordinates.bmp", coordinateMap(100));
    ASSERT_TRUE(boxes().empty());
    ASSERT_EQ(mapSizeIndex, 2);
    // Command 0 sends nothing, so the first round checks the zoom that loading leaves. The last
    // round checks the way back from x4 to x1.
    for (const auto& [command, zoom] : {std::pair{0u, 1}, {32782u, 2}, {32783u, 4}, {32781u, 1}}) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        // The loop variable hides the fixture's method of the same name, hence the "this->".
        if (command) this->command(WORD(command));
        const Pixels view = capture(mapView);
        ASSERT_EQ(view.width, viewWidth);
        ASSERT_EQ(view.height, viewHeight);
        EXPECT_TRUE(viewShows(view, [zoom = zoom](int x, int y, ColourRef c, std::string& why) {
            // At x2, view pixel (199, 50) shows map point (99, 25), and x 200 is the first white
            // column.
            const bool onMap = x < 100 * zoom && y < 100 * zoom;
            const ColourRef want = onMap ? colourOfPoint(x / zoom, y / zoom) : whiteColour;
            why = onMap ? "not its map point" : "not white beside the map";
            return c == want;
        }));
    }
}

TEST_F(PreviewTest, CivBoxSqueezesAnyMapIntoItsFixedBox) {
    // The box covers x 44 to 271 and y 89 to 192, whatever the side of the map.
    constexpr int left = 44, top = 89, width = 228, height = 104;
    start();
    for (int side : {100, 60}) {
        SCOPED_TRACE("side " + std::to_string(side));
        loadBitmap("coordinates.bmp", coordinateMap(side));
        command(civBoxCommand);
        const Pixels view = capture(mapView);
        EXPECT_TRUE(viewShows(view, [side](int x, int y, ColourRef c, std::string& why) {
            const bool inBox = x >= left && x < left + width && y >= top && y < top + height;
            if (!inBox) {
                why = "not white outside the box";
                return c == whiteColour;
            }
            // Stretched: each box pixel shows the map point under its centre, give or take one.
            const double wantX = (x - left + 0.5) * side / width, wantY = (y - top + 0.5) * side / height;
            why = "not the map point under it";
            // A colour value n stands for the span n to n + 1, so its middle is compared. With
            // side 100, x 158 gives wantX 114.5 * 100 / 228 = 50.2, which accepts a red of 49 or
            // 50. The blue test rejects anything that is not a map pixel.
            return blueOf(c) == 0x80 && std::abs(redOf(c) + 0.5 - wantX) <= 1.0 && std::abs(greenOf(c) + 0.5 - wantY) <= 1.0;
        }));
        // The corners must match exactly, without the tolerance above, so the whole map from first
        // to last point has to be in the box.
        EXPECT_EQ(view.at(left, top), colourOfPoint(0, 0));
        EXPECT_EQ(view.at(left + width - 1, top + height - 1), colourOfPoint(side - 1, side - 1));
        command(standardCommand);
    }
}

// Shrunk into the box, a map of many colours side by side shows only its own colours:
// dropped pixels go whole, never ANDed with their neighbours into speckles.
TEST_F(PreviewTest, CivBoxShowsOnlyColoursOfTheMap) {
    constexpr int left = 44, top = 89, width = 228, height = 104;
    // Blue ANDed with its neighbour yellow gives black, which is not in this list, so blended
    // pixels are caught.
    const ColourRef stripes[] = {makeColour(0, 0, 255), makeColour(255, 255, 0), makeColour(0, 128, 0),
                                 makeColour(160, 82, 45), makeColour(255, 0, 255)};
    Image map{256, 256, std::vector<uint32_t>(256 * 256)};
    // The stripe number moves by one to the right and by two downwards, modulo 5, so direct
    // neighbours always differ. A side of 256 exceeds both 228 and 104, so pixels are dropped in
    // both directions.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) map.pixels[size_t(y) * 256 + size_t(x)] = stripes[(x + 2 * y) % 5];
    start();
    loadBitmap("stripes.bmp", map);
    command(civBoxCommand);
    const Pixels view = capture(mapView);
    EXPECT_TRUE(viewShows(view, [&](int x, int y, ColourRef c, std::string& why) {
        const bool inBox = x >= left && x < left + width && y >= top && y < top + height;
        why = inBox ? "no colour of the map" : "not white outside the box";
        if (!inBox) return c == whiteColour;
        return std::find(std::begin(stripes), std::end(stripes), c) != std::end(stripes);
    }));
}

TEST_F(PreviewTest, ARefusedSizeIsReportedAndLeavesTheStandardPreview) {
    start();
    loadBitmap("good.bmp", coordinateMap(100));
    // Leaving Standard first makes the fall back to it visible after the refusal.
    command(civBoxCommand);
    loadBitmap("odd.bmp", coordinateMap(99));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, mapSizeRefusalText);
    EXPECT_EQ(boxes()[0].caption, "About");
    EXPECT_EQ(boxes()[0].owner, nullptr);
    EXPECT_TRUE(boxes()[0].informationIcon);
    // -1 means no accepted map size; the good map of side 100 had index 2.
    EXPECT_EQ(mapSizeIndex, -1);
    EXPECT_TRUE(isMarked(standardCommand));
    EXPECT_FALSE(isMarked(civBoxCommand));
}

// A file that is no bitmap and one that is gone are refused with the very message of a
// wrong size: the window shows one message for every refusal.
TEST_F(PreviewTest, AFileThatIsNoBitmapOrIsGoneGetsTheSameMessage) {
    start();
    loadBitmap("good.bmp", coordinateMap(100));
    writeFile("notes.bmp", {'h', 'e', 'l', 'l', 'o'});
    // This file has the "BM" signature but ends after six bytes, inside the 14-byte file header.
    // "gone.bmp" below is never written.
    writeFile("cut.bmp", {'B', 'M', 0x36, 0, 0, 0});
    for (const char* name : {"notes.bmp", "cut.bmp", "gone.bmp"}) loadThrough(IDM_LOAD_BITMAP, name);
    ASSERT_EQ(boxes().size(), 3u);
    for (const ShownBox& box : boxes()) {
        EXPECT_EQ(box.text, mapSizeRefusalText);
        EXPECT_EQ(box.caption, "About");
        EXPECT_EQ(box.owner, nullptr);
        EXPECT_TRUE(box.informationIcon);
    }
    EXPECT_EQ(mapSizeIndex, -1);
    // The refusal clears the size index, yet the terrain surface keeps the width of the good map.
    EXPECT_EQ(surfaceSize(terrainSurface).width, 100);
}

TEST_F(PreviewTest, ACancelledChooserChangesNothing) {
    start();
    loadBitmap("good.bmp", coordinateMap(100));
    // Neither preview is Standard, where a refusal ends up, so a cancel wrongly handled as a
    // refusal would show.
    for (UINT preview : {globeCommand, civBoxCommand}) {
        SCOPED_TRACE(preview);
        command(WORD(preview));
        const int32_t modeBefore = previewMode;
        const size_t callsBefore = chooserCalls().size();
        // The cancel is set before the command, since the chooser opens while the command runs.
        cancelNext();
        command(loadBitmapCommand);
        // Proves that the chooser did open; otherwise the unchanged state below would mean
        // nothing.
        EXPECT_EQ(chooserCalls().size(), callsBefore + 1);
        EXPECT_EQ(previewMode, modeBefore);
        EXPECT_TRUE(isMarked(preview));
        EXPECT_EQ(mapSizeIndex, 2);
        EXPECT_TRUE(boxes().empty());
    }
}

TEST_F(PreviewTest, PanelCaptionIsCentredInItsRectangle) {
    start();
    const Pixels window = capture(mainWindow);
    // The start values lie outside the scanned columns, so rightmost stays -1 when no dark pixel
    // is found.
    int leftmost = 1000, rightmost = -1, outside = 0;
    // The panel above the selector, which starts at y 20.
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 200; ++x) {
            const ColourRef c = window.at(x, y);
            if (redOf(c) + greenOf(c) + blueOf(c) > 3 * 128) continue;  // background, or the edge of a glyph
            // The caption's rectangle spans x 5 to 189 and starts at y 5; dark pixels beyond it
            // are counted, not skipped, so they also shift the measured middle.
            if (x < 5 || x >= 190 || y < 5) ++outside;
            leftmost = std::min(leftmost, x);
            rightmost = std::max(rightmost, x);
        }
    }
    ASSERT_GE(rightmost, 0) << "no caption drawn";
    EXPECT_EQ(outside, 0);
    EXPECT_NEAR((leftmost + rightmost) / 2.0, (5 + 190) / 2.0, 2.0);
    // Without a minimum width, a few dark pixels near the middle, 97.5, would pass as a centred
    // caption.
    EXPECT_GT(rightmost - leftmost, 40) << "twelve characters are wider than that";
}

}  // namespace
