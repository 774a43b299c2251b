#pragma once
// What the last-edition writer is asked (the world, the repairs, where each kind of feature
// comes from) and what it says it did: the words the window, the command line, the check and
// the reports share, apart from the writer's work (last_scenario_build.h, last_scenario_writer.h).
#include <cstdint>
#include <optional>
#include <string>
#include "biq/map_repairs.h"
#include "features/feature_placement.h"
#include "features/map_features.h"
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
    // The bonus bits of the scenario the world is taken from (--like), per tile in record
    // order: its author's bonus grassland, kept where the map is of its size and no painted
    // layer brings bits of its own, in place of drawing new ones. Empty: none given.
    std::vector<uint32_t> sourceBonuses;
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
