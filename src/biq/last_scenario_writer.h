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
#include "features/feature_placement.h"
#include "features/map_features.h"
#include "biq/map_repairs.h"
#include "features/painted_features.h"

struct LastEditionOptions {
    std::optional<int32_t> worldSize;  // 0 tiny .. 4 huge; none: the default size nearest the map
    bool xWrap = true;                 // what the editor writes
    bool polarIce = true;              // what the editor writes
    std::optional<uint32_t> seed;      // none: a seed derived from the map's terrain
    bool strict = false;               // refuse a map that needs repairs instead of repairing it
    bool terrainOnly = false;          // the terrain alone: no resources, rivers, huts or start locations
    FeatureChoices features;           // otherwise, where each kind of feature comes from
    // The features layer as its reader gives it (features_layer.h), for the kinds chosen
    // "painted"; barbarian camps come from it whatever the choices. Fitted to the repaired
    // map first (painted_features.h): items its terrain does not allow refuse the map, or
    // with repairFeatures move to the nearest tile that allows them.
    std::optional<MapFeatures> painted;
    bool repairFeatures = false;
};

// What the user can change so that a refused map is written; each front end names it in its
// own words (features_report.h's refusalText), so the core's reason names no control.
enum class RefusalCure { none, withoutStrict, repairFeatures };

struct LastScenarioReport {
    bool written = false;
    std::string refusal;     // why the map was refused, when it was; said through refusalText
    RefusalCure cure = RefusalCure::none;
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
    PaintedFeaturesReport paintedFeatures;  // what became of the painted layer's items and edges
    FeaturePlacementReport features;        // what was written beside the terrain; empty for terrain only
};

// The map on show, replacing the file at path: "Generate Map (later editions)". After a
// loaded game file's map (map/loaded_game_map.h) the file's own terrain codes, turned into the
// game's own (lastMapOfTiles), with its world size, wrap and polar ice where it holds them
// and the default options for the rest (lastOptionsLike); a last-edition scenario keeps its
// start locations, huts, camps and rivers, and its resources under the default rules, and
// only the kinds it has none of are placed (optionsKeepingFeatures). Otherwise
// terrainSurface sampled at x = 0, 2, 4 ... of every row, as the first-edition writer does,
// with the default options. Either goes through the same repairs. Silent; false when the
// map's size is outside the limits or the file cannot be written (an earlier file is then
// unchanged).
bool writeLastScenario(const std::string& path);
// The same map on show with the options given, saying what was written or why not (the
// window's "Generate Map As...").
LastScenarioReport writeShownLastScenario(const std::string& path, const LastEditionOptions& options);

// The same from any surface, with options, saying what was written or why not.
LastScenarioReport writeLastScenario(const std::string& path, const Surface& terrain,
                                       const LastEditionOptions& options);
