/*
 * Takes a whole scenario or save from raw bytes to a filled target, unpacking it first if need be.
 * The header, the world settings and the map are each read in a pass of their own over the same
 * bytes, and the layout alone chooses the decoder.
 */
#include "gamefiles/game_file_decoding.h"
#include "gamefiles/game_file_unpacking.h"
#include "gamefiles/last_edition_save_decoder.h"
#include "gamefiles/later_scenario_decoder.h"
#include "gamefiles/saved_game_world.h"
#include "gamefiles/scenario_decoder.h"

DecodedGameFile decodeScenarioFile(const uint8_t* data, size_t size, MapTarget target, int32_t& mapSizeIndex) {
    // Must come first: edition and layout are told from the header, which in a compressed file
    // shows only after unpacking.
    const UnpackedGameFile file(data, size);
    const GameFileFacts facts{scenarioEdition(file.data(), file.size()), file.compressed(), {}, file.unpacking()};
    const ScenarioWorld world = readScenarioWorld(file.data(), file.size());
    if (scenarioLayout(file.data(), file.size()) == ScenarioLayout::later)
        return {decodeLaterScenario(file.data(), file.size(), target, mapSizeIndex), facts, world};
    return {decodeScenario(file.data(), file.size(), target, mapSizeIndex), facts, world};
}

DecodedGameFile decodeSavedGameFile(const uint8_t* data, size_t size, SavedGameTarget target) {
    const UnpackedGameFile file(data, size);
    // The empty braces leave all three cap flags false.
    const GameFileFacts facts{savedGameEdition(file.data(), file.size()), file.compressed(), {}, file.unpacking()};
    const ScenarioWorld world = readSavedGameWorld(file.data(), file.size());
    if (savedGameLayout(file.data(), file.size()) == SavedGameLayout::lastEdition)
        return {decodeLastEditionSave(file.data(), file.size(), target), facts, world};
    return {decodeSavedGame(file.data(), file.size(), target), facts, world};
}
