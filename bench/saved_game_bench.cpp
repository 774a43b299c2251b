// Reading a large saved game against the floor of reading the same file into memory, at 1x,
// 2x and 4x the size of a full 256 x 256 game, with the heap's and the resident peak for
// each; and reading the same game compressed, as the game writes it. Every load runs on
// fresh memory, as in a one-shot command.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>
#include <sys/resource.h>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include "gamefiles/game_records.h"
#include "gamefiles/implode_decoder.h"
#include "gamefiles/saved_game_reader.h"
#include "map/surface.h"
#include "platform/headless_record.h"
#include "platform/platform.h"
#include "bench_files.h"
#include "memory_regime.h"
#if defined(TILEWERK_HAVE_STORMLIB)
#include "../tests/storm/storm_codec.h"
#endif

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

void report(benchmark::State& state, const std::string& path, size_t peak, size_t residentPeak = 0) {
    const double size = double(std::filesystem::file_size(path));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(size));
    state.counters["fileMB"] = size / 1e6;
    state.counters["peakHeapMB"] = double(peak) / 1e6;
    state.counters["peakPerFile"] = double(peak) / size;
    state.counters["peakResidentMB"] = double(residentPeak) / 1e6;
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

// Times one load per iteration, each from the same fresh program state on fresh memory,
// and reports the heap it needed at its peak and how far the resident memory rose above
// what the program held before it.
template <class Load>
void measureLoads(benchmark::State& state, const std::string& path, Load load, size_t* residentPeakOut = nullptr) {
    bench::useFreshMemory();
    size_t peak = 0;
    size_t residentPeak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        freeProgramState();
        heapPeak = heapNow.load();
        const size_t before = heapNow;
        const size_t residentBefore = bench::residentBytes();
        bench::restartResidentPeak();
        state.ResumeTiming();
        load();
        state.PauseTiming();
        peak = std::max(peak, heapPeak - before);
        const size_t residentTop = bench::residentPeakBytes();
        residentPeak = std::max(residentPeak, residentTop > residentBefore ? residentTop - residentBefore : 0);
        state.ResumeTiming();
    }
    report(state, path, peak, residentPeak);
    if (residentPeakOut) *residentPeakOut = residentPeak;
}

// The floor: the file read whole into memory the system has just given, with no other work.
void BM_FloorReadFileIntoMemory(benchmark::State& state) {
    const std::string& path = gameFile(int(state.range(0)));
    const size_t size = size_t(std::filesystem::file_size(path));
    measureLoads(state, path, [&] {
        const int fd = ::open(path.c_str(), O_RDONLY);
        std::unique_ptr<uint8_t[]> bytes(new uint8_t[size]);
        size_t done = 0;
        for (ssize_t got = 1; done < size && got > 0; done += size_t(got)) got = ::read(fd, bytes.get() + done, size - done);
        ::close(fd);
        if (done != size) state.SkipWithError("cannot read");
        benchmark::DoNotOptimize(bytes.get());
    });
}
BENCHMARK(BM_FloorReadFileIntoMemory)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

// The readers' own read of the file, against that floor.
void BM_PlatformReadFile(benchmark::State& state) {
    const std::string& path = gameFile(int(state.range(0)));
    measureLoads(state, path, [&] {
        std::optional<std::vector<uint8_t>> bytes = platform::readFile(path);
        if (!bytes) state.SkipWithError("cannot read");
        benchmark::DoNotOptimize(bytes);
    });
}
BENCHMARK(BM_PlatformReadFile)->Arg(1)->Unit(benchmark::kMillisecond);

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

#if defined(TILEWERK_HAVE_STORMLIB)
// The one-game file compressed as the game compresses saves (raw literals, 4096-byte
// dictionary), written once.
const std::string& compressedGameFile() {
    static std::string path;
    if (path.empty()) {
        const std::optional<std::vector<uint8_t>> plain = platform::readFile(gameFile(1));
        const std::optional<std::vector<uint8_t>> packed =
            plain ? storm::implodeBytes(*plain, storm::binaryLiterals, 4096) : std::nullopt;
        if (!packed) return path;
        path = (std::filesystem::temp_directory_path() / "tilewerk-bench-1x-compressed.sav").string();
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(packed->data()), std::streamsize(packed->size()));
    }
    return path;
}

// What "tilewerk info" does with a compressed save before it prints: read, decode, walk.
// decodedMB is the size of the decoded game; peakResidentPerDecoded how far resident
// memory rose during the load, over that size.
void BM_ReadCompressedSavedGame(benchmark::State& state) {
    const std::string& path = compressedGameFile();
    if (path.empty()) return state.SkipWithError("StormLib cannot compress the game");
    const double decoded = double(std::filesystem::file_size(gameFile(1)));
    size_t residentPeak = 0;
    measureLoads(
        state, path,
        [&] {
            readSavedGame(path);
            if (unitList.size() != 20000) state.SkipWithError("wrong number of units");
        },
        &residentPeak);
    state.counters["decodedMB"] = decoded / 1e6;
    state.counters["peakResidentPerDecoded"] = double(residentPeak) / decoded;
    freeProgramState();
}
BENCHMARK(BM_ReadCompressedSavedGame)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

const std::string& bench::savedGameFile() {
    return gameFile(1);
}

const std::string& bench::compressedSavedGameFile() {
#if defined(TILEWERK_HAVE_STORMLIB)
    return compressedGameFile();
#else
    static const std::string none;
    return none;
#endif
}
