// libFuzzer harness of the saved-game reader's work on untrusted bytes: decompression, the
// choice of walk by the carried scenario header, and both walks, with the grid of tile
// codes that the export reads. Replay a case with
// `fuzz_saved_game_reader FILE...` or `replay_saved_game_reader FILE...`; every crash found is
// kept as a named file in tests/fuzz/corpus/, which CTest replays.
#include <cstddef>
#include <cstdint>
#include "gamefiles/edition_dispatch.h"
#include "gamefiles/game_file_unpacking.h"
#include "gamefiles/game_limits.h"
#include "gamefiles/terrain_export.h"
#include "map/terrain_palette.h"

namespace {

// A surface whose size and pixel count disagree would let a later read run off its end; one
// beyond the game's limit would cost what no game file may ask for.
void checkSurface(const Surface& s) {
    if (s.pixels.size() != size_t(s.width) * size_t(s.height)) __builtin_trap();
    if (!isGameMapSize(s.width, s.height)) __builtin_trap();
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
    TileCodeGrid codes;
    const DecodedGameFile decoded = decodeSavedGameByEdition(
        data, size, {{terrain, display, builtInPalette(), &codes}, mapSizeIndex, leaders, units, cities, players});
    checkSurface(terrain);
    checkSurface(display);
    // The grid is renewed only with the surfaces, so it is never larger than the image.
    if (codes.tileCount() > 0 && (codes.width() != terrain.width || codes.height() != terrain.height)) __builtin_trap();
    exportTerrain(codes, builtInPalette(), builtInLastTerrainColours());
    // The bytes the walk went over: the decoded ones of a compressed file.
    const UnpackedGameFile walked(data, size);
    if (walked.compressed() != decoded.facts.compressed) __builtin_trap();
    // The first edition's walk takes the map to be square.
    if (savedGameWalk(walked.data(), walked.size()) == SavedGameWalk::firstEdition &&
        decoded.copy.width != decoded.copy.height)
        __builtin_trap();
    if (mapSizeIndex < -1 || mapSizeIndex > 5) __builtin_trap();
    // Each record takes at least 8 bytes of the file (its tag and length, which no other
    // record's can share), each listed player a leader.
    if (leaders.size() + units.size() + cities.size() > walked.size() / 8 || players.size() > leaders.size())
        __builtin_trap();
    // A flood of records stops at the caps (the slow-*-flood seeds lie just beyond them).
    if (leaders.size() > maxLeaders || units.size() > maxUnits || cities.size() > maxCities) __builtin_trap();
    for (const CityRecord& c : cities)
        if (c.name.size() > 160) __builtin_trap();
    for (const std::string& p : players)
        if (p.empty() || p.size() > 2) __builtin_trap();
    return 0;
}
