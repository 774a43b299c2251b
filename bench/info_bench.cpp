// The text and the JSON of "tilewerk info" for a saved game with many cities, whose names
// need escaping: the report alone, over records already loaded.
#include <benchmark/benchmark.h>
#include <ostream>
#include <streambuf>
#include "cli/info_report.h"
#include "gamefiles/game_records.h"
#include "memory_regime.h"

namespace {

// 20,000 units and 2,000 cities, each named with plain letters, a quote and two bytes that
// JSON must escape, as saves of the game's later eras hold.
void fillRecords() {
    unitList.assign(20000, UnitRecord{12, 34, 5, 6});
    cityList.clear();
    for (int i = 0; i < 2000; ++i)
        cityList.push_back(CityRecord{uint16_t(i % 256), uint16_t(i / 256), uint8_t(i % 32), "Tenochtitl\xE1n \"Nueva\" \x01", 12});
}

// Where the report goes: counted and dropped, so that only building it is measured.
class CountingSink : public std::streambuf {
public:
    size_t count = 0;

protected:
    std::streamsize xsputn(const char*, std::streamsize n) override {
        count += size_t(n);
        return n;
    }
    int_type overflow(int_type c) override {
        ++count;
        return c;
    }
};

template <void (*Print)(std::ostream&, const GameFileLoad&, const std::optional<ScenarioWorld>&)>
void BM_InfoReport(benchmark::State& state) {
    bench::useFreshMemory();  // as the one-shot command has it
    fillRecords();
    size_t bytes = 0;
    for (auto _ : state) {
        CountingSink sink;
        std::ostream out(&sink);
        Print(out, GameFileLoad{}, std::nullopt);
        bytes = sink.count;
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
    unitList = {};
    cityList = {};
}
BENCHMARK_TEMPLATE(BM_InfoReport, printInfoText)->Name("BM_InfoText")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_InfoReport, printInfoJson)->Name("BM_InfoJson")->Unit(benchmark::kMillisecond);

}  // namespace
