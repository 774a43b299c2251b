// The Standard view's scrolling: which bars a map needs, how far it scrolls, what is in sight.
#include <gtest/gtest.h>
#include "app/map_scroll.h"

namespace {

constexpr int32_t bar = 17;

TEST(MapScroll, BarsOnlyWhereTheMapAtTheZoomIsLargerThanTheView) {
    const struct {
        int32_t mapWidth, mapHeight, zoom;
        bool horizontal, vertical;
        int32_t pageWidth, pageHeight, maxX, maxY;
    } cases[] = {
        {60, 60, 1, false, false, 325, 275, 0, 0},
        {325, 275, 1, false, false, 325, 275, 0, 0},  // exactly the view: fits
        {160, 130, 2, false, false, 325, 275, 0, 0},
        {362, 362, 4, true, true, 308, 258, 1448 - 308, 1448 - 258},
        {362, 60, 1, true, false, 325, 258, 362 - 325, 0},  // a wide map
        {60, 362, 1, false, true, 308, 275, 0, 362 - 275},  // a tall one
        // One bar takes the room that makes the other needed, either way round.
        {326, 270, 1, true, true, 308, 258, 326 - 308, 270 - 258},
        {310, 280, 1, true, true, 308, 258, 310 - 308, 280 - 258},
        {310, 270, 1, false, false, 325, 275, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mapWidth << " x " << c.mapHeight << " at x" << c.zoom);
        const ScrollLayout l = scrollLayoutFor(c.mapWidth, c.mapHeight, c.zoom, 325, 275, bar, bar);
        EXPECT_EQ(l.horizontal, c.horizontal);
        EXPECT_EQ(l.vertical, c.vertical);
        EXPECT_EQ(l.pageWidth, c.pageWidth);
        EXPECT_EQ(l.pageHeight, c.pageHeight);
        EXPECT_EQ(l.maxX, c.maxX);
        EXPECT_EQ(l.maxY, c.maxY);
    }
}

TEST(MapScroll, OffsetsStayInRangeAndAZoomKeepsTheCorner) {
    EXPECT_EQ(clampedOffset(-5, 100), 0);
    EXPECT_EQ(clampedOffset(101, 100), 100);
    EXPECT_EQ(clampedOffset(40, 0), 0);
    // Map pixel 100 at the corner at x1 is view pixel 200 at x2, 400 at x4; back at x1 from
    // x4, view pixel 401 is map pixel 100 (its last quarter).
    EXPECT_EQ(rescaledOffset(100, 1, 2), 200);
    EXPECT_EQ(rescaledOffset(100, 1, 4), 400);
    EXPECT_EQ(rescaledOffset(401, 4, 1), 100);
    EXPECT_EQ(rescaledOffset(0, 1, 4), 0);
    EXPECT_EQ(centringOffset(700, 300), 550);
}

TEST(MapScroll, TheMapPartInSightAndWhereItGoes) {
    const struct {
        int32_t side, zoom, scrollX, scrollY;
        MapPart part;
    } cases[] = {
        // Unscrolled and fitting: the whole map at the view's corner.
        {60, 1, 0, 0, {0, 0, 60, 60, 0, 0}},
        // The far corner of 362 at x4 in a 308 x 258 page: columns 285-361 from view x 0;
        // rows from 297 (1190 / 4 = 297.5), whose top half lies above the view.
        {362, 4, 1140, 1190, {285, 297, 77, 65, 0, -2}},
        // Unscrolled: as much as the page shows, the last row cut by the page's edge.
        {362, 4, 0, 0, {0, 0, 77, 65, 0, 0}},
        {362, 4, 3, 0, {0, 0, 78, 65, -3, 0}},
        // Scrolled past the map (an offset not yet clamped): nothing.
        {60, 1, 60, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " at x" << c.zoom << " scrolled " << c.scrollX << ", " << c.scrollY);
        const MapPart p = visibleMapPart(c.side, c.side, c.zoom, c.scrollX, c.scrollY, 308, 258);
        EXPECT_EQ(p.x, c.part.x);
        EXPECT_EQ(p.y, c.part.y);
        EXPECT_EQ(p.width, c.part.width);
        EXPECT_EQ(p.height, c.part.height);
        EXPECT_EQ(p.viewX, c.part.viewX);
        EXPECT_EQ(p.viewY, c.part.viewY);
    }
}

// The part's pixels, as a top-down 32-bit bitmap holds them: 0x00RRGGBB from 0x00BBGGRR.
TEST(MapScroll, APartIsPackedRowByRowAsTheSystemTakesIt) {
    const Surface s{3, 2, {0x000001, 0x000002, 0x000003, 0x332211, 0x665544, 0x998877}};
    std::vector<uint32_t> bits;
    MapPart part;
    part.x = 1;
    part.y = 0;
    part.width = 2;
    part.height = 2;
    packMapPart(s, part, bits);
    EXPECT_EQ(bits, (std::vector<uint32_t>{0x020000, 0x030000, 0x445566, 0x778899}));
    part.width = 3;  // beyond the surface: nothing
    packMapPart(s, part, bits);
    EXPECT_TRUE(bits.empty());
}

}  // namespace
