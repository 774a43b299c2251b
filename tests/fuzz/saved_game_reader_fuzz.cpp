// libFuzzer harness of the saved-game reader's work on untrusted bytes. Replay a case with
// `fuzz_saved_game_reader FILE...`; keep any crash it finds as a named regression case among
// the unit tests in tests/unit/gamefiles/. Seeds: tools/make-game-fuzz-seeds.py; dictionary:
// tests/fuzz/game_tags.dict.
#include <cstddef>
#include <cstdint>
#include "gamefiles/saved_game_decoder.h"
#include "map/terrain_palette.h"

namespace {

void checkSurface(const Surface& s) {
    if (s.pixels.size() != size_t(s.width) * size_t(s.height)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Surface terrain, display;
    resizeSurface(terrain, 1, 1);
    resizeSurface(display, 1, 1);
    int32_t mapSizeIndex = -1;
    std::vector<LeaderEntry> leaders;
    std::vector<UnitRecord> units;
    std::vector<CityRecord> cities;
    std::vector<std::string> players;
    const SurfaceSize copy = decodeSavedGame(data, size, {{terrain, display, builtInPalette()}, mapSizeIndex, leaders, units, cities, players});
    checkSurface(terrain);
    checkSurface(display);
    if (copy.width != copy.height) __builtin_trap();
    if (mapSizeIndex < -1 || mapSizeIndex > 5) __builtin_trap();
    // Each record takes at least 8 bytes of the file, each listed player a leader.
    if (leaders.size() + units.size() + cities.size() > size / 8 || players.size() > leaders.size()) __builtin_trap();
    for (const CityRecord& c : cities)
        if (c.name.size() > 160) __builtin_trap();
    for (const std::string& p : players)
        if (p.empty() || p.size() > 2) __builtin_trap();
    return 0;
}
