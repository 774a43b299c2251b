#pragma once
// Runs the built tilewerk program in a folder and captures what it said.
#include <gtest/gtest.h>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct CliResult {
    int exitCode;
    std::string out;
    std::string err;
};

// The most output, stdout and stderr together, that one run may give: far above what any
// command prints for the largest files of the tests (some 20 MB), and small enough that a
// broken build printing without end stops in a moment instead of filling the disk.
constexpr size_t cliOutputCap = size_t(64) << 20;

// What a shell command wrote to stdout and stderr, read through pipes as it writes: at most
// about `cap` bytes of the two together. A command that writes more is killed, with every
// process it started, and `capped` says so; its exit code is then -1.
struct CapturedCommand {
    int exitCode = -1;
    std::string out;
    std::string err;
    bool capped = false;
};
CapturedCommand captureCommand(const std::string& command, size_t cap);

// args are passed to the shell as written; quote paths with spaces. A run whose output
// passes cliOutputCap fails the test that made it, naming the command, and gives exit code -1.
// A run in which a sanitizer reported a fault fails the test too, whatever its exit code.
CliResult runTilewerk(const std::string& folder, const std::string& args);
std::string quoted(const std::string& text);

// A test that runs the program in a scratch folder of its own, removed again at the end.
class CliFolderTest : public ::testing::Test {
protected:
    std::filesystem::path folder = std::filesystem::temp_directory_path() / scratchName();
    void SetUp() override {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    CliResult run(const std::string& args) { return runTilewerk(folder.string(), args); }
    void write(const std::string& name, const std::vector<uint8_t>& bytes);
    std::vector<uint8_t> read(const std::string& name) const;

private:
    static std::string scratchName();
};
