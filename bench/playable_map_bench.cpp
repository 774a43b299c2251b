// A playable last-edition map against a map of terrain alone: the whole build (sample,
// repair, continents, terrain art, and for the playable map rivers, start locations,
// resources and huts, then the file's bytes) of the largest maps, 362 x 362 (65,522 tiles) and 362 x 180
// (32,580), side by side in one run. The playable build should cost at most twice the
// terrain-only one, and the placement should grow with the map: the 362 x 362 map about
// twice the 362 x 180 one. Built in memory: the file's flushed write costs what the disk
// takes, the same for both, and would blur the ratio with the disk's moods.
#include <benchmark/benchmark.h>
#include "painted_maps.h"
#include <cmath>
#include <random>
#include "map/surface.h"
#include "map/terrain_palette.h"
#include "biq/last_scenario_build.h"

namespace {

Surface continentsMap(int32_t width, int32_t height) { return bench::continentsMap(width, height, 56, 0.047); }

// Arg 0: the map's height (362 or 180); arg 1: 1 for a playable map as convert writes it by
// default, 0 for terrain only, 2 for a playable map without rivers (--rivers none), which shows
// what the rivers cost.
void BM_BuildLastMap(benchmark::State& state) {
    const Surface map = continentsMap(362, int32_t(state.range(0)));
    LastEditionOptions options;
    options.terrainOnly = state.range(1) == 0;
    if (state.range(1) == 2) options.features.rivers = FeatureSource::none;
    int64_t starts = 0, resources = 0, riverTiles = 0;
    for (auto _ : state) {
        const LastScenarioBuild build = buildLastScenario(map, options);
        if (build.bytes.empty()) state.SkipWithError("build refused");
        starts = build.report.features.startsPlaced;
        resources = build.report.features.resources;
        riverTiles = build.report.features.riverTiles;
    }
    state.counters["riverTiles"] = double(riverTiles);
    state.counters["starts"] = double(starts);
    state.counters["resources"] = double(resources);
    state.SetItemsProcessed(int64_t(state.iterations()) * 181 * state.range(0));
}
BENCHMARK(BM_BuildLastMap)
    ->ArgNames({"height", "playable"})
    ->Args({362, 0})
    ->Args({362, 1})
    ->Args({362, 2})
    ->Args({180, 0})
    ->Args({180, 1})
    ->Args({180, 2})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
