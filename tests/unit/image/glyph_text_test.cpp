// Text in the built-in glyphs, against pictures drawn by hand: '#' is ink, '.' the
// background the text was drawn on.
#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include <vector>
#include "image/glyph_text.h"

namespace {

constexpr uint32_t paper = 0x00FFFFFF;
constexpr uint32_t ink = 0x00102030;

Image blank(int32_t width, int32_t height) {
    return Image{width, height, std::vector<uint32_t>(size_t(width) * size_t(height), paper)};
}

// The image as rows of '#' (ink) and '.' (paper); any other colour shows as '?'.
std::vector<std::string> picture(const Image& image) {
    std::vector<std::string> rows;
    for (int32_t y = 0; y < image.height; ++y) {
        std::string row;
        for (int32_t x = 0; x < image.width; ++x) {
            const uint32_t c = image.pixels[size_t(y) * size_t(image.width) + size_t(x)];
            row += c == ink ? '#' : c == paper ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(GlyphText, DrawsACapitalOnItsCellAboveTheBaseline) {
    Image image = blank(7, 10);
    drawGlyphText(image, 1, 1, "A", ink, 1);
    const std::vector<std::string> expected = {
        ".......",
        "..###..",
        ".#...#.",
        ".#...#.",
        ".#...#.",
        ".#####.",
        ".#...#.",
        ".#...#.",
        ".......",
        ".......",
    };
    EXPECT_EQ(picture(image), expected);
}

// Small letters with descenders use the two rows below the baseline; each character stands
// six columns from the last (five of glyph, one of space).
TEST(GlyphText, SetsCharactersSixColumnsApartWithDescendersBelowTheBaseline) {
    Image image = blank(17, 9);
    drawGlyphText(image, 0, 0, "g/k", ink, 1);
    const std::vector<std::string> expected = {
        "..........#.#....",
        "..........#.#....",
        ".####....#..#..#.",
        "#...#...#...#.#..",
        "#...#..#....##...",
        "#...#.#.....#.#..",
        ".####.#.....#..#.",
        "....#............",
        ".###.............",
    };
    EXPECT_EQ(picture(image), expected);
}

TEST(GlyphText, ScalesEachGlyphPixelToASquareBlock) {
    Image image = blank(10, 18);
    drawGlyphText(image, 0, 0, "i", ink, 2);
    const std::vector<std::string> expected = {
        "....##....", "....##....",  // the dot
        "..........", "..........",
        "..####....", "..####....",
        "....##....", "....##....", "....##....", "....##....", "....##....", "....##....",
        "..######..", "..######..",  // the foot, on the baseline
        "..........", "..........", "..........", "..........",
    };
    EXPECT_EQ(picture(image), expected);
}

// Text that runs over the edges is cut off there; nothing outside the image is touched.
// "HI" from (-2, -3): the image shows H's rows 3 to 6 from its third column, the space
// after it, and I's first two columns.
TEST(GlyphText, LeavesOutWhatFallsOutsideTheImage) {
    Image image = blank(6, 4);
    drawGlyphText(image, -2, -3, "HI", ink, 1);
    const std::vector<std::string> expected = {
        "###...",
        "..#...",
        "..#...",
        "..#..#",
    };
    EXPECT_EQ(picture(image), expected);
}

TEST(GlyphText, DrawsACharacterWithoutAGlyphAsABox) {
    Image image = blank(5, 7);
    drawGlyphText(image, 0, 0, "\t", ink, 1);
    const std::vector<std::string> expected = {
        "#####", "#...#", "#...#", "#...#", "#...#", "#...#", "#####",
    };
    EXPECT_EQ(picture(image), expected);
}

TEST(GlyphText, DrawsNothingAtAScaleOutsideItsRange) {
    for (int32_t scale : {0, -1, largestGlyphScale + 1}) {
        Image image = blank(8, 8);
        drawGlyphText(image, 0, 0, "M", ink, scale);
        drawGlyphLabel(image, 0, 4, "M", ink, scale);
        EXPECT_EQ(picture(image), picture(blank(8, 8))) << scale;
    }
    Image far = blank(4, 4);
    drawGlyphText(far, INT32_MIN + 2, INT32_MAX - 3, "MMMM", ink, largestGlyphScale);  // far off: no overflow
    EXPECT_EQ(picture(far), picture(blank(4, 4)));
}

// A label's capitals are centred on the row it is given: seven rows, three above it.
TEST(GlyphText, LabelCentresTheCapitalsOnTheRowGiven) {
    Image image = blank(5, 12);
    drawGlyphLabel(image, 0, 5, "E", ink, 1);
    const std::vector<std::string> expected = {
        ".....", ".....", "#####", "#....", "#....", "####.", "#....", "#....", "#####", ".....", ".....", ".....",
    };
    EXPECT_EQ(picture(image), expected);
    Image doubled = blank(10, 30);
    drawGlyphLabel(doubled, 0, 14, "E", ink, 2);
    const std::vector<std::string> rows = picture(doubled);
    EXPECT_EQ(rows[6], "..........");
    EXPECT_EQ(rows[7], "##########");  // 14 rows of capital: 7 to 20, centred on 14 (7 above, 6 below)
    EXPECT_EQ(rows[20], "##########");
    EXPECT_EQ(rows[21], "..........");
}

TEST(GlyphText, SizeCoversTheGlyphsWithoutTheLastSpace) {
    struct Case {
        std::string text;
        int32_t scale;
        GlyphTextSize size;
    } cases[] = {
        {"A", 1, {5, 9}},
        {"forest/tundra", 2, {154, 18}},  // 13 characters: 12 advances of 12 and a glyph of 10
        {"ab", 3, {33, 27}},
        {"", 2, {0, 0}},
        {"A", 0, {0, 0}},
    };
    for (const Case& c : cases) {
        const GlyphTextSize size = glyphTextSize(c.text, c.scale);
        EXPECT_EQ(size.width, c.size.width) << c.text << " at " << c.scale;
        EXPECT_EQ(size.height, c.size.height) << c.text << " at " << c.scale;
    }
}

// Every printable ASCII character has a glyph of its own: none is drawn as the box of a
// missing one, and no two look alike.
TEST(GlyphText, EveryPrintableCharacterHasADistinctGlyph) {
    std::vector<std::vector<std::string>> seen;
    const std::vector<std::string> box = [] {
        Image image = blank(5, 9);
        drawGlyphText(image, 0, 0, "\x7F", ink, 1);
        return picture(image);
    }();
    for (char c = ' '; c <= '~'; ++c) {
        Image image = blank(5, 9);
        drawGlyphText(image, 0, 0, std::string(1, c), ink, 1);
        const std::vector<std::string> glyph = picture(image);
        EXPECT_NE(glyph, box) << "'" << c << "'";
        for (const std::vector<std::string>& other : seen) EXPECT_NE(glyph, other) << "'" << c << "'";
        seen.push_back(glyph);
    }
}

}  // namespace
