// The last-edition writer: the whole write of the largest allowed map (362 x 362, 65,522
// tiles) against the floor of one plain, flushed write of the same bytes, and the continent and
// terrain-art passes alone at 1x and 4x the tile count (180 x 180 and 360 x 360), which
// should take about 4 times as long if they are linear.
#include <benchmark/benchmark.h>
#include "painted_maps.h"
#include <fcntl.h>
#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <random>
#include "map/surface.h"
#include "map/terrain_palette.h"
#include "biq/continents.h"
#include "biq/graphics_choosers.h"
#include "biq/last_scenario_build.h"
#include "biq/last_scenario_writer.h"
#include "biq/last_terrain_codes.h"
#include "biq/map_repairs.h"

namespace {

const std::string scratch = (std::filesystem::temp_directory_path() / "tilewerk-bench.biq").string();

// Painted in patches of 12 x 12 pixels of the fourteen terrain colours, as maps are painted in
// areas; the writer has coasts to make and conflicts to settle on it.
Surface paintedMap(int32_t width, int32_t height) {
    std::mt19937 random(12);
    const int32_t across = (width + 11) / 12;
    std::vector<int> patches(size_t(across) * size_t((height + 11) / 12));
    for (int& p : patches) p = int(random() % 14);
    Surface s{width, height, std::vector<ColourRef>(size_t(width) * size_t(height))};
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            s.pixels[size_t(y) * size_t(width) + size_t(x)] = builtInPalette()[size_t(patches[size_t(y / 12 * across + x / 12)])];
    return s;
}

Surface continentsMap(int32_t width, int32_t height) { return bench::continentsMap(width, height, 34, 0.027); }

// The terrain a write starts its passes from: sampled and repaired.
LastMap repairedMap(int32_t width, int32_t height) {
    LastMap map = sampleLastMap(paintedMap(width, height)).map;
    repairLastMap(map, true);
    return map;
}

std::vector<uint8_t> basesOf(const LastMap& map) {
    std::vector<uint8_t> bases;
    for (uint8_t code : map.codes) bases.push_back(code & 0x0F);
    return bases;
}

// Arg 0: the patchwork map (a worst case: thousands of repairs, every junction varied);
// arg 1: the continents map.
Surface benchMap(int64_t kind) { return kind == 0 ? paintedMap(362, 362) : continentsMap(362, 362); }

void BM_WriteLargestLastScenario(benchmark::State& state) {
    const Surface map = benchMap(state.range(0));
    size_t bytes = 0;
    for (auto _ : state) {
        const LastScenarioReport report = writeLastScenario(scratch, map, {});
        if (!report.written) state.SkipWithError("write failed");
        bytes = size_t(8725 + 49 * 65522 + 12 * report.continents);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_WriteLargestLastScenario)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The floor: the same bytes, already made, in one write to a truncated file, flushed to
// the disk as every replacement is.
void BM_FloorOneWriteOfTheLargestLastScenario(benchmark::State& state) {
    const std::vector<uint8_t> bytes = buildLastScenario(benchMap(state.range(0)), {}).bytes;
    for (auto _ : state) {
        const int fd = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size())) state.SkipWithError("write failed");
        ::fsync(fd);
        ::close(fd);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_FloorOneWriteOfTheLargestLastScenario)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ContinentPass(benchmark::State& state) {
    const int32_t side = int32_t(state.range(0));
    const std::vector<uint8_t> bases = basesOf(repairedMap(side, side));
    for (auto _ : state) {
        Continents c = findContinents(bases, side, side, true);
        benchmark::DoNotOptimize(c);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(bases.size()));
}
BENCHMARK(BM_ContinentPass)->Arg(180)->Arg(360)->Unit(benchmark::kMicrosecond);

void BM_TerrainArtPass(benchmark::State& state) {
    const int32_t side = int32_t(state.range(0));
    const std::vector<uint8_t> bases = basesOf(repairedMap(side, side));
    for (auto _ : state) {
        SeededGraphicsChooser chooser(1);
        std::vector<TileGraphics> g = computeTerrainGraphics(bases, side, side, true, chooser);
        benchmark::DoNotOptimize(g);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(bases.size()));
}
BENCHMARK(BM_TerrainArtPass)->Arg(180)->Arg(360)->Unit(benchmark::kMicrosecond);

}  // namespace
