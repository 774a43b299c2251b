#pragma once
// A map to be written may hold what the game's own files never hold: a terrain code of no
// game file (from a file another tool made), or terrains side by side that no sheet of the
// game's terrain art can draw at their shared vertex (land beside sea or ocean, tundra beside
// desert or plains, four classes at one vertex). The game's editor never writes such a map, so
// neither do we. Afterwards every tile holds one of the sixteen codes of the game's files
// (last_terrain_codes.h) and every junction can be drawn. The repair rules, applied in this
// order, each a fixed rule with no chance in it:
//   0. A code that no game file holds becomes the game's code for the terrain its high nibble
//      names (gameTerrainCode): flood plain over grassland (0x42) becomes flood plain over
//      desert (0x40), hills over desert (0x50) hills over grassland (0x52), a high nibble
//      that names no terrain ocean (0xDD), as the views show it.
//      The colours of a painted map give only game codes: this rule is for maps taken from
//      other files.
//   1. Sea or ocean that shares a vertex with land (any of its 8 neighbours) becomes coast.
//      Water never meets land in any other way, so after this pass no land meets sea or
//      ocean, and the later passes change only land.
//   2. A vertex whose land classes no sheet holds (tundra with desert or plains; desert,
//      plains, grassland and coast together, an off-map corner counting as coast): one of its
//      tiles takes grassland as its base, and the vertex is looked at again. The vertices are
//      the north vertices of the tiles and those between the tiles of the last row, whose
//      bottom corner is off the map: no tile's picture shows these, but the game's files hold
//      none that no sheet draws, and the game's editor refuses its user's edits there. The game's codes
//      fix the base of every terrain but forest, so only these tiles change:
//        - forest over plains or tundra becomes forest over grassland (0x72): the forest
//          stays, only its hidden base changes;
//        - flat desert, plains or tundra becomes grassland (0x22).
//      A flood plain keeps its desert base, and hills, mountains, jungle, marsh, volcano and
//      grassland never change: the neighbour that cannot meet them changes instead. Every such
//      vertex holds a tile that may change (tundra is flat or under forest, and a four-class
//      vertex holds plains, flat or under forest), and each change turns one desert, plains or
//      tundra base into grassland, which never changes again: the passes end.
//      The tile to change is, in this order of preference: one whose change alone settles the
//      vertex; a forest; the first in corner order (top, left, right, bottom). (Pairs of
//      classes that cannot meet are settled at the first vertex they share, in record order,
//      so a vertex that one change cannot settle holds each of its changeable classes once.)
// Nothing is changed silently: every change is reported with its position and kind.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>
#include "biq/last_map.h"

enum class RepairKind {
    codeMadeGameCode,    // a code that no game file holds became the game's code for its terrain
    waterMadeCoast,      // sea or ocean beside land became coast
    overlayBaseChanged,  // the hidden base of a forest became grassland
    flatTerrainChanged,  // a flat land tile became grassland
};
constexpr size_t repairKindCount = 4;
const char* repairKindName(RepairKind kind);

struct TileRepair {
    RepairKind kind;
    int32_t x;
    int32_t y;
    uint8_t before;  // terrain codes in the last edition's numbering
    uint8_t after;
};

struct RepairReport {
    std::vector<TileRepair> repairs;  // in the order they were made
    std::array<int64_t, repairKindCount> tilesChanged{};  // a tile counts once per kind
    bool empty() const { return repairs.empty(); }
};

// Repairs the map in place (the rules and their order are above) and says what
// changed. Afterwards every tile holds one of the sixteen codes of the game's files and every
// junction can be drawn by some sheet.
RepairReport repairLastMap(LastMap& map, bool xWrap);

// The repairs a map would need, without changing it.
RepairReport repairsNeeded(const LastMap& map, bool xWrap);
