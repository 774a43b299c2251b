/*
 * Repairs a map while keeping each tile equal to its source tile in a mirror plan.
 * repairSymmetricMap alternates repairLastMap with carryToPartners until a round leaves nothing to
 * carry, gathering the changes in one report that countTiles tallies at the end.
 * repairsTheWriterMakes runs this on its own copy, once asymmetryOf has found no difference.
 */
#include "biq/symmetric_map.h"

namespace {

std::string tileText(const TileGrid& grid, size_t tile) {
    return "(" + std::to_string(grid.xOf(tile)) + ", " + std::to_string(grid.yOf(tile)) + ")";
}

// Carries each change a round of repairs made to the rest of its orbit: first from an image
// onto its source tile, then from every source tile onto its images. Returns whether any
// tile changed.
bool carryToPartners(LastMap& map, const std::vector<uint8_t>& before, const MirrorPlan& plan,
                     const RepairReport& round, RepairReport& all) {
    std::vector<uint8_t> kindOf(map.tileCount(), 0);
    for (const TileRepair& r : round.repairs) kindOf[map.indexOf(r.x, r.y)] = uint8_t(r.kind);
    bool changed = false;
    const auto carry = [&](size_t from, size_t to) {
        if (map.codes[to] == map.codes[from]) return;
        const uint8_t was = map.codes[to];
        map.codes[to] = map.codes[from];
        // The kind travels with the code, so an image filled from a source that was itself changed
        // by another image still reports the original repair's kind.
        kindOf[to] = kindOf[from];
        const RepairKind kind = RepairKind(kindOf[from]);
        all.repairs.push_back({kind, map.xOf(to), map.yOf(to), was, map.codes[to]});
        changed = true;
    };
    // A source takes an image's change only while it still has its code from before the round: its
    // own repair wins, and of several changed images the first in record order.
    for (size_t tile = 0; tile < map.tileCount(); ++tile) {
        const MirrorOrigin origin = plan.originOf(tile);
        if (origin.tile != tile && map.codes[tile] != before[tile] && map.codes[origin.tile] == before[origin.tile])
            carry(tile, origin.tile);
    }
    for (size_t tile = 0; tile < map.tileCount(); ++tile) {
        const MirrorOrigin origin = plan.originOf(tile);
        if (origin.tile != tile) carry(origin.tile, tile);
    }
    return changed;
}

// Counts from the whole list, one bit per kind and tile: a tile repaired twice as one kind counts
// once, as two kinds once under each.
void countTiles(RepairReport& report, const LastMap& map) {
    std::vector<uint8_t> counted(map.tileCount(), 0);
    report.tilesChanged = {};
    for (const TileRepair& r : report.repairs) {
        const size_t tile = map.indexOf(r.x, r.y);
        const uint8_t bit = uint8_t(1u << size_t(r.kind));
        if (counted[tile] & bit) continue;
        counted[tile] = uint8_t(counted[tile] | bit);
        ++report.tilesChanged[size_t(r.kind)];
    }
}

}  // namespace

std::optional<std::string> asymmetryOf(const LastMap& map, const MirrorPlan& plan) {
    for (size_t tile = 0; tile < map.tileCount(); ++tile) {
        const size_t from = plan.originOf(tile).tile;
        if (map.codes[tile] == map.codes[from]) continue;
        // Name the source tile first: it is the one the user painted.
        return "tile " + tileText(plan.grid, from) + " is " + terrainName(terrainOf(map.codes[from])) +
               ", its partner " + tileText(plan.grid, tile) + " " + terrainName(terrainOf(map.codes[tile]));
    }
    return std::nullopt;
}

RepairReport repairSymmetricMap(LastMap& map, bool xWrap, const MirrorPlan& plan) {
    RepairReport all;
    for (;;) {
        const std::vector<uint8_t> before = map.codes;
        const RepairReport round = repairLastMap(map, xWrap);
        all.repairs.insert(all.repairs.end(), round.repairs.begin(), round.repairs.end());
        // A carried change may call for new repairs beside it, so only a round that carried
        // nothing leaves the map both repaired and symmetric.
        if (!carryToPartners(map, before, plan, round, all)) break;
    }
    countTiles(all, map);
    return all;
}

RepairReport repairsTheWriterMakes(LastMap map, bool xWrap, std::optional<MirrorAxis> axis) {
    // The size is checked before planMirror is called; without a usable axis the plain repairs are
    // reported.
    if (!axis || mirrorSizeProblem(*axis, map.width, map.height)) return repairsNeeded(map, xWrap);
    const MirrorPlan plan = planMirror(map.grid(xWrap), *axis);
    if (asymmetryOf(map, plan)) return repairsNeeded(map, xWrap);
    return repairSymmetricMap(map, xWrap, plan);
}
