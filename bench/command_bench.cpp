// The commands as a user runs them: "tilewerk info" and "tilewerk render --zoom 4" of the
// 256 x 256 second-edition world, and "tilewerk info" of the 10 MB saved game plain and
// compressed, each a new process as from the shell, timed from start to exit; "info" of an
// empty file is the program's own start and end. (Their peak memory is not taken from
// here: a child's peak counts the pages it shared with this large process before exec.
// The in-process saved-game benchmark measures the load's resident peak instead.)
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "bench_files.h"

extern char** environ;

namespace {

const std::string worldPath = std::string(TILEWERK_SAMPLES_DIR) + "/second-edition-world.bix";
const std::string palettePath = std::string(TILEWERK_DATA_DIR) + "/Tilewerk Palette.bmp";
const std::string scratch = std::filesystem::temp_directory_path().string();

// Runs the program with the arguments, its output dropped; whether it ran and succeeded.
bool runCommand(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string program = TILEWERK_CLI;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void measureCommand(benchmark::State& state, const std::vector<std::string>& args) {
    for (auto _ : state)
        if (!runCommand(args)) return state.SkipWithError("the command failed");
}

bool haveWorld(benchmark::State& state) {
    if (std::filesystem::exists(worldPath)) return true;
    state.SkipWithError(("no " + worldPath).c_str());
    return false;
}

void BM_CommandInfoWorld(benchmark::State& state) {
    if (haveWorld(state)) measureCommand(state, {"info", worldPath});
}
BENCHMARK(BM_CommandInfoWorld)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_CommandRenderWorld(benchmark::State& state) {
    if (haveWorld(state))
        measureCommand(state, {"render", "--zoom", "4", "--palette", palettePath, "-o", scratch + "/tilewerk-bench-command.png", worldPath});
}
BENCHMARK(BM_CommandRenderWorld)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_CommandInfoEmptyFile(benchmark::State& state) {
    const std::string path = scratch + "/tilewerk-bench-empty.sav";
    std::ofstream{path};
    measureCommand(state, {"info", path});
}
BENCHMARK(BM_CommandInfoEmptyFile)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_CommandInfoSavedGame(benchmark::State& state) {
    measureCommand(state, {"info", bench::savedGameFile()});
    state.counters["fileMB"] = double(std::filesystem::file_size(bench::savedGameFile())) / 1e6;
}
BENCHMARK(BM_CommandInfoSavedGame)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_CommandInfoCompressedSavedGame(benchmark::State& state) {
    const std::string& path = bench::compressedSavedGameFile();
    if (path.empty()) return state.SkipWithError("StormLib cannot compress the game");
    measureCommand(state, {"info", path});
    state.counters["decodedMB"] = double(std::filesystem::file_size(bench::savedGameFile())) / 1e6;
}
BENCHMARK(BM_CommandInfoCompressedSavedGame)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
