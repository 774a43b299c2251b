// The benchmarks' own main: Google Benchmark's console output, then a short table of the
// targets, each a ratio of figures measured side by side in this run, and whether it holds.
// With --benchmark_repetitions a figure is the median of the repetitions.
#include <benchmark/benchmark.h>
#include <cstdio>
#include "memory_regime.h"
#include <map>
#include <string>
#include <vector>

namespace {

// What the table keeps of one benchmark. An entry starts with zero seconds, and find() hides it if
// any of its runs failed.
struct Figure {
    double seconds = 0;  // real time of one iteration
    std::map<std::string, double> counters;
    // Set by any run that reported an error and never cleared, so one bad repetition rules out the
    // whole benchmark, even if a median follows.
    bool failed = false;
    // True once the figure comes from the median; from then on single runs can't overwrite it.
    bool median = false;
};

// The console output as usual, and each benchmark's figure kept: its median when there are
// repetitions, otherwise its one run.
class TableReporter : public benchmark::ConsoleReporter {
public:
    // Keyed by the run name without an aggregate's suffix, so the repetitions and their median
    // share one entry. The names in the targets must match these keys to the letter.
    std::map<std::string, Figure> figures;

    // Called as results come in, possibly several times for one benchmark. Without a median the
    // latest run's figure stands.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            Figure& figure = figures[run.run_name.str()];
            const bool isMedian = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred) figure.failed = true;
            // The mean, the deviation and the other aggregates come under the same run name;
            // stored, they would replace the figure with another kind of number.
            if (run.run_type == Run::RT_Aggregate && !isMedian) continue;
            if (figure.median && !isMedian) continue;
            figure.median = isMedian;
            // The adjusted time is per iteration in the benchmark's own unit. Dividing by that
            // unit's multiplier gives seconds: 250 ms / 1000 = 0.25. Without this, a ratio of a
            // millisecond and a microsecond benchmark would be off by a thousand.
            figure.seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            for (const auto& [name, counter] : run.counters) figure.counters[name] = counter.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Null both for a benchmark that did not run and for one that failed, so callers treat the two
    // alike.
    const Figure* find(const std::string& name) const {
        const auto it = figures.find(name);
        return it == figures.end() || it->second.failed ? nullptr : &it->second;
    }
};

// One row of the table. The limit's text and the test in holds are separate, so a changed limit
// must be changed in both.
struct Target {
    const char* what;
    const char* limit;  // as the table prints it
    // The figure, or a negative number when a benchmark it needs did not run.
    double (*figure)(const TableReporter&);
    bool (*holds)(double);
};

// Time of the first over time of the second: 30 ms against 20 ms gives 1.5. The result is -1 if
// either is missing or the divisor is zero, which the table takes as not measured.
double timeRatio(const TableReporter& r, const char* slower, const char* faster) {
    const Figure* a = r.find(slower);
    const Figure* b = r.find(faster);
    return a && b && b->seconds > 0 ? a->seconds / b->seconds : -1;
}

// A counter the benchmark set itself, or -1 when the benchmark or that key is missing.
double counter(const TableReporter& r, const char* name, const char* key) {
    const Figure* f = r.find(name);
    if (!f) return -1;
    const auto it = f->counters.find(key);
    return it == f->counters.end() ? -1 : it->second;
}

// The limits include their bound, and the digits in a name may hide a decimal point: atMost25 is
// 2.5, atMost115 is 1.15.
bool atMost3(double x) { return x <= 3.0; }
bool atMost2(double x) { return x <= 2.0; }
bool atMost25(double x) { return x <= 2.5; }
bool atMost1(double x) { return x <= 1.0; }
bool atMost115(double x) { return x <= 1.15; }
bool atMost12(double x) { return x <= 1.2; }
bool atMost13(double x) { return x <= 1.3; }
bool atLeast3(double x) { return x >= 3.0; }
bool atLeast2(double x) { return x >= 2.0; }

// Serves as a marker: printTable compares its address and prints no verdict for such a row.
bool forInformation(double) { return true; }

const Target targets[] = {
    {"tilewerk render --zoom 4 / tilewerk info, 256x256 world", "<= 2", [](const TableReporter& r) {
         // UseRealTime() adds "/real_time" to a benchmark's name, so the key needs it too.
         return timeRatio(r, "BM_CommandRenderWorld/real_time", "BM_CommandInfoWorld/real_time"); }, atMost2},
    {"  the same in-process, without the program's start", "-", [](const TableReporter& r) {
         return timeRatio(r, "BM_RenderWorld", "BM_ReadWorld"); }, forInformation},
    {"its PNG / the RGB PNG of libpng's defaults (bytes)", "<= 1", [](const TableReporter& r) {
         return counter(r, "BM_RenderWorld", "sizeVsRgbDefault"); }, atMost1},
    {"tilewerk info, compressed 10 MB save / same save plain", "<= 1.3", [](const TableReporter& r) {
         return timeRatio(r, "BM_CommandInfoCompressedSavedGame/real_time", "BM_CommandInfoSavedGame/real_time"); }, atMost13},
    {"  the same in-process: read of the compressed / plain", "<= 1.3", [](const TableReporter& r) {
         return timeRatio(r, "BM_ReadCompressedSavedGame", "BM_ReadSavedGame/1"); }, atMost13},
    {"its resident peak above the program / decoded size", "<= 1.15", [](const TableReporter& r) {
         return counter(r, "BM_ReadCompressedSavedGame", "peakResidentPerDecoded"); }, atMost115},
    {"implode: StormLib / ours, raw literals, warm", ">= 3", [](const TableReporter& r) {
         // StormLib's time is on top, so the figure is our speed-up and the limit is a floor: 30
         // ms against 10 ms gives 3.
         return timeRatio(r, "BM_ExplodeStormLib/codedLiterals:0/freshMemory:0", "BM_ExplodeOurs/codedLiterals:0/freshMemory:0"); }, atLeast3},
    {"implode: StormLib / ours, coded literals, warm", ">= 3", [](const TableReporter& r) {
         return timeRatio(r, "BM_ExplodeStormLib/codedLiterals:1/freshMemory:0", "BM_ExplodeOurs/codedLiterals:1/freshMemory:0"); }, atLeast3},
    {"implode: StormLib / ours, raw literals, fresh", ">= 2", [](const TableReporter& r) {
         return timeRatio(r, "BM_ExplodeStormLib/codedLiterals:0/freshMemory:1", "BM_ExplodeOurs/codedLiterals:0/freshMemory:1"); }, atLeast2},
    {"implode: StormLib / ours, coded literals, fresh", ">= 2", [](const TableReporter& r) {
         return timeRatio(r, "BM_ExplodeStormLib/codedLiterals:1/freshMemory:1", "BM_ExplodeOurs/codedLiterals:1/freshMemory:1"); }, atLeast2},
    {"read of a 10 MB save / plain read into fresh memory", "<= 1.2", [](const TableReporter& r) {
         return timeRatio(r, "BM_ReadSavedGame/1", "BM_FloorReadFileIntoMemory/1"); }, atMost12},
    {"default .biq (with rivers) / terrain only, 362x362", "<= 2", [](const TableReporter& r) {
         return timeRatio(r, "BM_BuildLastMap/height:362/playable:1", "BM_BuildLastMap/height:362/playable:0"); }, atMost2},
    {"default .biq (with rivers) / terrain only, 362x180", "<= 2", [](const TableReporter& r) {
         return timeRatio(r, "BM_BuildLastMap/height:180/playable:1", "BM_BuildLastMap/height:180/playable:0"); }, atMost2},
    {"  the same without rivers (--rivers none), 362x362", "-", [](const TableReporter& r) {
         return timeRatio(r, "BM_BuildLastMap/height:362/playable:2", "BM_BuildLastMap/height:362/playable:0"); }, forInformation},
    {"  the same without rivers (--rivers none), 362x180", "-", [](const TableReporter& r) {
         return timeRatio(r, "BM_BuildLastMap/height:180/playable:2", "BM_BuildLastMap/height:180/playable:0"); }, forInformation},
    {"worst painted layer / one that fits, 362x362, repaired", "<= 3", [](const TableReporter& r) {
         return timeRatio(r, "BM_BuildWithPaintedLayer/worst:1", "BM_BuildWithPaintedLayer/worst:0"); }, atMost3},
    {"render --show-features / without, 362x362 at x8", "<= 2", [](const TableReporter& r) {
         return timeRatio(r, "BM_RenderFeatures/features:1", "BM_RenderFeatures/features:0"); }, atMost2},
    {"window view with features / without, 362x362 at x4", "<= 2", [](const TableReporter& r) {
         return timeRatio(r, "BM_PaintVisibleFeatures/features:1", "BM_PaintVisibleFeatures/features:0"); }, atMost2},
    {"playable .biq, 362x362 / 362x180 (2.01 x the tiles)", "<= 2.5", [](const TableReporter& r) {
         // Linear work would give about 2.01 and quadratic work about 4, so 2.5 leaves room for
         // noise but not for quadratic growth.
         return timeRatio(r, "BM_BuildLastMap/height:362/playable:1", "BM_BuildLastMap/height:180/playable:1"); }, atMost25},
    {"window paint at x4: 362x362 scrolled / 60x60 that fits", "<= 2", [](const TableReporter& r) {
         // The larger map has about 36 times the area, so a paint whose cost grew with the whole
         // map would go far past 2.
         return timeRatio(r, "BM_PaintStandardView/side:362", "BM_PaintStandardView/side:60"); }, atMost2},
    {"  packing the whole 362x362 map / its part in sight", "-", [](const TableReporter& r) {
         return timeRatio(r, "BM_PackWholeMap", "BM_PaintStandardView/side:362"); }, forInformation},
};

void printTable(const TableReporter& reporter) {
    std::printf("\n%-54s %8s %8s  %s\n", "target", "figure", "limit", "holds");
    for (const Target& target : targets) {
        const double figure = target.figure(reporter);
        // Tested before the limit, because -1 would pass every "at most" test.
        if (figure < 0) {
            std::printf("%-54s %8s %8s  %s\n", target.what, "-", target.limit, "not measured");
        } else {
            // The test sees the unrounded figure: 1.004 prints as 1.00 and still fails "<= 1".
            const char* verdict = target.holds == forInformation ? "(for information)" : target.holds(figure) ? "yes" : "NO";
            std::printf("%-54s %8.2f %8s  %s\n", target.what, figure, target.limit, verdict);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Fresh memory unless a benchmark asks for warm, from the start: files the benchmarks
    // make for themselves then leave no large free blocks in the heap.
    bench::useFreshMemory();
    // One reporter serves both passes below, so the table can draw on figures from either.
    TableReporter reporter;
    if (benchmark::GetBenchmarkFilter() == ".") {
        // Benchmarks on warm memory leave large free blocks in the heap, from which later
        // allocations would be served instead of fresh pages; so they run after the others.
        benchmark::RunSpecifiedBenchmarks(&reporter, "-freshMemory:0");
        // A leading "-" in the filter above excludes what matches, so the two passes together run
        // each benchmark once.
        benchmark::RunSpecifiedBenchmarks(&reporter, "freshMemory:0");
    } else {
        // Runs the user's own filter as given; targets that need benchmarks it leaves out show as
        // not measured.
        benchmark::RunSpecifiedBenchmarks(&reporter);
    }
    benchmark::Shutdown();
    printTable(reporter);
    // A missed target shows only in the table; the exit status stays 0.
    return 0;
}
