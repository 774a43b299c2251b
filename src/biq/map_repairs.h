#pragma once
// A painted map may put terrains side by side that no sheet of the game's terrain art can
// draw at their shared vertex (land beside sea or ocean, tundra beside desert or plains,
// four classes at one vertex). The game's editor never writes such a map, so neither do we.
// The repair rules, applied in this order, each a fixed rule with no chance in it:
//   1. Sea or ocean that shares a vertex with land (any of its 8 neighbours) becomes coast.
//      Water never meets land in any other way, so after this pass no land meets sea or
//      ocean, and the later passes change only land.
//   2. A vertex whose land classes no sheet holds: one of its land tiles whose base is not
//      grassland takes grassland as its base, and the vertex is looked at again. Grassland
//      sits on every land sheet, so each change removes one conflict class from the vertex
//      and the count of non-grassland land tiles falls with every change: the passes end.
//      The tile to change is, in this order of preference: a tile with an overlay (hills,
//      mountains, forest, jungle, marsh, volcano, flood plain), whose base only the art
//      shows; then a tile of the class that occurs least often at the vertex; then the
//      first in corner order (top, left, right, bottom). An overlay tile keeps its overlay
//      and only its hidden base changes; a flat tile becomes grassland.
// Nothing is changed silently: every change is reported with its position and kind.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

enum class RepairKind {
    waterMadeCoast,      // sea or ocean beside land became coast
    overlayBaseChanged,  // the hidden base of an overlay tile became grassland
    flatTerrainChanged,  // a flat land tile became grassland
};
constexpr size_t repairKindCount = 3;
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
