/*
 * Turns a game file's bytes into a decoded result in two steps: the raw-byte overloads unpack, and
 * the overloads taking an UnpackedGameFile do the reading. Those gather the facts and world
 * settings, then let the header choose the walk that fills the target. All readers work on the
 * same unpacked bytes, which the by-value parameter keeps alive until the return.
 */
#include "gamefiles/edition_dispatch.h"
#include "gamefiles/first_edition_save_decoder.h"
#include "gamefiles/first_edition_scenario_decoder.h"
#include "gamefiles/last_edition_save_decoder.h"
#include "gamefiles/later_version_scenario_decoder.h"
#include "gamefiles/saved_game_world.h"
#include <utility>

DecodedGameFile decodeScenarioByEdition(const uint8_t* data, size_t size, MapTarget target, int32_t& mapSizeIndex) {
    return decodeScenarioByEdition(UnpackedGameFile(data, size), target, mapSizeIndex);
}

DecodedGameFile decodeSavedGameByEdition(const uint8_t* data, size_t size, SavedGameTarget target) {
    return decodeSavedGameByEdition(UnpackedGameFile(data, size), target);
}

DecodedGameFile decodeScenarioByEdition(UnpackedGameFile file, MapTarget target, int32_t& mapSizeIndex) {
    // The edition here is only reported; the walk is chosen separately below. A scenario header
    // with major version 7 is reported as unknown yet takes the later versions' walk.
    const GameFileFacts facts{scenarioEdition(file.data(), file.size()), file.compressed(), {}, file.unpacking(), file.explodeResult()};
    LastEditionScenarioRead lastEdition = readLastEditionScenario(file.data(), file.size());
    // A copy, not a reference into lastEdition, which is moved into the result at the end.
    const ScenarioWorld world =
        lastEdition.scenario ? lastEdition.scenario->world : readScenarioWorld(file.data(), file.size());
    const SurfaceSize copy = scenarioWalk(file.data(), file.size()) == ScenarioWalk::laterVersions
                                 ? decodeLaterVersionScenario(file.data(), file.size(), target, mapSizeIndex)
                                 : decodeFirstEditionScenario(file.data(), file.size(), target, mapSizeIndex);
    return {copy, facts, world, std::move(lastEdition)};
}

DecodedGameFile decodeSavedGameByEdition(UnpackedGameFile file, SavedGameTarget target) {
    const GameFileFacts facts{savedGameEdition(file.data(), file.size()), file.compressed(), {}, file.unpacking(), file.explodeResult()};
    const ScenarioWorld world = readSavedGameWorld(file.data(), file.size());
    // Asks for the walk, not the edition: a carried "BICX" header with version 12 counts as last
    // edition but still takes the tag scan.
    if (savedGameWalk(file.data(), file.size()) == SavedGameWalk::lastEdition)
        return {decodeLastEditionSave(file.data(), file.size(), target), facts, world, std::nullopt};
    return {decodeFirstEditionSave(file.data(), file.size(), target), facts, world, std::nullopt};
}
