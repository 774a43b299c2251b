#include "biq/map_repairs.h"
#include "biq/later_map.h"
#include "biq/terrain_graphics.h"

const char* repairKindName(RepairKind kind) {
    switch (kind) {
    case RepairKind::waterMadeCoast: return "sea or ocean beside land made coast";
    case RepairKind::overlayBaseChanged: return "overlay tile's hidden base made grassland";
    case RepairKind::flatTerrainChanged: return "flat land made grassland";
    }
    return "";
}
