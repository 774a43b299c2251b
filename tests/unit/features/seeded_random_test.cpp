// Every written file depends on these streams staying as they are. The expected numbers come
// from the reference SplitMix64 (Vigna's splitmix64.c: add 0x9E3779B97F4A7C15, then the two
// multiply-xorshift rounds), run apart from this code on the seeding and draw of each user.
#include <gtest/gtest.h>
#include <vector>
#include "features/seeded_random.h"

namespace {

TEST(SeededRandom, IsTheReferenceSplitMix64) {
    // The terrain art's seed 0 starts the reference generator at state 1; its published first
    // output for that state is this.
    SeededRandom random = SeededRandom::forTerrainArt(0);
    EXPECT_EQ(random.next(), 0x910A2DEC89025CC1ull);
    EXPECT_EQ(SeededRandom::forPlacement(2027, 3).next(), 0x93B93E6070FA9C11ull);
}

TEST(SeededRandom, EachUserKeepsItsSeedingAndItsDraw) {
    const size_t bounds[] = {7, 100, 2, 31, 1000, 3};
    const size_t placement[] = {4, 72, 0, 1, 385, 1};  // high 32 bits times the bound
    const size_t rivers[] = {0, 11, 1, 8, 591, 0};     // the whole output modulo the bound
    SeededRandom forPlacement = SeededRandom::forPlacement(2027, 3);
    SeededRandom forRivers = SeededRandom::forRivers(2027);
    for (size_t k = 0; k < std::size(bounds); ++k) {
        EXPECT_EQ(forPlacement.below(bounds[k]), placement[k]) << "draw " << k;
        EXPECT_EQ(forRivers.remainderBelow(bounds[k]), rivers[k]) << "draw " << k;
    }
    // Four 16-bit draws to an output, low bits first; the fifth starts the next output.
    const uint32_t artBounds[] = {100, 3, 2, 100, 7, 100};
    const uint32_t art[] = {92, 1, 0, 8, 5, 56};
    SeededRandom forArt = SeededRandom::forTerrainArt(2027);
    for (size_t k = 0; k < std::size(artBounds); ++k)
        EXPECT_EQ(forArt.sixteenBitsBelow(artBounds[k]), art[k]) << "draw " << k;
}

TEST(SeededRandom, ShufflesFromTheBack) {
    std::vector<int> items{0, 1, 2, 3, 4, 5};
    SeededRandom random = SeededRandom::forPlacement(1, 1);
    random.shuffle(items);
    EXPECT_EQ(items, (std::vector<int>{4, 3, 5, 0, 2, 1}));
}

}  // namespace
