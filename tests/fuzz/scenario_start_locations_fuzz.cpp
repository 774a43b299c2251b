// libFuzzer harness of the last-edition scenario reader's start locations and the report
// that "tilewerk check FILE.biq" makes of them, on untrusted bytes, compressed or not. Replay
// a case with `fuzz_scenario_start_locations FILE...` or `replay_scenario_start_locations
// FILE...`; every crash found is kept as a named file in tests/fuzz/corpus/, which CTest
// replays.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include "features/start_survey.h"
#include "gamefiles/game_file_unpacking.h"
#include "gamefiles/last_edition_scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const UnpackedGameFile file(data, size);
    const LastEditionScenarioRead read = readLastEditionScenario(file.data(), file.size());
    if (!read.scenario) return 0;
    const LastEditionScenario* map = &*read.scenario;
    // One terrain byte and one resource per tile of the map, never more starts than kept.
    const size_t tiles = size_t(map->width / 2) * size_t(map->height);
    if (map->codes.size() != tiles || map->resources.size() != tiles) __builtin_trap();
    if (map->starts.size() > maxScenarioStarts || map->starts.size() > map->startsInFile) __builtin_trap();
    const TileGrid grid(map->width, map->height, (map->flags & 1) != 0);
    std::vector<size_t> starts;
    for (const ScenarioStartLocation& s : map->starts)
        if (const auto tile = startTileOf(*map, s)) {
            if (*tile >= tiles) __builtin_trap();
            starts.push_back(*tile);
        }
    // The tiles the features export takes are those same tiles, each once.
    for (const size_t tile : map->startTiles)
        if (std::find(starts.begin(), starts.end(), tile) == starts.end()) __builtin_trap();
    const StartGround ground(grid, map->codes, map->rivers, map->bonuses);
    const auto survey = surveyStarts(ground, map->resources, starts);
    if (survey.size() != starts.size()) __builtin_trap();
    for (const StartSurvey& s : survey)
        if (s.terms.landTiles > 21 || s.terms.resources > 21 || s.bonuses.size() > 21) __builtin_trap();
    return 0;
}
