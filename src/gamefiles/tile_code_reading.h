#pragma once
// Each tile's terrain code of a whole game file, read by the very readers the window's
// "Load BIC File" and "Load Save File" use (compressed or not, every edition), into
// surfaces and lists of their own: the program's state is not touched.
#include <cstddef>
#include <cstdint>
#include <optional>
#include "gamefiles/file_kind.h"
#include "gamefiles/game_file_facts.h"
#include "gamefiles/last_edition_scenario.h"
#include "gamefiles/scenario_world.h"
#include "gamefiles/tile_code_grid.h"

// The codes of the image the reader is left with (a file with several "TILE" sections keeps
// its last one). A grid with no tile when the reader found no map, or is asked to read a
// bitmap (FileKind::bitmap), which is no game file. When facts is given, it
// gets what the command line reports of the file (its edition, what became of its
// compressed data).
TileCodeGrid readTileCodes(const uint8_t* data, size_t size, FileKind kind, GameFileFacts* facts = nullptr);

// The same codes and, from the same read, the world settings the file holds
// (readScenarioWorld, readSavedGameWorld) and the facts of the file.
struct GameFileMap {
    TileCodeGrid codes;
    ScenarioWorld world;
    GameFileFacts facts;
    std::optional<LastEditionScenarioRead> lastEdition;  // a scenario's (edition_dispatch.h)
};
GameFileMap readGameFileMap(const uint8_t* data, size_t size, FileKind kind);
