/*
 * Checks that checkMap counts sampled pixels per terrain slot and lists the other colours apart.
 */
#include <gtest/gtest.h>
#include "map/terrain_palette.h"
#include "scenario/map_check.h"
#include "test_support.h"

using namespace testing_support;

namespace {

using MapCheckTest = ProgramStateTest;

TEST_F(MapCheckTest, CountsSampledPixelsPerSlotAndListsStrayColoursByFirstPosition) {
    // Columns 0, 2 and 4 of two rows give six samples; three are recoloured below, leaving 3 for
    // slot 2.
    Surface map{6, 2, std::vector<ColourRef>(12, terrainPalette[2])};
    setSurfacePixel(map, 2, 0, 0xABCDEF);
    setSurfacePixel(map, 4, 1, 0xABCDEF);
    setSurfacePixel(map, 0, 1, terrainPalette[15]);  // a marker colour is no terrain
    setSurfacePixel(map, 1, 0, 0x111111);            // odd column: never sampled
    const MapCheck check = checkMap(map);
    EXPECT_EQ(check.slotCounts[2], 3);
    int64_t total = 0;
    for (int64_t n : check.slotCounts) total += n;
    EXPECT_EQ(total, 3);
    ASSERT_EQ(check.unmatched.size(), 2u);
    // Scanning goes row by row: (2, 0) comes before (0, 1), though its column is further right.
    EXPECT_EQ(check.unmatched[0].colour, 0xABCDEFu);
    EXPECT_EQ(check.unmatched[0].count, 2);
    EXPECT_EQ(check.unmatched[0].firstX, 2);
    EXPECT_EQ(check.unmatched[0].firstY, 0);
    EXPECT_EQ(check.unmatched[1].colour, terrainPalette[15]);
    EXPECT_EQ(check.unmatched[1].firstY, 1);
}

}  // namespace
