// The marks of a scenario's features over the flat view, checked pixel by pixel against the
// geometry the README and feature_marks.h give: tile (x, y) covers columns x z .. (x + 2) z - 1
// and rows y z .. (y + 1) z - 1; the expected rectangles below are worked out by hand from
// that, not asked of the code.
#include <gtest/gtest.h>
#include <optional>
#include "../gamefiles/scenario_with_features.h"
#include "image/glyph_table.h"
#include "preview/feature_legend.h"
#include "preview/feature_marks.h"

using namespace game_files;

namespace {

constexpr ColourRef background = makeColour(1, 2, 3);
constexpr ColourRef black = makeColour(0, 0, 0);
constexpr int32_t mapWidth = 12, mapHeight = 8;  // 6 tiles a row

size_t tileAt(int32_t x, int32_t y) { return size_t(y) * (mapWidth / 2) + size_t(x / 2); }

// 12 x 8 grassland with one river edge of each orientation (recorded on both its tiles), a
// river turning round a tile's E corner, three starts listed out of tile order, one
// resource of each class, a hut and a camp, each on a tile of its own.
LastEditionScenario featureMap() {
    std::vector<FeatureTile> tiles = bareTiles(std::vector<uint8_t>(size_t(mapWidth / 2) * mapHeight, 0x22));
    const auto river = [&](int32_t x, int32_t y, uint8_t bits) { tiles[tileAt(x, y)].river |= bits; };
    river(2, 2, 0x02), river(3, 1, 0x20);  // NE of (2, 2)
    river(6, 2, 0x08), river(7, 3, 0x80);  // SE of (6, 2)
    river(3, 5, 0x20), river(2, 6, 0x02);  // SW of (3, 5)
    river(9, 5, 0x80), river(8, 4, 0x08);  // NW of (9, 5)
    river(4, 6, 0x02 | 0x04 | 0x08);       // NE and SE of (4, 6), joined at its E corner
    tiles[tileAt(10, 0)].resource = 1;     // Iron, strategic
    tiles[tileAt(0, 4)].resource = 8;      // Wines, luxury
    tiles[tileAt(6, 4)].resource = 18;     // Fish, bonus
    tiles[tileAt(10, 2)].overlays = 0x20;  // hut
    tiles[tileAt(0, 6)].overlays = 0x80;   // camp
    const Bytes file = scenarioWithFeatures(mapWidth, mapHeight, tiles, {{8, 6}, {0, 0}, {4, 2}}, 2, 1);
    LastEditionScenarioRead read = readLastEditionScenario(file.data(), file.size());
    EXPECT_EQ(read.error, ScenarioReadError::none);
    return *read.scenario;
}

ColourRef colourNamed(const LastEditionScenario& map, const std::string& name) {
    for (const FeatureMarkStyle& s : featureMarksOf(map))
        if (s.name == name) return s.colour;
    ADD_FAILURE() << "no mark named " << name;
    return background;
}

Image drawn(const LastEditionScenario& map, int32_t zoom) {
    Image image{mapWidth * zoom, mapHeight * zoom, std::vector<ColourRef>(size_t(mapWidth * zoom * mapHeight * zoom), background)};
    drawFeatureMarks(image, 0, 0, map, zoom);
    return image;
}

ColourRef at(const Image& image, int32_t x, int32_t y) { return image.pixels[size_t(y) * size_t(image.width) + size_t(x)]; }

struct Rect {
    int32_t left, top, right, bottom;  // inclusive
};

// Every pixel of r has the colour and none of the ring just outside it has.
void expectStroke(const Image& image, Rect r, ColourRef colour, const std::string& what) {
    for (int32_t y = r.top - 1; y <= r.bottom + 1; ++y) {
        for (int32_t x = r.left - 1; x <= r.right + 1; ++x) {
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
            const bool inside = x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
            if (inside) {
                EXPECT_EQ(at(image, x, y), colour) << what << " at (" << x << ", " << y << ")";
            } else {
                EXPECT_NE(at(image, x, y), colour) << what << " beside it at (" << x << ", " << y << ")";
            }
        }
    }
}

TEST(FeatureMarks, EachRiverEdgeIsAStrokeAlongTheHalfSideItNames) {
    const LastEditionScenario map = featureMap();
    const ColourRef river = colourNamed(map, "river");
    struct Case {
        const char* edge;
        int32_t zoom;
        Rect stroke;
    };
    // x8: 2 rows, the one above the boundary and the one below; x2: the row below it.
    const Case cases[] = {
        {"NE of (2, 2)", 8, {24, 15, 31, 16}}, {"SE of (6, 2)", 8, {56, 23, 63, 24}},
        {"SW of (3, 5)", 8, {24, 47, 31, 48}}, {"NW of (9, 5)", 8, {72, 39, 79, 40}},
        {"NE of (2, 2)", 2, {6, 4, 7, 4}},     {"SE of (6, 2)", 2, {14, 6, 15, 6}},
        {"SW of (3, 5)", 2, {6, 12, 7, 12}},   {"NW of (9, 5)", 2, {18, 10, 19, 10}},
    };
    for (const Case& c : cases) expectStroke(drawn(map, c.zoom), c.stroke, river, std::string(c.edge) + " x" + std::to_string(c.zoom));
}

TEST(FeatureMarks, ARiverRoundACornerRunsDownTheSharedSide) {
    const LastEditionScenario map = featureMap();
    const ColourRef river = colourNamed(map, "river");
    // Tile (4, 6) spans columns 32-47 and rows 48-55 at x8; its E side is the boundary column
    // 48. NE stroke rows 47-48 and SE rows 55-56 over columns 40-47; the connector columns
    // 47-48 from row 47 to row 56.
    const Image image = drawn(map, 8);
    for (int32_t y = 46; y <= 57; ++y) {
        const bool onConnector = y >= 47 && y <= 56;
        EXPECT_EQ(at(image, 47, y) == river, onConnector) << y;
        EXPECT_EQ(at(image, 48, y) == river, onConnector) << y;
        EXPECT_NE(at(image, 49, y), river) << y;
    }
    for (int32_t x = 40; x <= 47; ++x) EXPECT_EQ(at(image, x, 47), river) << x;
    // x2: strokes on rows 12 and 14 over columns 10-11, the connector column 12, rows 12-14.
    const Image two = drawn(map, 2);
    for (int32_t y = 11; y <= 15; ++y) EXPECT_EQ(at(two, 12, y) == river, y >= 12 && y <= 14) << y;
    for (int32_t y = 11; y <= 15; ++y) EXPECT_NE(at(two, 13, y), river) << y;
    EXPECT_EQ(at(two, 10, 12), river);
    EXPECT_EQ(at(two, 11, 14), river);
}

// The digits' glyphs in white on the start's red, the first cell one pixel in from the
// box, each next one 6 pixels on (5 and a column of space).
void expectNumber(const Image& image, int32_t boxLeft, int32_t boxTop, const std::string& number, ColourRef red) {
    for (size_t k = 0; k < number.size(); ++k) {
        const GlyphRows& rows = *glyphFor(number[k]);
        for (int32_t j = 0; j < 7; ++j) {
            for (int32_t i = 0; i < glyphCellWidth; ++i) {
                const bool ink = rows[size_t(j)] & (0x10 >> i);
                EXPECT_EQ(at(image, boxLeft + 1 + 6 * int32_t(k) + i, boxTop + 1 + j), ink ? makeColour(255, 255, 255) : red)
                    << number << ", digit " << k << " at (" << i << ", " << j << ")";
            }
        }
    }
    const int32_t boxWidth = 6 * int32_t(number.size()) + 1;
    for (int32_t i = 0; i < boxWidth; ++i) EXPECT_EQ(at(image, boxLeft + i, boxTop), red) << "the box's top row";
    EXPECT_NE(at(image, boxLeft - 1, boxTop), red) << "left of the box";
    EXPECT_NE(at(image, boxLeft + boxWidth, boxTop), red) << "right of the box";
}

TEST(FeatureMarks, StartsAreNumberedInTileOrder) {
    const LastEditionScenario map = featureMap();
    const ColourRef red = colourNamed(map, "start location, numbered");
    const Image image = drawn(map, 8);
    // A box 7 x 9 centred on the tile's centre (x z + z, y z + z / 2): (8, 6) is the third in
    // tile order though first in the file, its centre (72, 52), its box from (69, 48).
    expectNumber(image, 69, 48, "3", red);
    // (0, 0) first: centre (8, 4), box from (5, 0).
    expectNumber(image, 5, 0, "1", red);
    // x2: the start's tile filled, columns 16-19, rows 12-13, and nothing beside it.
    expectStroke(drawn(map, 2), {16, 12, 19, 13}, red, "the start (8, 6) at x2");
}

TEST(FeatureMarks, ANumberOfTwoDigitsIsCentredOnItsTile) {
    // Six starts on row 0 and six on row 2: the twelfth is (10, 2), its centre (88, 20); "12"
    // is 11 pixels wide, its box 13 x 9 from (82, 16).
    std::vector<std::pair<int32_t, int32_t>> starts;
    for (int32_t y : {0, 2})
        for (int32_t x = 0; x < mapWidth; x += 2) starts.push_back({x, y});
    const Bytes file = scenarioWithFeatures(mapWidth, mapHeight, bareTiles(std::vector<uint8_t>(48, 0x22)), starts, 2, 1);
    const LastEditionScenario map = *readLastEditionScenario(file.data(), file.size()).scenario;
    expectNumber(drawn(map, 8), 82, 16, "12", colourNamed(map, "start location, numbered"));
}

TEST(FeatureMarks, TheShapeTellsTheClassAndTheColourTheKind) {
    const LastEditionScenario map = featureMap();
    const Image image = drawn(map, 8);
    struct Case {
        const char* name;
        int32_t left, top;  // the 7 x 7 mark's top-left: the tile's left or right half
        bool topLeftCorner, bottomLeftCorner, topMiddle;  // outlined there, or left as it was
        int32_t innerX, innerY;                           // a pixel of the shape's inside
    };
    const Case cases[] = {
        {"Iron (strategic)", 80, 0, true, true, true, 3, 3},  // square
        {"Wines (luxury)", 0, 32, false, false, true, 3, 3},  // diamond
        {"Fish (bonus)", 48, 32, false, true, true, 3, 4},    // triangle
        {"goody hut", 88, 16, false, false, true, 3, 4},      // a house, its roof a point
        {"barbarian camp", 8, 48, true, true, false, 3, 3},   // a cross
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(at(image, c.left, c.top) == black, c.topLeftCorner);
        EXPECT_EQ(at(image, c.left, c.top + 6) == black, c.bottomLeftCorner);
        EXPECT_EQ(at(image, c.left + 3, c.top) == black, c.topMiddle);
        EXPECT_EQ(at(image, c.left + c.innerX, c.top + c.innerY), colourNamed(map, c.name));
        EXPECT_EQ(at(image, c.left + 7, c.top + 3), background) << "the mark is 7 wide";
    }
    // x2: a pixel each, at the top-left of the tile's left half (resource) or right half.
    const Image two = drawn(map, 2);
    for (const Case& c : cases) {
        const int32_t x = c.left / 8 * 2, y = c.top / 8 * 2;
        EXPECT_EQ(at(two, x, y), colourNamed(map, c.name)) << c.name;
        EXPECT_EQ(at(two, x + 1, y), background) << c.name;
        EXPECT_EQ(at(two, x, y + 1), background) << c.name;
    }
    // Within a class the colours differ; the legend names each once.
    EXPECT_NE(colourNamed(map, "Iron (strategic)"), colourNamed(map, "river"));
    EXPECT_EQ(featureMarksOf(map).size(), 7u);
}

TEST(FeatureMarks, APartOfTheViewIsDrawnAsTheWholeShowsIt) {
    const LastEditionScenario map = featureMap();
    const Image whole = drawn(map, 8);
    const int32_t left = 37, top = 13, width = 50, height = 30;
    Image part{width, height, std::vector<ColourRef>(size_t(width * height), background)};
    drawFeatureMarks(part, left, top, map, 8);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) ASSERT_EQ(at(part, x, y), at(whole, left + x, top + y)) << x << ", " << y;
}

TEST(FeatureMarks, TheLegendNamesEveryMarkOnWhite) {
    const LastEditionScenario map = featureMap();
    const Image legend = featureLegend(featureMarksOf(map), 96, 8);
    EXPECT_GE(legend.width, 96);
    ASSERT_GT(legend.height, 0);
    EXPECT_EQ(at(legend, 0, 0), makeColour(255, 255, 255));
    for (const FeatureMarkStyle& s : featureMarksOf(map)) {
        const bool shown = std::find(legend.pixels.begin(), legend.pixels.end(), s.colour) != legend.pixels.end();
        EXPECT_TRUE(shown) << s.name;
    }
    const Image below = withLegendBelow(drawn(map, 8), legend);
    EXPECT_EQ(below.height, mapHeight * 8 + legend.height);
}

}  // namespace
