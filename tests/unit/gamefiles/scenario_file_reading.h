#pragma once
// A whole scenario file's bytes, compressed or not, read as a last-edition scenario the way
// the command line and the window read one: unpacked once, then readLastEditionScenario.
#include <cstdint>
#include <vector>
#include "gamefiles/game_file_unpacking.h"
#include "gamefiles/last_edition_scenario.h"

inline LastEditionScenarioRead readScenarioFile(const std::vector<uint8_t>& bytes) {
    const UnpackedGameFile file(bytes.data(), bytes.size());
    return readLastEditionScenario(file.data(), file.size());
}
