#pragma once
#include <string>

// Writes the scenario of the current map (mapSizeIndex, terrainSurface) to path. Nothing
// happens when mapSizeIndex is not a map size. The file is replaced only once every byte
// is written, so a failed write never leaves a broken scenario in place of the old one.
// Returns whether the file was written; the window ignores it, the command line reports it.
bool writeScenario(const std::string& path);
// The same, with the reason of a failure in whyNot.
bool writeScenario(const std::string& path, std::string& whyNot);
