#pragma once
// A map as people paint them, for the writers' benchmarks: ocean, with continents of smooth
// outline (a sum of three sine waves above a threshold) in 24-pixel patches of land terrain,
// and sea beside the land; the writer adds the coasts. The seed chooses the patches and
// yWave the frequency of the wave down the map, so two benchmarks can paint two maps.
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>
#include "map/surface.h"
#include "map/terrain_palette.h"

namespace bench {

inline Surface continentsMap(int32_t width, int32_t height, uint32_t seed, double yWave) {
    std::mt19937 random(seed);
    const int32_t across = (width + 23) / 24;
    std::vector<int> patches(size_t(across) * size_t((height + 23) / 24));
    const int land[] = {0, 1, 2, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int& p : patches) p = land[random() % 13];
    Surface s{width, height, std::vector<ColourRef>(size_t(width) * size_t(height))};
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const double h = std::sin(x * 0.031) + std::sin(y * yWave + 1.3) + std::sin((x + y) * 0.019 + 0.4);
            const int slot = h > 0.6 ? patches[size_t(y / 24 * across + x / 24)] : h > 0.2 ? 11 : 13;
            s.pixels[size_t(y) * size_t(width) + size_t(x)] = builtInPalette()[size_t(slot)];
        }
    }
    return s;
}

}  // namespace bench
