// Files made to cost, read as the command line and the window read them: the floods of map
// sections and of records that once took minutes to days. Each now costs about what its
// bytes do. Compressed as players' files are, with StormLib's coder; built only where
// StormLib is installed.
#if defined(TILEWERK_HAVE_STORMLIB)
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "../tests/storm/storm_codec.h"
#include "gamefiles/game_records.h"
#include "gamefiles/saved_game_reader.h"
#include "gamefiles/scenario_reader.h"
#include "map/surface.h"
#include "platform/headless_record.h"

namespace {

using Bytes = std::vector<uint8_t>;

void put32(Bytes& b, int64_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(uint64_t(v) >> (8 * i)));
}
void text(Bytes& b, const char* t) {
    b.insert(b.end(), t, t + 4);
}
Bytes wmap(int32_t width, int32_t height) {
    Bytes b(268, 0x5A);
    b[0] = 'W', b[1] = 'M', b[2] = 'A', b[3] = 'P';
    for (int i = 0; i < 4; ++i) b[108 + size_t(i)] = uint8_t(uint32_t(height) >> (8 * i));
    for (int i = 0; i < 4; ++i) b[128 + size_t(i)] = uint8_t(uint32_t(width) >> (8 * i));
    return b;
}
Bytes packed(const Bytes& b) {
    return *storm::implodeBytes(b, storm::binaryLiterals, 4096);
}
// The start of a last-edition save, which chooses the every-offset walk.
Bytes saveHead() {
    Bytes b(30, 0x5A);
    b[0] = 'C', b[1] = 'I', b[2] = 'V', b[3] = '3';
    text(b, "BIC ");
    put32(b, 524);
    b.resize(b.size() + 524, 0x5A);
    Bytes h(728, 0x5A);
    std::copy_n("BICQVER#", 8, h.begin());
    h[8] = 1, h[12] = 0xD0, h[13] = 0x02, h[24] = 12, h[28] = 8;
    b.insert(b.end(), h.begin(), h.end());
    return b;
}

// A 4096 x 4096 "WMAP" and a million empty "TILE" sections, compressed to about 58 KB.
const Bytes& emptyTileFlood() {
    static const Bytes file = [] {
        Bytes b = wmap(4096, 4096);
        for (int i = 0; i < 1000000; ++i) text(b, "TILE"), put32(b, 0);
        return packed(b);
    }();
    return file;
}
// A 1024 x 1024 map and a million "TILE" sections of one tile each, about 250 KB compressed.
const Bytes& oneTileFlood() {
    static const Bytes file = [] {
        Bytes b = wmap(1024, 1024);
        for (int i = 0; i < 1000000; ++i) {
            text(b, "TILE"), put32(b, 1);
            Bytes record(26, 0);
            record[15] = 0x22;
            b.insert(b.end(), record.begin(), record.end());
        }
        return packed(b);
    }();
    return file;
}
// Five million "CITY" sections of length 136 in a last-edition save, about 290 KB compressed.
const Bytes& cityFlood() {
    static const Bytes file = [] {
        Bytes b = saveHead();
        for (int i = 0; i < 5000000; ++i) text(b, "CITY"), put32(b, 136);
        return packed(b);
    }();
    return file;
}

void freeProgramState() {
    createSurfaces();
    leaderList = {};
    unitList = {};
    cityList = {};
    resetHeadlessRecord();
}

void BM_ReadScenarioFlood(benchmark::State& state, const Bytes& (*file)()) {
    const Bytes& bytes = file();
    for (auto _ : state) {
        state.PauseTiming();
        freeProgramState();
        state.ResumeTiming();
        readScenarioBytes(bytes);
    }
    state.counters["file_bytes"] = double(bytes.size());
}
BENCHMARK_CAPTURE(BM_ReadScenarioFlood, empty_tile_sections_4096, emptyTileFlood)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadScenarioFlood, one_tile_sections_1024, oneTileFlood)->Unit(benchmark::kMillisecond);

void BM_ReadCityFlood(benchmark::State& state) {
    const Bytes& bytes = cityFlood();
    for (auto _ : state) {
        state.PauseTiming();
        freeProgramState();
        state.ResumeTiming();
        readSavedGameBytes(bytes);
    }
    state.counters["file_bytes"] = double(bytes.size());
    state.counters["cities_kept"] = double(cityList.size());
    freeProgramState();
}
BENCHMARK(BM_ReadCityFlood)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
