/*
 * Unpacks a game file, then picks the walk that fits its header, with one function for scenarios
 * and one for saves. Both gather the edition, the unpacking outcome and the world settings first,
 * then hand the same bytes to the chosen decoder. Neither stops on failure: data that did not
 * unpack goes on as its raw bytes, and the facts tell what happened.
 */
#include "gamefiles/edition_dispatch.h"
#include "gamefiles/first_edition_save_decoder.h"
#include "gamefiles/first_edition_scenario_decoder.h"
#include "gamefiles/game_file_unpacking.h"
#include "gamefiles/last_edition_save_decoder.h"
#include "gamefiles/later_version_scenario_decoder.h"
#include "gamefiles/saved_game_world.h"

DecodedGameFile decodeScenarioByEdition(const uint8_t* data, size_t size, MapTarget target, int32_t& mapSizeIndex) {
    // Owns any decoded bytes, so it must live until the decoder returns; from here on, use file,
    // not data and size.
    const UnpackedGameFile file(data, size);
    const GameFileFacts facts{scenarioEdition(file.data(), file.size()), file.compressed(), {}, file.unpacking(), file.explodeResult()};
    const ScenarioWorld world = readScenarioWorld(file.data(), file.size());
    if (scenarioLayout(file.data(), file.size()) == ScenarioLayout::laterVersions)
        return {decodeLaterVersionScenario(file.data(), file.size(), target, mapSizeIndex), facts, world};
    return {decodeFirstEditionScenario(file.data(), file.size(), target, mapSizeIndex), facts, world};
}

DecodedGameFile decodeSavedGameByEdition(const uint8_t* data, size_t size, SavedGameTarget target) {
    const UnpackedGameFile file(data, size);
    const GameFileFacts facts{savedGameEdition(file.data(), file.size()), file.compressed(), {}, file.unpacking(), file.explodeResult()};
    const ScenarioWorld world = readSavedGameWorld(file.data(), file.size());
    if (savedGameLayout(file.data(), file.size()) == SavedGameLayout::lastEdition)
        return {decodeLastEditionSave(file.data(), file.size(), target), facts, world};
    return {decodeFirstEditionSave(file.data(), file.size(), target), facts, world};
}
