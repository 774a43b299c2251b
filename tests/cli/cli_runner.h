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
// program is the built one unless a test runs it from elsewhere (placeProgram), or by
// another name (a bare name found through PATH, a link); it is passed to the shell as written.
std::string quoted(const std::string& text);
CliResult runTilewerk(const std::string& folder, const std::string& args,
                      const std::string& program = quoted(TILEWERK_CLI_PATH));

// The built program put into folder (a hard link where one file system holds both, else a
// copy), to be run from there: it then looks beside itself there for its palette image,
// where the build's own copy lies beside the built program.
std::filesystem::path placeProgram(const std::filesystem::path& folder);
// Whether this machine has a palette image installed where every build of the program
// looks last (TILEWERK_INSTALLED_DATA_FOLDER): a test of a program that finds none skips then.
bool installedPaletteExists();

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
    // The shipped palette image into the folder, where the command line looks first.
    void copyPalette() const;

private:
    static std::string scratchName();
};
