#pragma once
// Painted maps of the shapes map makers paint, in the palette's built-in colours: land in
// patches of mixed terrain (as painted by hand, so the writer has repairs to make), on ocean.
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "map/last_terrain_slots.h"
#include "map/surface.h"
#include "map/terrain_slots.h"

namespace painted {

constexpr int desert = 0, plains = 1, grassland = 2, tundra = 3, floodPlain = 4, hills = 5, mountains = 6,
              forestPlains = 7, forestGrass = 8, forestTundra = 9, jungle = 10, sea = 11, coast = 12, ocean = 13,
              marsh = -1, volcano = -2;

inline ColourRef colourOf(int slot) {
    if (slot == marsh) return lastTerrainSlots[0].builtIn;
    if (slot == volcano) return lastTerrainSlots[1].builtIn;
    return terrainSlots[size_t(slot)].builtIn;
}

// The terrain of a land patch, mostly the farmland people paint, with some of everything.
inline int landPatch(int32_t px, int32_t py, uint32_t salt) {
    static const int mix[] = {grassland, grassland, grassland, plains, plains, plains, forestGrass, forestPlains,
                              hills,     hills,     desert,    tundra, mountains, jungle, marsh, floodPlain};
    uint32_t h = uint32_t(px / 6) * 73856093u ^ uint32_t(py / 6) * 19349663u ^ salt * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return mix[h % (sizeof mix / sizeof mix[0])];
}

// isLand(px, py) decides each pixel; land takes its patch's terrain, the rest ocean.
inline Surface paint(int32_t width, int32_t height, const std::function<bool(int32_t, int32_t)>& isLand, uint32_t salt = 1) {
    Surface s{width, height, std::vector<ColourRef>(size_t(width) * size_t(height))};
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            s.pixels[size_t(y) * size_t(width) + size_t(x)] = colourOf(isLand(x, y) ? landPatch(x, y, salt) : ocean);
    return s;
}

// One round island in each cell of a columns x rows grid, of the given radius in pixels.
inline Surface islandPerPlayer(int32_t width, int32_t height, int32_t columns, int32_t rows, double radius) {
    return paint(width, height, [=](int32_t x, int32_t y) {
        const double cw = double(width) / columns, ch = double(height) / rows;
        const double cx = (std::floor(x / cw) + 0.5) * cw, cy = (std::floor(y / ch) + 0.5) * ch;
        return std::hypot(x - cx, y - cy) < radius;
    });
}

// One continent: an ellipse over the middle with a wavy shore.
inline Surface oneContinent(int32_t width, int32_t height) {
    return paint(width, height, [=](int32_t x, int32_t y) {
        const double dx = (x - width / 2.0) / (width * 0.4), dy = (y - height / 2.0) / (height * 0.4);
        const double wave = 0.08 * std::sin(x * 0.3) + 0.08 * std::cos(y * 0.25);
        return dx * dx + dy * dy < 1.0 + wave;
    });
}

// A thin archipelago: diagonal strips of land three pixels wide, broken into islands.
inline Surface thinArchipelago(int32_t width, int32_t height) {
    return paint(width, height, [=](int32_t x, int32_t y) {
        if (y < 4 || y >= height - 4) return false;
        const bool strip = (x + y) % 9 < 3;
        const bool gap = ((x - y + 4 * height) / 14) % 4 == 0;
        return strip && !gap;
    });
}

// A single round island in the middle.
inline Surface oneIsland(int32_t width, int32_t height, double radius) {
    return paint(width, height, [=](int32_t x, int32_t y) { return std::hypot(x - width / 2.0, y - height / 2.0) < radius; });
}

}  // namespace painted
