// The mirror on a terrain bitmap: the landmasses of the painted part keep their shapes in
// their images, which a paint program's flip of the pixels does not manage, and the tiles
// without a partner keep what they had. Continents are counted here on their own: a flood
// fill over the 8 neighbours docs/formats.md gives a tile ("Tile order"; land joins land
// through all 8, "Continents"), from the left pixel of each pair.
#include "map/mirrored_surface.h"
#include <gtest/gtest.h>
#include <array>
#include <string>
#include <vector>

namespace {

constexpr ColourRef ocean = 0x524100, grassland = 0x298E84, desert = 0x41DFE7, tundra = 0xE7E7D6;

Surface filled(int32_t width, int32_t height, ColourRef colour) {
    return Surface{width, height, std::vector<ColourRef>(size_t(width) * size_t(height), colour)};
}

// Tile (x, y), x + y even, is the pixel pair starting at 2 (x div 2) of row y.
size_t leftPixel(const Surface& s, int32_t x, int32_t y) { return size_t(y) * size_t(s.width) + size_t(x / 2 * 2); }
void paintTile(Surface& s, int32_t x, int32_t y, ColourRef colour) {
    s.pixels[leftPixel(s, x, y)] = colour;
    s.pixels[leftPixel(s, x, y) + 1] = colour;
}
ColourRef tileColour(const Surface& s, int32_t x, int32_t y) { return s.pixels[leftPixel(s, x, y)]; }

// The land bodies (every colour but ocean), on a map that does not wrap.
int landContinents(const Surface& s) {
    const int32_t w = s.width, h = s.height;
    std::vector<bool> seen(size_t(w) * size_t(h), false);
    auto isLand = [&](int32_t x, int32_t y) {
        return x >= 0 && x < w && y >= 0 && y < h && (x + y) % 2 == 0 && tileColour(s, x, y) != ocean;
    };
    const int32_t steps[8][2] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}, {0, -2}, {2, 0}, {0, 2}, {-2, 0}};
    int bodies = 0;
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = y % 2; x < w; x += 2) {
            if (!isLand(x, y) || seen[size_t(y) * size_t(w) + size_t(x)]) continue;
            ++bodies;
            std::vector<std::pair<int32_t, int32_t>> todo{{x, y}};
            seen[size_t(y) * size_t(w) + size_t(x)] = true;
            while (!todo.empty()) {
                const auto [tx, ty] = todo.back();
                todo.pop_back();
                for (const auto& d : steps) {
                    const int32_t nx = tx + d[0], ny = ty + d[1];
                    if (!isLand(nx, ny) || seen[size_t(ny) * size_t(w) + size_t(nx)]) continue;
                    seen[size_t(ny) * size_t(w) + size_t(nx)] = true;
                    todo.push_back({nx, ny});
                }
            }
        }
    }
    return bodies;
}

// The fixture: two land tiles of 20 x 20 that share an edge, (4, 4) and its
// south-west neighbour (3, 5), whose pixel pairs (4-5 of row 4, 2-3 of row 5) touch at a
// pixel corner: diagonally, as the painter sees them. Both lie in the left and the top half.
Surface twoTouchingTiles() {
    Surface s = filled(20, 20, ocean);
    paintTile(s, 4, 4, grassland);
    paintTile(s, 3, 5, grassland);
    return s;
}

TEST(MirroredSurface, TheFixtureIsOneLandmassThatAPaintProgramsFlipTearsApart) {
    const Surface fixture = twoTouchingTiles();
    EXPECT_EQ(landContinents(fixture), 1);
    // The left half flipped onto the right as pixels: (px, y) to (19 - px, y).
    Surface flipped = fixture;
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t px = 0; px < 10; ++px)
            flipped.pixels[size_t(y) * 20 + size_t(19 - px)] = fixture.pixels[size_t(y) * 20 + size_t(px)];
    EXPECT_EQ(landContinents(flipped), 3);
}

TEST(MirroredSurface, EveryAxisKeepsTheLandmassWholeInEachImage) {
    const struct {
        MirrorAxis axis;
        int continents;
        std::vector<std::array<int32_t, 2>> land;  // every land tile of the result
    } cases[] = {
        {MirrorAxis::leftRight, 2, {{4, 4}, {3, 5}, {14, 4}, {15, 5}}},
        {MirrorAxis::topBottom, 2, {{4, 4}, {3, 5}, {4, 14}, {3, 13}}},
        {MirrorAxis::halfTurn, 2, {{4, 4}, {3, 5}, {15, 15}, {16, 14}}},
        {MirrorAxis::quarters, 4, {{4, 4}, {3, 5}, {14, 4}, {15, 5}, {4, 14}, {3, 13}, {14, 14}, {15, 13}}},
    };
    for (const bool wraps : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(mirrorAxisName(c.axis)) + (wraps ? " wrapping" : ""));
            const Surface out = mirroredSurface(twoTouchingTiles(), planMirror(TileGrid(20, 20, wraps), c.axis));
            EXPECT_EQ(landContinents(out), c.continents);
            size_t landTiles = 0;
            for (int32_t y = 0; y < 20; ++y)
                for (int32_t x = y % 2; x < 20; x += 2) landTiles += tileColour(out, x, y) != ocean;
            EXPECT_EQ(landTiles, c.land.size());
            for (const auto& [x, y] : c.land) EXPECT_EQ(tileColour(out, x, y), grassland) << x << ", " << y;
        }
    }
}

// A tile without a partner keeps both its pixels; every other tile outside the part takes
// its source's two pixels, in their order.
TEST(MirroredSurface, TilesWithoutAPartnerKeepTheirTerrain) {
    const struct {
        MirrorAxis axis;
        std::vector<std::array<int32_t, 2>> unpaired;
    } cases[] = {
        {MirrorAxis::leftRight, {{19, 1}, {19, 9}, {19, 19}}},
        {MirrorAxis::topBottom, {{1, 19}, {11, 19}, {19, 19}}},
        {MirrorAxis::quarters, {{19, 1}, {19, 11}, {1, 19}, {11, 19}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(mirrorAxisName(c.axis));
        // Source tiles desert with a tundra right pixel; everything else outside it grassland.
        Surface in = filled(20, 20, grassland);
        const MirrorPlan plan = planMirror(TileGrid(20, 20, false), c.axis);
        for (size_t tile = 0; tile < plan.grid.tileCount(); ++tile) {
            if (!inMirrorSource(plan.grid, c.axis, tile)) continue;
            const size_t at = leftPixel(in, plan.grid.xOf(tile), plan.grid.yOf(tile));
            in.pixels[at] = desert;
            in.pixels[at + 1] = tundra;
        }
        const Surface out = mirroredSurface(in, plan);
        for (const auto& [x, y] : c.unpaired) {
            EXPECT_EQ(out.pixels[leftPixel(out, x, y)], grassland) << x << ", " << y;
            EXPECT_EQ(out.pixels[leftPixel(out, x, y) + 1], grassland) << x << ", " << y;
        }
        // Every other tile now shows the source's pair: 200 tiles less the unpaired ones.
        size_t mirrored = 0;
        for (size_t p = 0; p < out.pixels.size(); p += 2)
            mirrored += out.pixels[p] == desert && out.pixels[p + 1] == tundra;
        EXPECT_EQ(mirrored, 200 - plan.unpairedTiles);
    }
}

}  // namespace
