// The features layer read from painted pixels and drawn from features: which pixel of a
// tile's pair counts for what, how strokes of a brush two pixels wide land, what means
// nothing, and that a drawn layer reads back as the features it was drawn from.
#include <gtest/gtest.h>
#include "features/features_layer.h"
#include "features/features_palette.h"
#include "map/last_terrain_slots.h"
#include "map/terrain_palette.h"
#include "map/terrain_slots.h"
#include "test_support.h"

namespace {

// A white layer of width x height.
Surface blank(int32_t width, int32_t height) {
    return Surface{width, height, std::vector<ColourRef>(size_t(width) * size_t(height), featuresBackground)};
}
void paint(Surface& s, int32_t x, int32_t y, ColourRef c) { s.pixels[size_t(y) * size_t(s.width) + size_t(x)] = c; }

const ColourRef whales = featureItemColour(16), hut = featureItemColour(itemGoodyHut), camp = featureItemColour(itemBarbarianCamp);
const ColourRef riverNE = startAndRiverColour({false, riverEdgeNE});
const ColourRef startSW = startAndRiverColour({true, riverEdgeSW});

TEST(FeaturesLayer, TheLeftPixelHoldsTheItemAndTheRightTheStartAndRiver) {
    // 8 x 2: four pairs a row, tile i at pixels 2 (i mod 4) and 2 (i mod 4) + 1 of row i div 4.
    Surface layer = blank(8, 2);
    paint(layer, 0, 0, whales);  // tile 0 left
    paint(layer, 1, 0, startSW);  // tile 0 right: a start beside the resource, and an edge
    paint(layer, 2, 0, hut);      // tile 1: a stroke of two pixels in one item's colour
    paint(layer, 3, 0, hut);
    paint(layer, 5, 0, riverNE);  // tile 2: a river alone
    paint(layer, 4, 0, riverNE);  //   its left pixel: a river's colour in an item's place
    paint(layer, 7, 1, camp);     // tile 7: an item's colour in the right pixel means nothing
    paint(layer, 2, 1, camp);     // tile 5
    const FeaturesLayerReading r = readFeaturesLayer(layer, {});
    const MapFeatures& f = r.painted;
    ASSERT_EQ(f.resources.size(), 8u);
    EXPECT_EQ(f.resources, (std::vector<int32_t>{16, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(f.overlays, (std::vector<uint32_t>{0, overlayGoodyHut, 0, 0, 0, overlayBarbarianCamp, 0, 0}));
    EXPECT_EQ(f.rivers, (std::vector<uint8_t>{riverEdgeSW, 0, riverEdgeNE, 0, 0, 0, 0, 0}));
    ASSERT_EQ(f.starts.size(), 1u);
    EXPECT_EQ(f.starts[0].tile, 0u);
    EXPECT_EQ(r.strayPixels, 0);
}

TEST(FeaturesLayer, AStrokeTwoPixelsWideMarksOneTileWhereverItLies) {
    // Pixels 3 and 4: the right pixel of tile 1 and the left pixel of tile 2.
    for (const bool item : {true, false}) {
        Surface layer = blank(8, 2);
        const ColourRef c = item ? hut : riverNE;
        paint(layer, 3, 1, c);
        paint(layer, 4, 1, c);
        const MapFeatures f = readFeaturesLayer(layer, {}).painted;
        if (item) {
            EXPECT_EQ(f.overlays, (std::vector<uint32_t>{0, 0, 0, 0, 0, 0, overlayGoodyHut, 0}));
            EXPECT_EQ(f.rivers, std::vector<uint8_t>(8, 0));
        } else {
            EXPECT_EQ(f.rivers, (std::vector<uint8_t>{0, 0, 0, 0, 0, riverEdgeNE, 0, 0}));
            EXPECT_EQ(f.overlays, std::vector<uint32_t>(8, 0));
        }
    }
}

TEST(FeaturesLayer, StrayColoursAreCountedAndTheQuietOnesAreNot) {
    Surface layer = blank(8, 2);
    const ColourRef grass = terrainSlots[2].builtIn, stray = makeColour(1, 2, 3);
    paint(layer, 0, 0, grass);  // painted over a copy of the terrain: quiet
    paint(layer, 5, 0, stray);
    paint(layer, 2, 1, stray);
    paint(layer, 6, 1, makeColour(91, 30, 255));  // one step off a river colour
    const FeaturesLayerReading r = readFeaturesLayer(layer, {grass});
    EXPECT_EQ(r.strayPixels, 3);
    EXPECT_EQ(r.firstStrayX, 5);
    EXPECT_EQ(r.firstStrayY, 0);
    EXPECT_EQ(readFeaturesLayer(layer, {}).strayPixels, 4);
}

// As the front ends read a layer: every colour of the terrain palette in use, its sixteen
// slots and marsh and volcano beside them, is quiet; a layer of another size than its map
// is not read.
class FeaturesLayerOfMap : public testing_support::ProgramStateTest {};

TEST_F(FeaturesLayerOfMap, TheTerrainColoursInUseAreQuietAndTheSizeMustBeTheMaps) {
    for (size_t slot = 0; slot < terrainPalette.size(); ++slot) terrainPalette[slot] = makeColour(uint8_t(10 + slot), 20, 30);
    lastTerrainColours = {makeColour(200, 1, 1), makeColour(201, 1, 1)};
    Surface layer = blank(40, 2);
    for (int32_t slot = 0; slot < 16; ++slot) paint(layer, 2 * slot, 0, makeColour(uint8_t(10 + slot), 20, 30));
    paint(layer, 32, 0, makeColour(200, 1, 1));
    paint(layer, 34, 0, makeColour(201, 1, 1));
    paint(layer, 36, 0, makeColour(202, 1, 1));  // a colour of no palette
    paint(layer, 3, 1, makeColour(26, 20, 30));  // one past the last slot's
    const std::optional<FeaturesLayerReading> read = readFeaturesLayerOfMap(layer, 40, 2);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->strayPixels, 2);
    EXPECT_EQ(read->firstStrayX, 36);
    EXPECT_EQ(read->firstStrayY, 0);
    EXPECT_FALSE(readFeaturesLayerOfMap(layer, 38, 2));
    EXPECT_FALSE(readFeaturesLayerOfMap(layer, 40, 4));
}

TEST(FeaturesLayer, ADrawnLayerPutsEachTileAtItsPairAndReadsBack) {
    // 16 x 4: eight pairs a row; every item, a start with and without edges, every edge set.
    MapFeatures f;
    const size_t tiles = 32;
    f.resources.assign(tiles, noResource);
    f.overlays.assign(tiles, 0);
    f.rivers.assign(tiles, 0);
    for (int32_t r = 0; r < 26; ++r) f.resources[size_t(r)] = r;
    f.overlays[26] = overlayGoodyHut;
    f.overlays[27] = overlayBarbarianCamp;
    const uint8_t edges[4] = {riverEdgeNE, riverEdgeSE, riverEdgeSW, riverEdgeNW};
    for (int e = 1; e < 16; ++e) {
        uint8_t bits = 0;
        for (int k = 0; k < 4; ++k)
            if (e & (1 << k)) bits = uint8_t(bits | edges[k]);
        f.rivers[size_t(e) + 10] = uint8_t(bits | riverCornerN | riverCornerS);  // corners are not drawn
    }
    f.starts = {{3}, {12}, {31}};
    const std::optional<FeaturesLayerDrawing> drawn = drawFeaturesLayer(f, 16, 4);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->itemsNotShown, 0u);
    const Image& image = drawn->image;
    ASSERT_EQ(image.width, 16);
    ASSERT_EQ(image.height, 4);
    // Tile 12 is pair 4 of row 1: pixels (8, 1) and (9, 1); tile 31 pair 7 of row 3.
    EXPECT_EQ(image.pixels[1 * 16 + 8], featureItemColour(12));
    EXPECT_EQ(image.pixels[1 * 16 + 9], makeColour(220, 100, 0));  // a start with edge set e = 2, SE alone
    EXPECT_EQ(image.pixels[3 * 16 + 14], featuresBackground);
    EXPECT_EQ(image.pixels[3 * 16 + 15], makeColour(220, 0, 0));
    // Tile 25, pair 1 of row 3: Tobacco, and all four edges (e = 15).
    EXPECT_EQ(image.pixels[3 * 16 + 2], featureItemColour(25));
    EXPECT_EQ(image.pixels[3 * 16 + 3], makeColour(210, 210, 255));
    const MapFeatures back = readFeaturesLayer(Surface{image.width, image.height, image.pixels}, {}).painted;
    EXPECT_EQ(back.resources, f.resources);
    EXPECT_EQ(back.overlays, f.overlays);
    for (size_t i = 0; i < tiles; ++i) EXPECT_EQ(back.rivers[i], f.rivers[i] & riverEdgeBits) << i;
    ASSERT_EQ(back.starts.size(), 3u);
    EXPECT_EQ(back.starts[1].tile, 12u);
}

TEST(FeaturesLayer, OneItemShowsWhereATileHoldsTwo) {
    MapFeatures f;
    f.resources = {3, 30, noResource, noResource};
    f.overlays = {overlayGoodyHut, 0, overlayGoodyHut | overlayBarbarianCamp, overlayBarbarianCamp};
    const std::optional<FeaturesLayerDrawing> drawn = drawFeaturesLayer(f, 4, 2);
    ASSERT_TRUE(drawn);
    // The resource over the hut; resource 30 is none of the default rules'; the hut over the camp.
    EXPECT_EQ(drawn->itemsNotShown, 3u);
    EXPECT_EQ(drawn->image.pixels[0], featureItemColour(3));
    EXPECT_EQ(drawn->image.pixels[2], featuresBackground);
    EXPECT_EQ(drawn->image.pixels[4], hut);
    EXPECT_EQ(drawn->image.pixels[6], camp);
}

}  // namespace
