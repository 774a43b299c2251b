// "tilewerk render --zoom 4" of the 256 x 256 second-edition world against reading the same
// file, and the measurement behind the PNG writer's filter and compression level. The world
// is one of the real game files beside the project; without them these report an error.
#include <benchmark/benchmark.h>
#include <png.h>
#include <zlib.h>
#include <csetjmp>
#include <filesystem>
#include <string>
#include "cli/png_tuning.h"
#include "cli/png_writer.h"
#include "gamefiles/scenario_reader.h"
#include "map/surface.h"
#include "map/terrain_palette.h"
#include "memory_regime.h"

namespace {

const std::string worldPath = std::string(TILEWERK_SAMPLES_DIR) + "/second-edition-world.bix";
const std::string palettePath = std::string(TILEWERK_DATA_DIR) + "/Tilewerk Palette.bmp";

bool haveWorld(benchmark::State& state) {
    if (std::filesystem::exists(worldPath)) return true;
    state.SkipWithError(("no " + worldPath).c_str());
    return false;
}

void appendTo(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// The writer as it was: every picture as 8-bit RGB with libpng's default filtering and
// compression. Its size is what a render must not exceed.
size_t rgbDefaultPngSize(const Surface& surface, int zoom) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<png_byte> row(size_t(surface.width) * size_t(zoom) * 3);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return 0;
    }
    png_set_write_fn(png, &out, appendTo, nullptr);
    png_set_IHDR(png, info, png_uint_32(surface.width * zoom), png_uint_32(surface.height * zoom), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int32_t y = 0; y < surface.height; ++y) {
        size_t at = 0;
        for (int32_t x = 0; x < surface.width; ++x) {
            const ColourRef c = getSurfacePixel(surface, x, y);
            for (int i = 0; i < zoom; ++i) {
                row[at++] = redOf(c);
                row[at++] = greenOf(c);
                row[at++] = blueOf(c);
            }
        }
        for (int i = 0; i < zoom; ++i) png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out.size();
}

void loadWorld() {
    createSurfaces();
    readScenario(worldPath);
}

// What "tilewerk info" of the world does before it prints.
void BM_ReadWorld(benchmark::State& state) {
    if (!haveWorld(state)) return;
    bench::useFreshMemory();
    for (auto _ : state) {
        loadWorld();
        if (displaySurface.width != 256) state.SkipWithError("the world did not load");
    }
}
BENCHMARK(BM_ReadWorld)->Unit(benchmark::kMillisecond);

// What "tilewerk render --zoom 4" of the world does up to its PNG in memory: load the
// palette and the file, encode. The flushed write of the file is left out: it costs what
// the disk takes, and this row is set against the read, which writes nothing.
void BM_RenderWorld(benchmark::State& state) {
    if (!haveWorld(state)) return;
    bench::useFreshMemory();
    size_t pngBytes = 0;
    for (auto _ : state) {
        loadTerrainPaletteFrom(palettePath);
        loadWorld();
        const std::optional<std::vector<uint8_t>> png = encodePng(displaySurface, 4);
        if (!png) state.SkipWithError("render failed");
        pngBytes = png ? png->size() : 0;
    }
    const size_t before = rgbDefaultPngSize(displaySurface, 4);
    state.counters["pngBytes"] = double(pngBytes);
    state.counters["rgbDefaultBytes"] = double(before);
    state.counters["sizeVsRgbDefault"] = before ? double(pngBytes) / double(before) : 0;
}
BENCHMARK(BM_RenderWorld)->Unit(benchmark::kMillisecond);

// The encoding alone under each filter and level, on the world at x4: the time and the
// bytes of each. Arguments: filter flags, zlib level, zlib strategy.
void BM_EncodeWorldPng(benchmark::State& state) {
    if (!haveWorld(state)) return;
    loadWorld();
    const PngSettings settings{int(state.range(0)), int(state.range(1)), int(state.range(2))};
    size_t bytes = 0;
    for (auto _ : state) {
        const std::optional<std::vector<uint8_t>> png = encodePngWith(displaySurface, 4, settings);
        bytes = png ? png->size() : 0;
    }
    state.counters["pngBytes"] = double(bytes);
}
BENCHMARK(BM_EncodeWorldPng)
    ->ArgsProduct({{PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_PAETH, PNG_ALL_FILTERS},
                   {1, 6, 9},
                   {Z_DEFAULT_STRATEGY, Z_RLE}})
    ->ArgNames({"filters", "level", "strategy"})
    ->MinTime(0.1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
