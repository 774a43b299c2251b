// A playable last-edition map against a map of terrain alone: the whole write (sample,
// repair, continents, terrain art, and for the playable map resources, start locations and
// huts, then the file) of the largest maps, 362 x 362 (65,522 tiles) and 362 x 180 (32,580),
// side by side in one run. The playable write should cost at most twice the terrain-only
// one, and the placement should grow with the map: the 362 x 362 map about twice the
// 362 x 180 one.
#include <benchmark/benchmark.h>
#include "painted_maps.h"
#include <cmath>
#include <filesystem>
#include <random>
#include "map/surface.h"
#include "map/terrain_palette.h"
#include "biq/later_scenario_writer.h"

namespace {

const std::string scratch = (std::filesystem::temp_directory_path() / "tilewerk-playable-bench.biq").string();

Surface continentsMap(int32_t width, int32_t height) { return bench::continentsMap(width, height, 56, 0.047); }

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
