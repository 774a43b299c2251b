// Decoding a large imploded stream: ours against StormLib's SCompExplode on the same
// bytes, a ~10 MB save-like buffer that StormLib compressed in the game's own setting
// (raw literals, 4096-byte dictionary) and with coded literals. Both report the bytes
// of output per second. StormLib writes into a buffer made once outside the timing;
// ours grows its own output every run. Built only where StormLib is installed.
#if defined(TILEWERK_HAVE_STORMLIB)
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "../tests/storm/storm_codec.h"
#include "gamefiles/implode_decoder.h"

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

void BM_ExplodeOurs(benchmark::State& state) {
    const Fixture& f = fixture();
    const std::vector<uint8_t>& stream = f.compressed[state.range(0)];
    if (explodeBytes(stream.data(), stream.size()).bytes != f.original) state.SkipWithError("ours decoded wrongly");
    for (auto _ : state) {
        ExplodeOutcome outcome = explodeBytes(stream.data(), stream.size());
        benchmark::DoNotOptimize(outcome.bytes.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.original.size()));
    state.counters["ratio"] = double(f.original.size()) / double(stream.size());
}
BENCHMARK(BM_ExplodeOurs)->Arg(0)->Arg(1)->ArgName("codedLiterals")->Unit(benchmark::kMillisecond);

void BM_ExplodeStormLib(benchmark::State& state) {
    const Fixture& f = fixture();
    std::vector<uint8_t> stream = f.compressed[state.range(0)];
    std::vector<uint8_t> output(f.original.size() + 1);
    for (auto _ : state) {
        int outputSize = int(output.size());
        if (!SCompExplode(output.data(), &outputSize, stream.data(), int(stream.size())))
            state.SkipWithError("SCompExplode failed");
        benchmark::DoNotOptimize(output.data());
    }
    output.resize(f.original.size());
    if (output != f.original) state.SkipWithError("StormLib decoded wrongly");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.original.size()));
}
BENCHMARK(BM_ExplodeStormLib)->Arg(0)->Arg(1)->ArgName("codedLiterals")->Unit(benchmark::kMillisecond);

}  // namespace
#endif
