// Decoding a large imploded stream: ours against StormLib's SCompExplode on the same
// bytes, a ~10 MB save-like buffer that StormLib compressed in the game's own setting
// (raw literals, 4096-byte dictionary) and with coded literals. Both report the bytes
// of output per second, on warm memory (StormLib's buffer made once outside the timing,
// ours grown in heap blocks that earlier runs touched) and on fresh memory (each run's
// output in pages new to the process, as a one-shot command has them). Built only where
// StormLib is installed.
#if defined(TILEWERK_HAVE_STORMLIB)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>

#include "../tests/storm/storm_codec.h"
#include "gamefiles/implode_decoder.h"
#include "memory_regime.h"

namespace {

// Records like a save's: four-letter tags with lengths, small integers, now and then a
// large one, city names, and runs of zeros.
std::vector<uint8_t> saveLikeBuffer(size_t size) {
    static const char* const tags[] = {"TILE", "TILE", "TILE", "UNIT", "CITY", "LEAD", "CTZN", "WRLD"};
    static const char* const names[] = {"Tenochtitlan", "Texcoco", "Tlacopan", "Cholula", "Tula", "Tikal"};
    std::mt19937 random(2024);
    std::vector<uint8_t> bytes;
    bytes.reserve(size + 1024);
    const auto put32 = [&bytes](uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(v >> (8 * i)));
    };
    while (bytes.size() < size) {
        const unsigned kind = random() % 8;
        bytes.insert(bytes.end(), tags[kind], tags[kind] + 4);
        const unsigned fields = kind < 3 ? 9 : 4 + random() % 30;
        put32(fields * 4);
        for (unsigned field = 0; field < fields; ++field)
            put32(random() % 8 == 0 ? uint32_t(random()) : random() % (field % 3 == 0 ? 16 : 256));
        if (kind == 4) {
            const std::string name = names[random() % 6];
            bytes.insert(bytes.end(), name.begin(), name.end());
            bytes.insert(bytes.end(), 32 - name.size(), uint8_t(0));
        }
        if (random() % 4 == 0) bytes.insert(bytes.end(), random() % 200, uint8_t(0));
    }
    bytes.resize(size);
    return bytes;
}

struct Fixture {
    std::vector<uint8_t> original;
    std::vector<uint8_t> compressed[2];  // raw literals, coded literals
};

const Fixture& fixture() {
    static const Fixture made = [] {
        Fixture f;
        f.original = saveLikeBuffer(10u << 20);
        f.compressed[0] = storm::implodeBytes(f.original, storm::binaryLiterals, 4096).value_or(std::vector<uint8_t>{});
        f.compressed[1] = storm::implodeBytes(f.original, storm::codedLiterals, 4096).value_or(std::vector<uint8_t>{});
        return f;
    }();
    return made;
}

enum Memory { warm = 0, fresh = 1 };

void useMemory(benchmark::State& state) {
    if (state.range(1) == fresh) {
        bench::useFreshMemory();
    } else {
        bench::useWarmMemory();
    }
}

void BM_ExplodeOurs(benchmark::State& state) {
    const Fixture& f = fixture();
    const std::vector<uint8_t>& stream = f.compressed[state.range(0)];
    useMemory(state);
    if (explodeBytes(stream.data(), stream.size()).bytes != f.original) state.SkipWithError("ours decoded wrongly");
    for (auto _ : state) {
        ExplodeOutcome outcome = explodeBytes(stream.data(), stream.size());
        benchmark::DoNotOptimize(outcome.bytes.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.original.size()));
    state.counters["ratio"] = double(f.original.size()) / double(stream.size());
}
BENCHMARK(BM_ExplodeOurs)->ArgsProduct({{0, 1}, {warm, fresh}})->ArgNames({"codedLiterals", "freshMemory"})->Unit(benchmark::kMillisecond);

void BM_ExplodeStormLib(benchmark::State& state) {
    const Fixture& f = fixture();
    std::vector<uint8_t> stream = f.compressed[state.range(0)];
    useMemory(state);
    const size_t room = f.original.size() + 1;
    if (storm::sCompExplode(stream, room) != f.original) state.SkipWithError("StormLib decoded wrongly");
    std::unique_ptr<uint8_t[]> kept(new uint8_t[room]);
    std::fill_n(kept.get(), room, uint8_t(0));  // touched once: warm
    for (auto _ : state) {
        // Fresh: a block of its own each run, left as the system gives it.
        std::unique_ptr<uint8_t[]> own(state.range(1) == fresh ? new uint8_t[room] : nullptr);
        uint8_t* output = own ? own.get() : kept.get();
        int outputSize = int(room);
        if (!SCompExplode(output, &outputSize, stream.data(), int(stream.size())))
            state.SkipWithError("SCompExplode failed");
        benchmark::DoNotOptimize(output);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.original.size()));
}
BENCHMARK(BM_ExplodeStormLib)->ArgsProduct({{0, 1}, {warm, fresh}})->ArgNames({"codedLiterals", "freshMemory"})->Unit(benchmark::kMillisecond);

}  // namespace
#endif
