// Last-edition terrain codes in the first edition's numbering, and the tile record layouts.
#include <gtest/gtest.h>
#include "map/terrain_numbering.h"
#include "gamefiles/tile_record_kind.h"

namespace {

TEST(FirstEditionCode, TranslatesEachNibble) {
    const struct { uint8_t last, first; } cases[] = {
        {0x00, 0x00}, {0x11, 0x11}, {0x22, 0x22}, {0x88, 0x88},  // desert to jungle stay
        {0x99, 0x88}, {0xAA, 0x66},                              // marsh, volcano
        {0xBB, 0x99}, {0xCC, 0xAA}, {0xDD, 0xBB},                // coast, sea, ocean
        {0x92, 0x82}, {0x2A, 0x26}, {0xD0, 0xB0}, {0x0D, 0x0B},  // the nibbles apart
        {0xEE, 0xEE}, {0xF3, 0xF3}, {0x5F, 0x5F},                // no terrain: as they are
    };
    for (const auto& c : cases) EXPECT_EQ(firstEditionCode(c.last), c.first) << std::hex << int(c.last);
}

TEST(LastEditionCode, TranslatesEachNibbleTheOtherWay) {
    const struct { uint8_t first, last; } cases[] = {
        {0x00, 0x00}, {0x11, 0x11}, {0x72, 0x72}, {0x88, 0x88},  // desert to jungle stay
        {0x99, 0xBB}, {0xAA, 0xCC}, {0xBB, 0xDD},                // coast, sea, ocean
        {0x40, 0x40}, {0x93, 0xB3}, {0x2B, 0x2D},                // the nibbles apart
        {0xC0, 0xF0}, {0x0F, 0x0F}, {0xEE, 0xFF},                // no terrain: 15
    };
    for (const auto& c : cases) EXPECT_EQ(lastEditionCode(c.first), c.last) << std::hex << int(c.first);
}

TEST(TileRecordKind, KnowsTheMeasuredLengthFields) {
    for (uint32_t field : {22u, 23u, 29u}) {
        const auto layout = tileRecordKind(field);
        ASSERT_TRUE(layout) << field;
        EXPECT_EQ(layout->terrainCodeAt, 15u);
        EXPECT_FALSE(layout->lastEditionCodes);
    }
    const auto last = tileRecordKind(45);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->terrainCodeAt, 38u);
    EXPECT_TRUE(last->lastEditionCodes);
    // Record sizes (field + 4) are not fields, nor is anything else.
    for (uint32_t other : {0u, 4u, 21u, 26u, 27u, 33u, 44u, 46u, 49u, 0xFFFFFFFFu}) EXPECT_FALSE(tileRecordKind(other)) << other;
}

}  // namespace
