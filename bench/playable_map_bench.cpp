// A playable last-edition map against a map of terrain alone: the whole write (sample,
// repair, continents, terrain art, and for the playable map resources, start locations and
// huts, then the file) of the largest maps, 362 x 362 (65,522 tiles) and 362 x 180 (32,580),
// side by side in one run. The playable write should cost at most twice the terrain-only
// one, and the placement should grow with the map: the 362 x 362 map about twice the
// 362 x 180 one.
#include <benchmark/benchmark.h>
#include <cmath>
#include <filesystem>
#include <random>
#include "map/surface.h"
#include "map/terrain_palette.h"
#include "biq/later_scenario_writer.h"

namespace {

const std::string scratch = (std::filesystem::temp_directory_path() / "tilewerk-playable-bench.biq").string();

// Continents of smooth outline (a sum of sine waves above a threshold) in patches of land
// terrain, sea beside them, ocean beyond, as people paint maps.
Surface continentsMap(int32_t width, int32_t height) {
    std::mt19937 random(56);
    const int32_t across = (width + 23) / 24;
    std::vector<int> patches(size_t(across) * size_t((height + 23) / 24));
    const int land[] = {0, 1, 2, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int& p : patches) p = land[random() % 13];
    Surface s{width, height, std::vector<ColourRef>(size_t(width) * size_t(height))};
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const double h = std::sin(x * 0.031) + std::sin(y * 0.047 + 1.3) + std::sin((x + y) * 0.019 + 0.4);
            const int slot = h > 0.6 ? patches[size_t(y / 24 * across + x / 24)] : h > 0.2 ? 11 : 13;
            s.pixels[size_t(y) * size_t(width) + size_t(x)] = builtInPalette()[size_t(slot)];
        }
    }
    return s;
}

// Arg 0: the map's height (362 or 180); arg 1: 1 for a playable map, 0 for terrain only.
void BM_WriteLaterMap(benchmark::State& state) {
    const Surface map = continentsMap(362, int32_t(state.range(0)));
    LaterScenarioOptions options;
    options.terrainOnly = state.range(1) == 0;
    int64_t starts = 0, resources = 0;
    for (auto _ : state) {
        const LaterScenarioReport report = writeLaterScenario(scratch, map, options);
        if (!report.written) state.SkipWithError("write failed");
        starts = report.features.startsPlaced;
        resources = report.features.resources;
    }
    state.counters["starts"] = double(starts);
    state.counters["resources"] = double(resources);
    state.SetItemsProcessed(int64_t(state.iterations()) * 181 * state.range(0));
}
BENCHMARK(BM_WriteLaterMap)
    ->ArgNames({"height", "playable"})
    ->Args({362, 0})
    ->Args({362, 1})
    ->Args({180, 0})
    ->Args({180, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
