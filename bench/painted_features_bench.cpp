// A features layer moved into place: the build in memory (sample, repair, continents,
// terrain art, the painted features with --repair-features, encode) of the largest map,
// 362 x 362, with a layer whose items all fit against the worst layer, an item on every tile
// that its terrain refuses (Whales on land, a goody hut on water). Every item of the worst
// layer is taken off and moved, or left out once no tile that could take its kind is free;
// that should cost at most three times the layer that needs no moves.
#include <benchmark/benchmark.h>
#include "painted_maps.h"
#include "features/default_rules.h"
#include "features/feature_placement.h"
#include "biq/last_scenario_build.h"
#include "biq/last_terrain_codes.h"
#include "biq/map_repairs.h"

namespace {

constexpr int32_t whales = 16, fish = 18;

Surface continentsMap() { return bench::continentsMap(362, 362, 78, 0.035); }

// Arg 0: the layer whose items all fit (a hut on land, Fish on coast and sea, nothing on
// ocean, where nothing may lie); arg 1: the worst layer. Judged on the terrain as the writer
// repairs it, so that the items of the first layer do all fit.
MapFeatures layerFor(const Surface& terrain, bool worst) {
    LastMap map = sampleLastMap(terrain).map;
    repairLastMap(map, true);
    MapFeatures layer;
    layer.resources.assign(map.tileCount(), noResource);
    layer.overlays.assign(map.tileCount(), 0);
    layer.rivers.assign(map.tileCount(), 0);
    for (size_t tile = 0; tile < map.tileCount(); ++tile) {
        const uint8_t code = map.codes[tile];
        const bool land = isLandBase(baseTerrainOf(code));
        if (worst) {
            if (land) layer.resources[tile] = whales;
            else layer.overlays[tile] = overlayGoodyHut;
        } else if (land) {
            layer.overlays[tile] = overlayGoodyHut;
        } else if (resourceAllowedOn(fish, code)) {
            layer.resources[tile] = fish;
        }
    }
    return layer;
}

void BM_BuildWithPaintedLayer(benchmark::State& state) {
    const Surface terrain = continentsMap();
    const bool worst = state.range(0) == 1;
    LastEditionOptions options;
    options.painted = layerFor(terrain, worst);
    options.features = everyKindPainted();
    options.repairFeatures = true;
    size_t moved = 0, leftOut = 0;
    for (auto _ : state) {
        const LastScenarioBuild build = buildLastScenario(terrain, options);
        if (build.bytes.empty()) state.SkipWithError(build.report.refusal.c_str());
        moved = leftOut = 0;
        for (const MisplacedItem& item : build.report.paintedFeatures.misplaced) (item.movedTo ? moved : leftOut) += 1;
        benchmark::DoNotOptimize(build.bytes.data());
    }
    if (worst != (moved + leftOut > 0)) state.SkipWithError("the layer is not the one this benchmark is about");
    state.counters["moved"] = double(moved);
    state.counters["leftOut"] = double(leftOut);
    state.SetItemsProcessed(int64_t(state.iterations()) * 181 * 362);
}
BENCHMARK(BM_BuildWithPaintedLayer)->ArgName("worst")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
