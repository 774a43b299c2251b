// The colours of the features layer and the features palette image: the right pixel's colours
// by their formula (hand-computed), every colour distinct from every other and from the
// terrain colours and white, the swatches painted in their colours and labelled in the
// built-in glyphs, in the image's own cut.
#include <gtest/gtest.h>
#include <set>
#include "features/features_palette.h"
#include "features/features_palette_image.h"
#include "features/map_features.h"
#include "image/glyph_text.h"
#include "map/last_terrain_slots.h"
#include "map/terrain_slots.h"

namespace {

TEST(FeaturesPalette, StartAndRiverColoursFollowTheirFormula) {
    // e = NE 1 + SE 2 + SW 4 + NW 8 = a + 4b; rivers (30 + 60a, 30 + 60b, 255), starts (220, 50a, 50b).
    const struct {
        bool start;
        uint8_t edges;
        ColourRef colour;
    } cases[] = {
        {false, riverEdgeNE, makeColour(90, 30, 255)},
        {false, riverEdgeSE, makeColour(150, 30, 255)},
        {false, riverEdgeSW, makeColour(30, 90, 255)},
        {false, riverEdgeNW, makeColour(30, 150, 255)},
        {false, riverEdgeSE | riverEdgeNW, makeColour(150, 150, 255)},
        {false, riverEdgeNE | riverEdgeSE | riverEdgeSW | riverEdgeNW, makeColour(210, 210, 255)},
        {true, 0, makeColour(220, 0, 0)},
        {true, riverEdgeNE, makeColour(220, 50, 0)},
        {true, riverEdgeSW, makeColour(220, 0, 50)},
        {true, riverEdgeNE | riverEdgeSE | riverEdgeSW | riverEdgeNW, makeColour(220, 150, 150)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << int(c.edges));
        EXPECT_EQ(startAndRiverColour({c.start, c.edges}), c.colour);
        const std::optional<StartAndRiver> back = startAndRiverOfColour(c.colour);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->start, c.start);
        EXPECT_EQ(back->edges, c.edges);
    }
    EXPECT_EQ(startAndRiverColour({false, 0}), featuresBackground);
    // Near misses mean nothing: one step off a level, the unused "no edge" river colour.
    for (ColourRef near : {makeColour(91, 30, 255), makeColour(90, 30, 254), makeColour(30, 30, 255),
                           makeColour(220, 0, 1), makeColour(221, 0, 0), featuresBackground})
        EXPECT_FALSE(startAndRiverOfColour(near)) << std::hex << near;
}

TEST(FeaturesPalette, EveryColourIsItsOwnAndNoTerrainColour) {
    std::set<ColourRef> seen;
    for (int32_t item = 0; item < featureItemCount; ++item) {
        const ColourRef c = featureItemColour(item);
        EXPECT_TRUE(seen.insert(c).second) << featureItemName(item);
        EXPECT_EQ(featureItemOfColour(c), item);
        EXPECT_FALSE(startAndRiverOfColour(c)) << featureItemName(item);
    }
    for (bool start : {false, true}) {
        for (uint8_t edges = 0; edges <= riverEdgeBits; ++edges) {
            if ((edges & ~riverEdgeBits) || (!start && edges == 0)) continue;
            const ColourRef c = startAndRiverColour({start, edges});
            EXPECT_TRUE(seen.insert(c).second) << start << " " << int(edges);
            EXPECT_FALSE(featureItemOfColour(c));
        }
    }
    EXPECT_EQ(seen.size(), 28u + 31u);
    EXPECT_FALSE(seen.count(whiteColour));
    for (const TerrainSlot& slot : terrainSlots) EXPECT_FALSE(seen.count(slot.builtIn)) << std::hex << slot.builtIn;
    for (const LastTerrainSlotInfo& slot : lastTerrainSlots) EXPECT_FALSE(seen.count(slot.builtIn)) << slot.name;
    EXPECT_FALSE(featureItemOfColour(featuresBackground));
    EXPECT_STREQ(featureItemName(0), "Horses");
    EXPECT_STREQ(featureItemName(25), "Tobacco");
    EXPECT_STREQ(featureItemName(itemGoodyHut), "Goody hut");
    EXPECT_STREQ(featureItemName(itemBarbarianCamp), "Barbarian camp");
}

// The image's cut of the glyphs, pixel for pixel as the image was first drawn: H and N as
// in the standard cut, A crossed on its fourth row, D square, Y forked on its third, the
// comma and the slash within the seven rows of a capital.
TEST(FeaturesPalette, ItsCutDrawsItsGlyphsPixelForPixel) {
    const struct {
        const char* text;
        const char* rows[7];
    } cases[] = {
        {"HN", {"#...#.#...#", "#...#.#...#", "#...#.##..#", "#####.#.#.#", "#...#.#..##", "#...#.#...#", "#...#.#...#"}},
        {"AD", {".###..####.", "#...#.#...#", "#...#.#...#", "#####.#...#", "#...#.#...#", "#...#.#...#", "#...#.####."}},
        {"Y,", {"#...#......", "#...#......", ".#.#.......", "..#........", "..#....##..", "..#.....#..", "..#....#..."}},
        {"/", {".....", "....#", "...#.", "..#..", ".#...", "#....", "....."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const int32_t width = int32_t(std::string(c.rows[0]).size());
        Image image{width, 9, std::vector<ColourRef>(size_t(width) * 9, whiteColour)};
        drawGlyphText(image, 0, 0, c.text, 0, 1, GlyphCut::featuresPalette);
        for (int32_t y = 0; y < 9; ++y)
            for (int32_t x = 0; x < width; ++x)
                EXPECT_EQ(image.pixels[size_t(y) * size_t(width) + size_t(x)] == 0, y < 7 && c.rows[y][x] == '#') << x << ", " << y;
    }
}

TEST(FeaturesPaletteImage, EverySwatchShowsItsColourAndALabelInTheFont) {
    const Image image = makeFeaturesPaletteImage();
    const std::vector<FeaturesSwatch> swatches = featuresPaletteSwatches();
    ASSERT_EQ(swatches.size(), 28u + 1u + 31u);
    std::set<std::string> labels;
    std::set<ColourRef> colours;
    for (const FeaturesSwatch& s : swatches) {
        SCOPED_TRACE(s.label);
        EXPECT_TRUE(labels.insert(s.label).second);
        colours.insert(s.colour);
        for (int32_t y = s.y; y < s.y + featuresSwatchHeight; ++y)
            for (int32_t x = s.x; x < s.x + featuresSwatchWidth; ++x)
                ASSERT_EQ(image.pixels[size_t(y) * size_t(image.width) + size_t(x)], s.colour) << x << ", " << y;
        for (char c : s.label) EXPECT_TRUE(glyphFor(c, GlyphCut::featuresPalette)) << c;
        // The label lies right of the swatch, inside the image, and some of it is drawn.
        const int32_t labelX = s.x + featuresSwatchWidth, labelEnd = labelX + 6 + glyphTextSize(s.label, 1).width + 1;
        EXPECT_LE(labelEnd, image.width);
        bool inked = false;
        for (int32_t y = s.y; y < s.y + featuresSwatchHeight; ++y)
            for (int32_t x = labelX + 1; x < labelEnd; ++x) inked |= image.pixels[size_t(y) * size_t(image.width) + size_t(x)] == 0;
        EXPECT_TRUE(inked);
    }
    EXPECT_EQ(colours.size(), 60u);  // 28 items, the background, 31 start and river colours
    EXPECT_TRUE(labels.count("START + RIVER NE SE SW NW"));
    EXPECT_TRUE(labels.count("RIVER SE NW"));
    EXPECT_TRUE(labels.count("TROPICAL FRUIT"));
    for (const std::string& line : featuresPaletteNotes())
        for (char c : line) EXPECT_TRUE(glyphFor(c, GlyphCut::featuresPalette)) << c << " in " << line;
}

}  // namespace
