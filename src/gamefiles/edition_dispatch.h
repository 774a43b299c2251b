#pragma once
// Where every game file's reading starts, as functions of its bytes: the file is unpacked
// when it is compressed (game_file_unpacking.h), its header tells its edition and layout
// (game_edition.h), and the reader of that layout walks it:
//
//   scenario  version 2.x, or no header   decodeFirstEditionScenario   (tag scan)
//             every later version         decodeLaterVersionScenario   (every offset)
//   save      a carried last-edition one  decodeLastEditionSave        (every offset)
//             any other                   decodeFirstEditionSave       (tag scan)
//
// See docs/formats.md, "Editions and headers".
#include <cstddef>
#include <cstdint>
#include <optional>
#include "gamefiles/game_file_facts.h"
#include "gamefiles/game_file_unpacking.h"
#include "gamefiles/last_edition_scenario.h"
#include "gamefiles/map_rebuild.h"
#include "gamefiles/saved_game_target.h"
#include "gamefiles/scenario_world.h"

struct DecodedGameFile {
    SurfaceSize copy;  // the size of the final copy onto the display
    GameFileFacts facts;
    // The world settings the file holds (readScenarioWorld, readSavedGameWorld; a
    // last-edition scenario's from readLastEditionScenario), read from the same decoded
    // bytes.
    ScenarioWorld world;
    // A scenario's reading as a last-edition one, from the same decoded bytes, so that a
    // compressed file is unpacked once per load; none for a saved game.
    std::optional<LastEditionScenarioRead> lastEdition;
};

DecodedGameFile decodeScenarioByEdition(const uint8_t* data, size_t size, MapTarget target, int32_t& mapSizeIndex);
DecodedGameFile decodeSavedGameByEdition(const uint8_t* data, size_t size, SavedGameTarget target);
// The same from a file already unpacked, whose bytes are let go on return.
DecodedGameFile decodeScenarioByEdition(UnpackedGameFile file, MapTarget target, int32_t& mapSizeIndex);
DecodedGameFile decodeSavedGameByEdition(UnpackedGameFile file, SavedGameTarget target);
