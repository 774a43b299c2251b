// Matching by looks (--nearest) of the largest last-edition map, 362 x 362: as painted (every
// pixel exact), with every pixel one step off its colour (every pixel matched by the
// nearest colour), and with every other column of no colour at all (half the pixels filled
// from their neighbours); and a picture of random colours at 2048 x 2048, where few pixels
// share a colour and the look-up cache stops growing.
#include <benchmark/benchmark.h>
#include <random>
#include "map/nearest_colours.h"
#include "painted_maps.h"

namespace {

Surface pictureFor(int kind) {
    if (kind == 3) {
        std::mt19937 random(7);
        Surface noise{2048, 2048, std::vector<ColourRef>(size_t(2048) * 2048)};
        for (ColourRef& c : noise.pixels) c = random() & 0xFFFFFF;
        return noise;
    }
    Surface map = bench::continentsMap(362, 362, 78, 0.035);
    for (size_t i = 0; i < map.pixels.size(); ++i) {
        if (kind == 1) map.pixels[i] ^= 1;
        if (kind == 2 && i % 2 == 1) map.pixels[i] = makeColour(255, 0, 255);
    }
    return map;
}

void BM_MatchNearestColours(benchmark::State& state) {
    const Surface picture = pictureFor(int(state.range(0)));
    const std::vector<MatchedColour> colours = matchedTerrainColours(true);
    int64_t unmatched = 0;
    for (auto _ : state) {
        Surface matched = picture;
        unmatched = matchNearestColours(matched, colours).unmatched;
        benchmark::DoNotOptimize(matched.pixels.data());
    }
    state.counters["unmatched"] = double(unmatched);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(picture.pixels.size()));
}
BENCHMARK(BM_MatchNearestColours)->ArgName("kind")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
