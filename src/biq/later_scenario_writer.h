#pragma once
// The map-only scenario of the game's last edition (".biq", "BICX" 12.8) from a painted
// map: any even size within the game's limits, marsh and volcano, the terrain-art bytes
// of every tile, continents numbered as the game's editor numbers them, and by default what
// makes it playable: resources, start locations and goody huts (feature_placement.h). The
// first-edition writer (scenario_writer.h) stays as it is beside it.
#include <cstdint>
#include <optional>
#include <string>
#include "map/surface.h"
#include "biq/feature_placement.h"
#include "biq/map_features.h"
#include "biq/map_repairs.h"

struct LaterScenarioOptions {
    std::optional<int32_t> worldSize;  // 0 tiny .. 4 huge; none: the default size nearest the map
    bool xWrap = true;                 // what the editor writes
    bool polarIce = true;              // what the editor writes
    std::optional<uint32_t> seed;      // none: a seed derived from the map's terrain
    bool strict = false;               // refuse a map that needs repairs instead of repairing it
    bool terrainOnly = false;          // the terrain alone: no resources, rivers, huts or start locations
    FeatureChoices features;           // otherwise, where each kind of feature comes from
    std::optional<MapFeatures> painted;  // the painted layer the kinds chosen "painted" take
};

struct LaterScenarioReport {
    bool written = false;
    std::string refusal;     // why the map was refused, when it was
    std::string writeError;  // the system's reason, when the map was fine but the file could not be written
    int32_t width = 0;
    int32_t height = 0;
    int32_t worldSize = 0;
    int32_t continents = 0;  // land and water bodies, as many as CONT records
    int32_t landBodies = 0;
    uint32_t seed = 0;
    int64_t unmatchedPixels = 0;  // sampled pixels of no terrain colour, written as ocean
    int64_t sampledPixels = 0;
    RepairReport repairs;
    FeaturePlacementReport features;  // empty for a map of terrain only
};

// Samples terrainSurface at x = 0, 2, 4 ... of every row, as the first-edition writer does,
// and replaces the file at path with the default options. Silent; false when the map's size
// is outside the limits or the file cannot be written (an earlier file is then unchanged).
bool writeLaterScenario(const std::string& path);

// The same from any surface, with options, saying what was written or why not.
LaterScenarioReport writeLaterScenario(const std::string& path, const Surface& terrain,
                                       const LaterScenarioOptions& options);
