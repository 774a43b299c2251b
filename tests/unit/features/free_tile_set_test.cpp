// The nearest tile of a shrinking set against a search of every tile, with the game's
// distance worked out here from its axes (u = (x + y) / 2, v = (y - x) / 2, x the short way
// round a wrapping map; the larger of |du| and |dv| plus half the smaller), on maps of many
// groups and of sizes that are no multiple of a cell, with and without wrap.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <random>
#include "features/free_tile_set.h"

namespace {

int32_t gameDistance(int32_t width, bool xWrap, int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    int32_t dx = bx - ax;
    if (xWrap && dx > width / 2) dx -= width;
    if (xWrap && dx < -width / 2) dx += width;
    const int32_t dy = by - ay;
    const int32_t du = std::abs(dx + dy) / 2, dv = std::abs(dy - dx) / 2;
    return std::max(du, dv) + std::min(du, dv) / 2;
}

std::optional<size_t> nearestBySearchingAll(const std::vector<bool>& in, int32_t width, bool xWrap, size_t origin) {
    const size_t half = size_t(width / 2);
    auto xOf = [&](size_t i) { return int32_t(2 * (i % half) + (i / half) % 2); };
    auto yOf = [&](size_t i) { return int32_t(i / half); };
    std::optional<size_t> best;
    int32_t bestDistance = 0;
    for (size_t t = 0; t < in.size(); ++t) {
        if (!in[t] || t == origin) continue;
        const int32_t d = gameDistance(width, xWrap, xOf(origin), yOf(origin), xOf(t), yOf(t));
        if (!best || d < bestDistance) {  // the first in record order among equals
            best = t;
            bestDistance = d;
        }
    }
    return best;
}

TEST(FreeTileSet, TheNearestIsTheNearestOfAllTilesFirstInRecordOrder) {
    std::mt19937 random(4711);
    const struct {
        int32_t width, height;
    } sizes[] = {{16, 16}, {18, 22}, {70, 18}, {130, 66}, {200, 40}};
    for (const auto& size : sizes) {
        for (const bool xWrap : {false, true}) {
            for (const int percent : {2, 30, 90}) {
                SCOPED_TRACE(testing::Message() << size.width << " x " << size.height << (xWrap ? " wrap " : " ") << percent);
                const TileGrid grid(size.width, size.height, xWrap);
                std::vector<bool> in(grid.tileCount());
                for (size_t t = 0; t < in.size(); ++t) in[t] = int(random() % 100) < percent;
                FreeTileSet set(grid, [&](size_t t) { return in[t]; });
                size_t left = size_t(std::count(in.begin(), in.end(), true));
                EXPECT_EQ(set.empty(), left == 0);
                // Each search from a random tile, then its answer taken out, as the repair does,
                // until the set is empty.
                for (int round = 0; round < 400 && left > 0; ++round) {
                    const size_t origin = random() % in.size();
                    const std::optional<size_t> expected = nearestBySearchingAll(in, size.width, xWrap, origin);
                    ASSERT_EQ(set.nearest(origin), expected) << "from tile " << origin;
                    if (!expected) break;
                    set.remove(*expected);
                    set.remove(*expected);  // a second time changes nothing
                    in[*expected] = false;
                    --left;
                    EXPECT_EQ(set.empty(), left == 0);
                }
            }
        }
    }
}

// As the repair asks: every tile outside a block, in record order, takes the nearest block
// tile left. The block empties from the top, so later answers lie far off, beyond groups and
// cells the earlier ones have half emptied.
TEST(FreeTileSet, TilesTakenInRecordOrderLeaveTheFarOnesToFind) {
    for (const auto& [width, height] : {std::pair{130, 66}, std::pair{200, 40}}) {
        for (const bool xWrap : {false, true}) {
            SCOPED_TRACE(testing::Message() << width << " x " << height << (xWrap ? " wrap" : ""));
            const TileGrid grid(width, height, xWrap);
            std::vector<bool> in(grid.tileCount());
            for (size_t t = 0; t < in.size(); ++t)
                in[t] = grid.xOf(t) >= width / 3 && grid.xOf(t) < width / 3 + 14 && grid.yOf(t) >= height / 3;
            FreeTileSet set(grid, [&](size_t t) { return in[t]; });
            const std::vector<bool> block = in;
            size_t answered = 0;
            for (size_t origin = 0; origin < in.size(); ++origin) {
                if (block[origin]) continue;
                const std::optional<size_t> expected = nearestBySearchingAll(in, width, xWrap, origin);
                ASSERT_EQ(set.nearest(origin), expected) << "from tile " << origin;
                if (!expected) break;
                set.remove(*expected);
                in[*expected] = false;
                ++answered;
            }
            EXPECT_EQ(answered, size_t(std::count(block.begin(), block.end(), true)));  // the block is used up
            EXPECT_TRUE(set.empty());
        }
    }
}

TEST(FreeTileSet, TheOriginItselfIsNeverTheAnswer) {
    const TileGrid grid(16, 16, false);
    FreeTileSet set(grid, [](size_t t) { return t == 20; });
    EXPECT_EQ(set.nearest(20), std::nullopt);
    EXPECT_EQ(set.nearest(0), std::optional<size_t>(20));
    set.remove(20);
    EXPECT_TRUE(set.empty());
    EXPECT_EQ(set.nearest(0), std::nullopt);
}

}  // namespace
