/*
 * Checks the table of map sizes against literal rows, the search from a side to its row, and the
 * row lookup by index.
 */
#include <gtest/gtest.h>
#include <cstring>
#include "map/map_size.h"

namespace {

TEST(MapSize, TableRowsAsPublished) {
    struct Row {
        const char* name;
        int side, tiles, a, b;
    };
    const Row rows[6] = {{"Tiny", 60, 1800, 8, 4},       {"Small", 80, 3200, 10, 6}, {"Standard", 100, 5000, 12, 8},
                         {"Large", 140, 9800, 16, 12}, {"Huge", 180, 16200, 20, 16}, {"Giga", 256, 32768, 24, 20}};
    for (int i = 0; i < 6; ++i) {
        const MapSize& m = mapSizeTable[size_t(i)];
        EXPECT_STREQ(m.sizeName, rows[i].name);
        EXPECT_EQ(m.side, rows[i].side);
        EXPECT_EQ(m.tileCount, rows[i].tiles);
        // Half the square of the side: 60 * 60 / 2 = 1800.
        EXPECT_EQ(m.tileCount, m.side * m.side / 2);
        EXPECT_EQ(m.sizeValueA, rows[i].a);
        EXPECT_EQ(m.sizeValueB, rows[i].b);
    }
}

TEST(MapSize, FindsTheRowOfASideOrNone) {
    // The last side would turn into 60 if it were cut to 32 bits, so it has to be compared at full
    // width to give -1.
    const std::pair<int64_t, int32_t> cases[] = {{60, 0}, {80, 1},  {100, 2},  {140, 3}, {180, 4},
                                                 {256, 5}, {0, -1}, {255, -1}, {-60, -1}, {61, -1},
                                                 {(int64_t(1) << 32) + 60, -1}};
    for (auto [side, row] : cases) EXPECT_EQ(findMapSize(side), row) << side;
    // The search only returns the row; it must not store it in mapSizeIndex.
    EXPECT_EQ(mapSizeIndex, -1);
}

TEST(MapSize, RowLookupRejectsIndicesOutsideTheTable) {
    EXPECT_EQ(mapSizeAt(-1), nullptr);
    EXPECT_EQ(mapSizeAt(6), nullptr);
    EXPECT_EQ(mapSizeAt(7), nullptr);
    EXPECT_EQ(mapSizeAt(5)->side, 256);
}

}  // namespace
