#include "app/write_summary.h"
#include "biq/later_scenario_encoder.h"

namespace {

std::string counted(size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// What the painted features and the rivers came to, where a user would want to look again.
std::vector<std::string> featureWarnings(const LaterScenarioReport& r) {
    std::vector<std::string> warnings;
    const PaintedFeaturesReport& p = r.paintedFeatures;
    size_t moved = 0, leftOut = 0;
    for (const MisplacedItem& item : p.misplaced) (item.movedTo ? moved : leftOut) += 1;
    if (moved > 0) warnings.push_back(counted(moved, "painted item was", "painted items were") +
                                      " moved to the nearest tile that allows it.");
    if (leftOut > 0) warnings.push_back(counted(leftOut, "painted item is", "painted items are") +
                                        " left out: no tile of the map allows it.");
    if (p.riverEdgesLeftOut > 0)
        warnings.push_back(counted(p.riverEdgesLeftOut, "painted river edge lies", "painted river edges lie") +
                           " beside water or at the map's side: left out.");
    if (p.civs > 0 && p.starts < size_t(p.civs))
        warnings.push_back(counted(p.starts, "start location is", "start locations are") + " painted, fewer than the " +
                           std::to_string(p.civs) + " civilisations of the world size.");
    if (p.startsTooClose > 0)
        warnings.push_back(counted(p.startsTooClose, "start location lies", "start locations lie") +
                           " closer to another than the world size's distance " + std::to_string(p.civDistance) + ".");
    if (!p.startsWhereNoCityMayStand.empty())
        warnings.push_back(counted(p.startsWhereNoCityMayStand.size(), "start location lies", "start locations lie") +
                           " where no city may stand (mountains, marsh or volcano).");
    if (r.floodPlainsWithoutRiver > 0)
        warnings.push_back(counted(r.floodPlainsWithoutRiver, "flood plain tile is", "flood plain tiles are") +
                           " left without a river beside.");
    return warnings;
}

}  // namespace

std::string laterWriteSummary(const std::string& fileName, const LaterScenarioReport& r,
                              const std::vector<std::string>& notes) {
    const int32_t worldSize = r.worldSize >= 0 && r.worldSize <= 4 ? r.worldSize : 0;
    std::string text = "Wrote " + fileName + ", a scenario of the last edition.\n\n";
    text += "Size: " + std::to_string(r.width) + " x " + std::to_string(r.height) + ", " +
            std::to_string(int64_t(r.width / 2) * r.height) + " tiles, world size " + worldSizes[worldSize].name + "\n";
    text += "Continents: " + std::to_string(r.continents) + ", of which " + std::to_string(r.landBodies) + " land\n";
    if (r.repairs.empty()) {
        text += "Repairs: none\n";
    } else {
        text += "Repairs:\n";
        for (size_t kind = 0; kind < repairKindCount; ++kind) {
            if (r.repairs.tilesChanged[kind] == 0) continue;
            text += "  " + std::to_string(r.repairs.tilesChanged[kind]) + " tiles: " + repairKindName(RepairKind(kind)) +
                    "\n";
        }
    }
    const FeatureCounts& f = r.features;
    text += "Start locations: " + std::to_string(f.starts) + "\n";
    text += "Resources: " + std::to_string(f.resources) + "\n";
    text += "Goody huts: " + std::to_string(f.goodyHuts) + ", barbarian camps: " + std::to_string(f.barbarianCamps) +
            "\n";
    text += "Rivers: on " + counted(f.riverTiles, "tile", "tiles") +
            (r.riversDrawn > 0 ? " (" + counted(r.riversDrawn, "river", "rivers") + " drawn)" : "") + "\n";
    std::vector<std::string> remarks = notes;
    for (std::string& warning : featureWarnings(r)) remarks.push_back(std::move(warning));
    if (r.unmatchedPixels > 0) {
        remarks.push_back(std::to_string(r.unmatchedPixels) + " of " + std::to_string(r.sampledPixels) +
                          " sampled pixels match no terrain colour and were written as ocean.");
    }
    if (!remarks.empty()) text += "\n";
    for (const std::string& remark : remarks) text += remark + "\n";
    return text;
}
