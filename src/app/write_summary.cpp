#include "app/write_summary.h"
#include <cctype>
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
    // The same warning as the command line's (biq/features_report.cpp), said as a sentence.
    if (p.paintedStarts > size_t(mostStartLocations))
        warnings.push_back(std::to_string(p.paintedStarts) + " start locations are painted, more than the " +
                           std::to_string(mostStartLocations) + " civilisations a map plays.");
    if (p.startsTooClose > 0)
        warnings.push_back(counted(p.startsTooClose, "start location lies", "start locations lie") +
                           " closer to another than the world size's distance " + std::to_string(p.civDistance) + ".");
    if (r.features.floodPlainsWithoutRiver > 0)
        warnings.push_back(counted(size_t(r.features.floodPlainsWithoutRiver), "flood plain tile is", "flood plain tiles are") +
                           " left without a river beside.");
    return warnings;
}

// ", score 38 weakest, 59 strongest (64 %)": the weakest and strongest start, as check scores
// them; nothing without a start.
std::string startScoresText(const FeaturePlacementReport& f) {
    if (f.startsPlaced == 0) return "";
    std::string text = ", score " + std::to_string(f.scores.weakest) + " weakest, " + std::to_string(f.scores.strongest) +
                       " strongest";
    if (f.scores.strongest > 0) text += " (" + std::to_string(int64_t(f.scores.weakest) * 100 / f.scores.strongest) + " %)";
    return text;
}

// The writer's warnings begin in lower case and end without a stop, as the command line
// says them after "warning: "; the summary says each as a sentence.
std::string sentence(std::string text) {
    if (text.empty()) return text;
    text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
    if (text.back() != '.') text += '.';
    return text;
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
    const FeaturePlacementReport& f = r.features;
    text += "Start locations: " + std::to_string(f.startsPlaced) + startScoresText(f) + "\n";
    text += "Resources: " + std::to_string(f.resources) + "\n";
    text += "Goody huts: " + std::to_string(f.huts) + ", barbarian camps: " + std::to_string(f.camps) + "\n";
    text += "Rivers: on " + counted(size_t(f.riverTiles), "tile", "tiles") +
            (f.riversDrawn > 0 ? " (" + counted(size_t(f.riversDrawn), "river", "rivers") + " drawn)" : "") + "\n";
    std::vector<std::string> remarks = notes;
    for (const std::string& warning : f.warnings) remarks.push_back(sentence(warning));
    for (std::string& warning : featureWarnings(r)) remarks.push_back(std::move(warning));
    if (r.unmatchedPixels > 0) {
        remarks.push_back(std::to_string(r.unmatchedPixels) + " of " + std::to_string(r.sampledPixels) +
                          " sampled pixels match no terrain colour and were written as ocean.");
    }
    if (!remarks.empty()) text += "\n";
    for (const std::string& remark : remarks) text += remark + "\n";
    return text;
}
