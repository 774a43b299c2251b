// The Standard view's painting of a scrolled map: what it does natively (the part in sight,
// and its pixels packed as the system takes them) for the largest map at x4, scrolled to its
// middle, against a map that fits the view at the same zoom, and against packing the whole
// largest map, as painting did before the view scrolled. The system's own stretch of the
// packed pixels is then proportional to the view, not the map, and is not measured here (it
// needs the window).
#include <benchmark/benchmark.h>
#include "app/map_scroll.h"

namespace {

// The window's first size less the bars: 325 x 275 and 17-pixel bars.
constexpr int32_t viewWidth = 325, viewHeight = 275, bar = 17, zoom = 4;

Surface mapOfSide(int32_t side) {
    Surface s{side, side, std::vector<ColourRef>(size_t(side) * size_t(side))};
    for (size_t i = 0; i < s.pixels.size(); ++i) s.pixels[i] = ColourRef(i * 2654435761u) & 0xFFFFFFu;
    return s;
}

void BM_PaintStandardView(benchmark::State& state) {
    const int32_t side = int32_t(state.range(0));
    const Surface map = mapOfSide(side);
    const ScrollLayout layout = scrollLayoutFor(side, side, zoom, viewWidth, viewHeight, bar, bar);
    std::vector<uint32_t> bits;
    for (auto _ : state) {
        const MapPart part =
            visibleMapPart(side, side, zoom, layout.maxX / 2, layout.maxY / 2, layout.pageWidth, layout.pageHeight);
        packMapPart(map, part, bits);
        benchmark::DoNotOptimize(bits.data());
    }
    state.counters["pixelsPacked"] = double(bits.size());
}
BENCHMARK(BM_PaintStandardView)->ArgName("side")->Arg(60)->Arg(362);

void BM_PackWholeMap(benchmark::State& state) {
    const Surface map = mapOfSide(362);
    MapPart whole;
    whole.width = whole.height = 362;
    std::vector<uint32_t> bits;
    for (auto _ : state) {
        packMapPart(map, whole, bits);
        benchmark::DoNotOptimize(bits.data());
    }
}
BENCHMARK(BM_PackWholeMap);

}  // namespace
