#include "app/write_summary.h"
#include "biq/later_scenario_encoder.h"

std::string laterWriteSummary(const std::string& fileName, const LaterScenarioReport& r) {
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
    // This writer places no start locations and no resources yet: the game's editor adds them.
    text += "Start locations: none written (terrain only)\n";
    text += "Resources: none written (terrain only)\n";
    if (r.unmatchedPixels > 0) {
        text += "\n" + std::to_string(r.unmatchedPixels) + " of " + std::to_string(r.sampledPixels) +
                " sampled pixels match no terrain colour and were written as ocean.\n";
    }
    return text;
}
