#pragma once
#include <string>

// Rebuilds the terrain image of a scenario file in the surfaces and sets mapSizeIndex.
void readScenario(const std::string& path);
