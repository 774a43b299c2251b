#pragma once
// A whole game file as the readers take it, as functions of its bytes: decompressed when it
// is compressed, then read by the reader of its edition's layout. A first-edition scenario
// or save that is not compressed goes to decodeScenario or decodeSavedGame as it is.
#include <cstddef>
#include <cstdint>
#include "gamefiles/game_file_facts.h"
#include "gamefiles/map_rebuild.h"
#include "gamefiles/saved_game_decoder.h"
#include "gamefiles/scenario_world.h"

struct DecodedGameFile {
    SurfaceSize copy;  // the size of the final copy onto the display
    GameFileFacts facts;
    // The world settings the file holds (readScenarioWorld, readSavedGameWorld), read from
    // the same decoded bytes.
    ScenarioWorld world;
};

DecodedGameFile decodeScenarioFile(const uint8_t* data, size_t size, MapTarget target, int32_t& mapSizeIndex);
DecodedGameFile decodeSavedGameFile(const uint8_t* data, size_t size, SavedGameTarget target);
