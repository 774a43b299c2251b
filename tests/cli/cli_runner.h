#pragma once
// Runs the built tilewerk program in a folder and captures what it said.
#include <string>

struct CliResult {
    int exitCode;
    std::string out;
    std::string err;
};

// args are passed to the shell as written; quote paths with spaces.
CliResult runTilewerk(const std::string& folder, const std::string& args);
std::string quoted(const std::string& text);
