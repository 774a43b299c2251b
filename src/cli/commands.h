#pragma once
// Each command of the tilewerk program registers itself on the application; when it runs
// it leaves the program's exit code in status.
#include <CLI/CLI.hpp>

void addConvertCommand(CLI::App& app, int& status);
void addCheckCommand(CLI::App& app, int& status);
void addPaletteCommand(CLI::App& app, int& status);
void addRenderCommand(CLI::App& app, int& status);
void addInfoCommand(CLI::App& app, int& status);
void addExportCommand(CLI::App& app, int& status);
void addMirrorCommand(CLI::App& app, int& status);
