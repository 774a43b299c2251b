// Writing a Giga scenario against the floor of writing the same 853,064 bytes with one
// plain write, flushed as the scenario is, and decoding a 256 x 256 24-bit bitmap.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <filesystem>
#include "image/bmp_decoder.h"
#include "image/bmp_encoder.h"
#include "map/surface.h"
#include "map/terrain_palette.h"
#include "platform/headless_record.h"
#include "map/map_size.h"
#include "scenario/scenario_writer.h"

namespace {

const std::string scratch = (std::filesystem::temp_directory_path() / "tilewerk-bench.bic").string();

// Colours come in runs of 7 pixels and cycle through 14 palette entries, so the pattern repeats
// every 98 pixels. 256 is no multiple of 98, so the rows do not line up: row 1 starts at pixel
// 256, and 256 / 7 = 36, 36 % 14 = 8 gives entry 8 where row 0 began with entry 0.
Image gigaMap() {
    Image image{256, 256, std::vector<uint32_t>(256 * 256)};
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = builtInPalette()[(i / 7) % 14];
    return image;
}

void BM_WriteGigaScenario(benchmark::State& state) {
    adoptSurfaceImage(terrainSurface, gigaMap());
    // writeScenario takes only a path: the size index and the map reach it through these globals,
    // so both are set before the loop.
    mapSizeIndex = 5;
    for (auto _ : state) {
        if (!writeScenario(scratch)) state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 853064);
}
BENCHMARK(BM_WriteGigaScenario)->Unit(benchmark::kMicrosecond);

// The floor: the same bytes, already made, in one write to a truncated file, flushed to
// the disk as every replacement is.
void BM_FloorOneWriteOfTheSameBytes(benchmark::State& state) {
    adoptSurfaceImage(terrainSurface, gigaMap());
    const std::vector<uint8_t> bytes = encodeScenario(5, terrainSurface);
    for (auto _ : state) {
        const int fd = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size())) state.SkipWithError("write failed");
        ::fsync(fd);
        ::close(fd);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_FloorOneWriteOfTheSameBytes)->Unit(benchmark::kMicrosecond);

void BM_DecodeBitmap256x24(benchmark::State& state) {
    const std::vector<uint8_t> file = encodeBmp24(gigaMap());
    for (auto _ : state) {
        std::optional<Image> image = decodeBmp(file.data(), file.size());
        benchmark::DoNotOptimize(image);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.size()));
}
BENCHMARK(BM_DecodeBitmap256x24)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Encoding with no file involved, to be set beside the whole write and the plain write above.
void BM_EncodeGigaScenario(benchmark::State& state) {
    adoptSurfaceImage(terrainSurface, gigaMap());
    for (auto _ : state) {
        std::vector<uint8_t> bytes = encodeScenario(5, terrainSurface);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_EncodeGigaScenario)->Unit(benchmark::kMicrosecond);

}  // namespace
