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

// args are passed to the shell as written; quote paths with spaces.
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
