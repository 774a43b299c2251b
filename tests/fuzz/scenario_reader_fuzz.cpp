// libFuzzer harness of the scenario reader's work on untrusted bytes: decompression, the
// choice of layout by the header, and both walks, with the grid of tile codes that the
// export reads, the scan for the world facts that "tilewerk info" reports and the features
// that export --features reads. Replay a case with
// `fuzz_scenario_reader FILE...` or `replay_scenario_reader FILE...`; every crash found is
// kept as a named file in tests/fuzz/corpus/, which CTest replays.
#include <cstddef>
#include <cstdint>
#include "gamefiles/edition_dispatch.h"
#include "gamefiles/game_limits.h"
#include "gamefiles/game_file_unpacking.h"
#include "gamefiles/scenario_world.h"
#include "gamefiles/terrain_export.h"
#include "map/terrain_palette.h"

namespace {

// A surface whose size and pixel count disagree would let a later read run off its end; one
// beyond the game's limit would cost what no game file may ask for.
void checkSurface(const Surface& s) {
    if (s.pixels.size() != size_t(s.width) * size_t(s.height)) __builtin_trap();
    if (!isGameMapSize(s.width, s.height)) __builtin_trap();
}

// The features export reads: one entry a tile, the starts on the map, in order, each once.
void checkFeatures(const LastEditionScenario& f) {
    const size_t tiles = size_t(f.width / 2) * size_t(f.height);
    if (f.codes.size() != tiles || f.resources.size() != tiles || f.rivers.size() != tiles || f.overlays.size() != tiles || f.bonuses.size() != tiles)
        __builtin_trap();
    for (size_t k = 0; k < f.startTiles.size(); ++k)
        if (f.startTiles[k] >= tiles || (k > 0 && f.startTiles[k] <= f.startTiles[k - 1])) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Surface terrain, display;
    resizeSurface(terrain, 1, 1);
    resizeSurface(display, 1, 1);
    int32_t mapSizeIndex = -1;
    TileCodeGrid codes;
    const DecodedGameFile decoded = decodeScenarioByEdition(data, size, {terrain, display, builtInPalette(), &codes}, mapSizeIndex);
    checkSurface(terrain);
    checkSurface(display);
    // The grid is renewed only with the surfaces, so it is never larger than the image.
    if (codes.tileCount() > 0 && (codes.width() != terrain.width || codes.height() != terrain.height)) __builtin_trap();
    exportTerrain(codes, builtInPalette(), builtInLastTerrainColours());
    const UnpackedGameFile file(data, size);
    readScenarioWorld(file.data(), file.size());
    // The last-edition reading comes from the same unpacking; exactly one of a map and a
    // reason.
    if (!decoded.lastEdition || decoded.lastEdition->scenario.has_value() !=
                                    (decoded.lastEdition->error == ScenarioReadError::none))
        __builtin_trap();
    if (decoded.lastEdition->scenario) checkFeatures(*decoded.lastEdition->scenario);
    if (scenarioReadText(*decoded.lastEdition).empty()) __builtin_trap();
    if (decoded.facts.edition != Edition::unknown && decoded.facts.edition != Edition::first &&
        decoded.facts.edition != Edition::second && decoded.facts.edition != Edition::last)
        __builtin_trap();
    // The reader's final copy, on these surfaces.
    const SurfaceSize copy = decoded.copy;
    for (int64_t y = 0; y < copy.height && y < terrain.height && y < display.height; ++y)
        for (int64_t x = 0; x < copy.width && x < terrain.width && x < display.width; ++x)
            setSurfacePixel(display, x, y, getSurfacePixel(terrain, x, y));
    return 0;
}
