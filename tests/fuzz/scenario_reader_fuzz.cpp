// libFuzzer harness of the scenario reader's work on untrusted bytes. Replay a case with
// `fuzz_scenario_reader FILE...`; keep any crash it finds as a named regression case among
// the unit tests in tests/unit/gamefiles/. Seeds: tools/make-game-fuzz-seeds.py; dictionary:
// tests/fuzz/game_tags.dict.
#include <cstddef>
#include <cstdint>
#include "gamefiles/scenario_decoder.h"
#include "map/terrain_palette.h"

namespace {

// A surface whose size and pixel count disagree would let a later read run off its end.
void checkSurface(const Surface& s) {
    if (s.pixels.size() != size_t(s.width) * size_t(s.height)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Surface terrain, display;
    resizeSurface(terrain, 1, 1);
    resizeSurface(display, 1, 1);
    int32_t mapSizeIndex = -1;
    const SurfaceSize copy = decodeScenario(data, size, {terrain, display, builtInPalette()}, mapSizeIndex);
    checkSurface(terrain);
    checkSurface(display);
    // The reader's final copy, on these surfaces.
    for (int64_t y = 0; y < copy.height && y < terrain.height && y < display.height; ++y)
        for (int64_t x = 0; x < copy.width && x < terrain.width && x < display.width; ++x)
            setSurfacePixel(display, x, y, getSurfacePixel(terrain, x, y));
    return 0;
}
