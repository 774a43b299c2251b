// What "Show Features" shows for a loaded bitmap: the scenario the options give, read back,
// and built once until it is forgotten.
#include <gtest/gtest.h>
#include <algorithm>
#include "app/planned_features.h"
#include "map/terrain_slots.h"

namespace {

// Indexes into terrainSlots, whose builtIn colours islandMap paints with.
constexpr int slotGrassland = 2, slotCoast = 12, slotOcean = 13;

// Grassland within a ring of coast in the ocean: room for starts, nothing to repair.
Surface islandMap(int32_t width, int32_t height) {
    Surface s{width, height, std::vector<ColourRef>(size_t(width) * size_t(height))};
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            // Distance in pixels to the nearest side, 0 on the outermost ring. On a 60 x 60 map 0
            // to 3 is ocean, 4 to 7 coast, and grassland fills pixels 8 to 51 both ways; a side of
            // 16 or less would leave no land.
            const int32_t edge = std::min({x, y, width - 1 - x, height - 1 - y});
            const int slot = edge < 4 ? slotOcean : edge < 8 ? slotCoast : slotGrassland;
            s.pixels[size_t(y) * size_t(width) + size_t(x)] = terrainSlots[size_t(slot)].builtIn;
        }
    }
    return s;
}

// Starts are the one kind asked for by number; the three other sources are switched off so that
// the test can expect their lists blank.
LastEditionOptions threeStartsOnly() {
    LastEditionOptions options;
    options.features.resources = FeatureSource::none;
    options.features.huts = FeatureSource::none;
    options.features.rivers = FeatureSource::none;
    options.features.startCount = 3;
    return options;
}

TEST(PlannedScenario, HoldsWhatTheOptionsPlaceAndNothingElse) {
    const std::optional<LastEditionScenario> planned = plannedScenario(islandMap(60, 60), threeStartsOnly());
    ASSERT_TRUE(planned);
    EXPECT_EQ(planned->width, 60);
    EXPECT_EQ(planned->height, 60);
    EXPECT_EQ(planned->startTiles.size(), 3u);
    EXPECT_TRUE(std::all_of(planned->resources.begin(), planned->resources.end(), [](int32_t r) { return r == -1; }));
    EXPECT_TRUE(std::all_of(planned->overlays.begin(), planned->overlays.end(), [](uint32_t o) { return o == 0; }));
    EXPECT_TRUE(std::all_of(planned->rivers.begin(), planned->rivers.end(), [](uint8_t r) { return r == 0; }));

    // The feature choices keep their defaults here, so the missing starts come from terrainOnly
    // alone.
    LastEditionOptions terrainOnly;
    terrainOnly.terrainOnly = true;
    const std::optional<LastEditionScenario> bare = plannedScenario(islandMap(60, 60), terrainOnly);
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->startTiles.empty());
}

TEST(PlannedScenario, AMapTheWriterRefusesHasNone) {
    // Same options and height as the map accepted above, so the width alone decides.
    EXPECT_FALSE(plannedScenario(islandMap(61, 60), threeStartsOnly()));  // an odd width
}

TEST(PlannedFeatures, IsBuiltOnceUntilForgotten) {
    const Surface map = islandMap(60, 60);
    int asked = 0;
    // Counts its calls, which shows whether of() went back for the options.
    const auto options = [&] {
        ++asked;
        return threeStartsOnly();
    };
    PlannedFeatures planned;
    const LastEditionScenario* first = planned.of(map, options);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(planned.of(map, options), first);
    EXPECT_EQ(asked, 1);
    planned.forget();
    LastEditionOptions five = threeStartsOnly();
    five.features.startCount = 5;
    // Five starts instead of three, so a scenario kept from before forget() would show by its
    // count. The pointer first is not used again after that call.
    const LastEditionScenario* again = planned.of(map, [&] {
        ++asked;
        return five;
    });
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(again->startTiles.size(), 5u) << "the options asked after forget() count";
    planned.forget();
    // A refused map comes back as a null pointer, where plannedScenario gives an empty optional.
    EXPECT_EQ(planned.of(islandMap(61, 60), options), nullptr);
}

}  // namespace
