// The palette image the program draws: every sample point keeps its place and colour (the
// table below is the published one, not the program's own), and each swatch carries its
// terrain's name beside it, on the white, clear of every point a colour is sampled from.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "image/glyph_text.h"
#include "map/colour.h"
#include "map/palette_image.h"

namespace {

struct Point {
    int32_t y;
    uint8_t r, g, b;
    const char* name;
};

// Sampled at x = 22: the sixteen slots, then marsh and volcano.
const std::vector<Point> samplePoints = {
    {34, 231, 223, 65, "desert"},          {61, 206, 166, 74, "plains"},        {88, 132, 142, 41, "grassland"},
    {115, 214, 231, 231, "tundra"},        {142, 239, 239, 181, "flood plain"}, {169, 171, 99, 33, "hills"},
    {196, 82, 48, 16, "mountains"},        {223, 80, 131, 31, "forest/plains"}, {250, 90, 121, 41, "forest/grass"},
    {277, 150, 250, 150, "forest/tundra"}, {304, 61, 101, 61, "jungle"},        {331, 16, 121, 132, "sea"},
    {358, 24, 158, 156, "coast"},          {385, 0, 65, 82, "ocean"},           {403, 245, 3, 245, "unit marker"},
    {431, 184, 24, 1, "city marker"},      {458, 112, 144, 128, "marsh"},       {485, 255, 96, 32, "volcano"},
};
constexpr int32_t sampleX = 22;
constexpr ColourRef black = makeColour(0, 0, 0);

ColourRef at(const Image& image, int32_t x, int32_t y) {
    return image.pixels[size_t(y) * size_t(image.width) + size_t(x)];
}

struct Box {
    int32_t left = INT32_MAX, top = INT32_MAX, right = -1, bottom = -1;  // right and bottom inclusive
    bool empty() const { return right < 0; }
};

Box inkBox(const Image& image, int32_t left, int32_t top, int32_t bottom) {
    Box box;
    for (int32_t y = top; y < bottom; ++y) {
        for (int32_t x = left; x < image.width; ++x) {
            if (at(image, x, y) != black) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        }
    }
    return box;
}

// The ink inside a box, row by row.
std::vector<std::string> inkIn(const Image& image, const Box& box) {
    std::vector<std::string> rows;
    for (int32_t y = box.top; y <= box.bottom; ++y) {
        std::string row;
        for (int32_t x = box.left; x <= box.right; ++x) row += at(image, x, y) == black ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(PaletteImage, EverySamplePointAndTheSquareAroundItHoldsItsColour) {
    const Image image = makePaletteImage();
    ASSERT_GE(image.height, 486);
    for (const Point& p : samplePoints) {
        // Seven pixels each way: wherever a painter's eyedropper lands near the point.
        for (int32_t dy = -7; dy <= 7; ++dy) {
            for (int32_t dx = -7; dx <= 7; ++dx) {
                ASSERT_EQ(at(image, sampleX + dx, p.y + dy), makeColour(p.r, p.g, p.b))
                    << p.name << " at (" << sampleX + dx << ", " << p.y + dy << ")";
            }
        }
    }
}

// The labels are the only black, and they stand right of the swatches (which end before
// x = 120), where the image is white.
TEST(PaletteImage, LabelsStandOnTheWhiteRightOfTheSwatches) {
    const Image image = makePaletteImage();
    int64_t ink = 0;
    for (int32_t y = 0; y < image.height; ++y) {
        for (int32_t x = 0; x < image.width; ++x) {
            const ColourRef c = at(image, x, y);
            if (x < 120) {
                ASSERT_NE(c, black) << "(" << x << ", " << y << ")";
            } else {
                ASSERT_TRUE(c == black || c == whiteColour) << "(" << x << ", " << y << ")";
            }
            ink += c == black;
        }
    }
    EXPECT_GT(ink, 0);
}

// Each label reads its terrain's name, within the rows nearer its own sample point than any
// other, so it stands beside its own swatch.
TEST(PaletteImage, EachSwatchIsLabelledWithItsTerrainsName) {
    const Image image = makePaletteImage();
    int64_t labelled = 0;
    for (size_t i = 0; i < samplePoints.size(); ++i) {
        const int32_t top = i == 0 ? 0 : (samplePoints[i - 1].y + samplePoints[i].y) / 2 + 1;
        const int32_t bottom = i + 1 == samplePoints.size() ? image.height : (samplePoints[i].y + samplePoints[i + 1].y) / 2 + 1;
        const Box box = inkBox(image, 120, top, bottom);
        ASSERT_FALSE(box.empty()) << samplePoints[i].name << " has no label";
        // Not touching the rows where the neighbours' nearer rows begin.
        EXPECT_GT(box.top, top) << samplePoints[i].name;
        EXPECT_LT(box.bottom, bottom - 1) << samplePoints[i].name;

        const std::string name = samplePoints[i].name;
        const GlyphTextSize size = glyphTextSize(name, 2);
        Image alone{size.width, size.height, std::vector<uint32_t>(size_t(size.width) * size_t(size.height), whiteColour)};
        drawGlyphText(alone, 0, 0, name, black, 2);
        const Box own = inkBox(alone, 0, 0, alone.height);
        EXPECT_EQ(inkIn(image, box), inkIn(alone, own)) << name;
        for (int32_t y = box.top; y <= box.bottom; ++y)
            for (int32_t x = box.left; x <= box.right; ++x) labelled += at(image, x, y) == black;
    }
    // No ink outside the labels.
    int64_t ink = 0;
    for (ColourRef c : image.pixels) ink += c == black;
    EXPECT_EQ(ink, labelled);
}

}  // namespace
