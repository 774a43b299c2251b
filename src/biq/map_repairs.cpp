/*
 * Gives each repair kind a fixed English phrase for reports; a value that is none of the
 * enumerators yields an empty string, not null.
 */
#include "biq/map_repairs.h"

const char* repairKindName(RepairKind kind) {
    switch (kind) {
    case RepairKind::codeMadeGameCode: return "code of no game file made the game's code for its terrain";
    case RepairKind::waterMadeCoast: return "sea or ocean beside land made coast";
    case RepairKind::overlayBaseChanged: return "forest's hidden base made grassland";
    case RepairKind::flatTerrainChanged: return "flat land made grassland";
    }
    return "";
}
