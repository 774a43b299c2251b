#pragma once
// The command line's own rules around the commands: --version, the exit codes in --help,
// and usage errors as one line on stderr with exit code 2, pointing at --help under the
// name the program was started by ("tilewerk", or "tilewerk-cli" on Windows).
#include <CLI/CLI.hpp>

// 0: done; 1: the work failed (the reason is on stderr); 2: the command line was wrong.
constexpr int usageErrorStatus = 2;
extern const char* const exitCodesText;

// Parses the arguments and runs the command they name; the program's exit code: the
// command's status, 0 after --help or --version, usageErrorStatus for a usage error; and 1
// (after the reason on stderr) where the command succeeded but stdout could not take what
// it printed.
int runCommandLine(CLI::App& app, int argc, char** argv, const int& status);
