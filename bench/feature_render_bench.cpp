// "tilewerk render --show-features" of the largest map, 362 x 362, at the zoom it draws at by
// default (x8, a tile 16 pixels wide), against the render of the same map without features
// at that zoom: the marks should cost at most as much again as the picture. The map is the
// painted continents of the writers' benchmarks made playable with rivers, read back through
// the readers; what is timed is the encoding up to the PNG in memory, the part the two
// renders do differently (the load is the same for both, the flushed write costs what the
// disk takes).
#include <benchmark/benchmark.h>
#include "biq/last_scenario_build.h"
#include "cli/feature_picture.h"
#include "cli/png_writer.h"
#include "gamefiles/scenario_reader.h"
#include "map/surface.h"
#include "painted_maps.h"
#include "preview/feature_marks.h"
#include "preview/featured_view.h"
#include "preview/zoomed_view.h"

namespace {

// The loaded map's scenario, or none when the build or the read failed.
std::optional<LastEditionScenario> loadPlayableMap() {
    LastEditionOptions options;
    options.features.rivers = FeatureSource::automatic;
    LastScenarioBuild build = buildLastScenario(bench::continentsMap(362, 362, 56, 0.047), options);
    if (build.bytes.empty()) return std::nullopt;
    createSurfaces();
    const GameFileLoad load = readScenarioBytes(std::move(build.bytes));
    if (!load.lastEdition || !load.lastEdition->scenario) return std::nullopt;
    return load.lastEdition->scenario;
}

// Arg: 1 with the features, 0 without.
void BM_RenderFeatures(benchmark::State& state) {
    const std::optional<LastEditionScenario> map = loadPlayableMap();
    if (!map) return state.SkipWithError("the map was not built or not read");
    const bool features = state.range(0) == 1;
    size_t bytes = 0;
    for (auto _ : state) {
        const std::optional<std::vector<uint8_t>> png = features
                                                            ? encodeWithFeatures(displaySurface, *map, fullMarksZoom, false)
                                                            : encodePng(displaySurface, fullMarksZoom);
        if (!png) state.SkipWithError("render failed");
        bytes = png ? png->size() : 0;
    }
    state.counters["pngBytes"] = double(bytes);
    state.counters["startTiles"] = double(map->startTiles.size());
}
BENCHMARK(BM_RenderFeatures)->ArgName("features")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The window's Standard view of the same map at x4 with "Show Features" ticked: the part in
// sight (a 640 x 480 view, scrolled into the middle of the map) built as pixels and the marks
// drawn over it, against building the same part without the marks. The hand-over to the
// screen is the same for both and is the system's. Arg: 1 with the features, 0 without.
void BM_PaintVisibleFeatures(benchmark::State& state) {
    const std::optional<LastEditionScenario> map = loadPlayableMap();
    if (!map) return state.SkipWithError("the map was not built or not read");
    const bool features = state.range(0) == 1;
    constexpr int32_t zoom = 4, width = 640, height = 480;
    const int32_t left = (displaySurface.width * zoom - width) / 2, top = (displaySurface.height * zoom - height) / 2;
    Image view;
    for (auto _ : state) {
        if (features) {
            drawFeaturedView(view, displaySurface, *map, zoom, left, top, width, height);
        } else {
            takeZoomedView(view, displaySurface, zoom, left, top, width, height);
        }
        benchmark::DoNotOptimize(view.pixels.data());
    }
}
BENCHMARK(BM_PaintVisibleFeatures)->ArgName("features")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
