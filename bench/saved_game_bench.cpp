// Reading a large saved game against the floor of reading the same file into memory, at 1x,
// 2x and 4x the size of a full 256 x 256 game, with the heap's peak for each.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include "gamefiles/game_records.h"
#include "gamefiles/saved_game_reader.h"
#include "map/surface.h"
#include "platform/headless_record.h"
#include "platform/platform.h"

// A counting allocator: every operator new and delete of the program goes through it, so
// each benchmark can report the most heap that one read held at once.
namespace {
std::atomic<size_t> heapNow{0};
std::atomic<size_t> heapPeak{0};
constexpr size_t header = alignof(std::max_align_t);

void* countedAlloc(size_t n) {
    void* block = std::malloc(n + header);
    if (!block) throw std::bad_alloc();
    *static_cast<size_t*>(block) = n;
    const size_t now = heapNow += n;
    for (size_t peak = heapPeak; now > peak && !heapPeak.compare_exchange_weak(peak, now);) {
    }
    return static_cast<char*>(block) + header;
}
void countedFree(void* p) {
    if (!p) return;
    void* block = static_cast<char*>(p) - header;
    heapNow -= *static_cast<size_t*>(block);
    std::free(block);
}
}  // namespace

void* operator new(size_t n) { return countedAlloc(n); }
void* operator new[](size_t n) { return countedAlloc(n); }
void operator delete(void* p) noexcept { countedFree(p); }
void operator delete[](void* p) noexcept { countedFree(p); }
void operator delete(void* p, size_t) noexcept { countedFree(p); }
void operator delete[](void* p, size_t) noexcept { countedFree(p); }

namespace {

void putInt32(std::string& b, int64_t v) {
    for (int i = 0; i < 4; ++i) b += char(uint8_t(uint64_t(v) >> (8 * i)));
}
void section(std::string& b, const char* tag, const std::string& data) {
    b += tag;
    putInt32(b, int64_t(data.size()));
    b += data;
}
std::string withInt32At(size_t length, std::initializer_list<std::pair<size_t, int32_t>> fields) {
    std::string data(length, '\0');
    for (auto [at, v] : fields)
        for (int i = 0; i < 4; ++i) data[at + size_t(i)] = char(uint8_t(uint32_t(v) >> (8 * i)));
    return data;
}

// One full game as the reader expects it: 32 leaders, a world of width 256, 32,768 tiles,
// 20,000 units of 304 bytes, 2,000 cities, and filler: citizen sections and a stretch of
// bytes without any tag, which the walk crosses 2 bytes at a time. About 10 MB.
std::string oneGame() {
    std::string b;
    section(b, "GAME", std::string(4096, '\0'));
    for (int i = 0; i < 32; ++i) section(b, "LEAD", withInt32At(5532, {{0, i}, {4, i}}));
    section(b, "WRLD", withInt32At(164, {{24, 256}}));
    for (int i = 0; i < 32768; ++i) {
        std::string tile(28, '\0');
        tile[17] = char(i % 3 == 0 ? 0x22 : 0xBB);
        section(b, "TILE", tile);
    }
    for (int i = 0; i < 20000; ++i) section(b, "UNIT", withInt32At(304, {{4, i % 256}, {8, i / 256}, {20, i % 32}, {32, i % 40}}));
    for (int i = 0; i < 2000; ++i) {
        section(b, "CITY", withInt32At(136, {{4, i % 256}}));
        b += std::string(404, '\x01');
    }
    for (int i = 0; i < 600; ++i) section(b, "CTZN", std::string(1000, '\x02'));
    b += std::string(256 * 1024, '\x03');
    return b;
}

// The file of `copies` games one after the other, written once.
const std::string& gameFile(int copies) {
    static std::string paths[5];
    std::string& path = paths[copies];
    if (path.empty()) {
        path = (std::filesystem::temp_directory_path() / ("tilewerk-bench-" + std::to_string(copies) + "x.sav")).string();
        const std::string game = oneGame();
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < copies; ++i) out << game;
    }
    return path;
}

void report(benchmark::State& state, const std::string& path, size_t peak) {
    const double size = double(std::filesystem::file_size(path));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(size));
    state.counters["fileMB"] = size / 1e6;
    state.counters["peakHeapMB"] = double(peak) / 1e6;
    state.counters["peakPerFile"] = double(peak) / size;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["maxRssMB"] = double(usage.ru_maxrss) / 1e3;  // whole process so far
}

// Before each measured read: nothing of the previous one is kept, and the allocator hands
// the freed memory back to the system, so that every read starts as a first load in a
// running program does, paying for fresh pages, the floor exactly as the reader.
void freeProgramState() {
    leaderList = {};
    unitList = {};
    cityList = {};
    headlessRecord().playerItems = {};
    terrainSurface = Surface{};
    displaySurface = Surface{};
    malloc_trim(0);
}

// Times one load per iteration, each from the same fresh program state, and reports the
// heap it needed at its peak.
template <class Load>
void measureLoads(benchmark::State& state, const std::string& path, Load load) {
    size_t peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        freeProgramState();
        heapPeak = heapNow.load();
        const size_t before = heapNow;
        state.ResumeTiming();
        load();
        peak = std::max(peak, heapPeak - before);
    }
    report(state, path, peak);
}

void BM_FloorReadFileIntoMemory(benchmark::State& state) {
    const std::string& path = gameFile(int(state.range(0)));
    measureLoads(state, path, [&] {
        std::optional<std::vector<uint8_t>> bytes = platform::readFile(path);
        if (!bytes) state.SkipWithError("cannot read");
        benchmark::DoNotOptimize(bytes);
    });
}
BENCHMARK(BM_FloorReadFileIntoMemory)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_ReadSavedGame(benchmark::State& state) {
    const std::string& path = gameFile(int(state.range(0)));
    measureLoads(state, path, [&] {
        readSavedGame(path);
        if (unitList.size() != 20000 * size_t(state.range(0))) state.SkipWithError("wrong number of units");
    });
    freeProgramState();
}
BENCHMARK(BM_ReadSavedGame)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

// The reader's own share: the walk and the records over bytes already in memory.
void BM_DecodeSavedGameInMemory(benchmark::State& state) {
    const std::string& path = gameFile(int(state.range(0)));
    const std::vector<uint8_t> bytes = *platform::readFile(path);
    for (auto _ : state) {
        state.PauseTiming();
        freeProgramState();
        state.ResumeTiming();
        readSavedGameBytes(bytes);
    }
    report(state, path, 0);
    freeProgramState();
}
BENCHMARK(BM_DecodeSavedGameInMemory)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
