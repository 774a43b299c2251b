#pragma once
// The features of a playable map, kind by kind: each placed automatically, taken from a
// painted layer as painted, or left out. Placed on the terrain as it is written (after the
// repairs), in this order: rivers, then start locations (never on a painted item; they look
// for the rivers), then resources (never on a start, a hut, a camp or bonus grassland),
// evened out around the starts until they are fair (start_fairness.h), then goody huts (on
// land without a resource), then bonus grassland (bonus_grassland.h) unless the painted layer
// is a scenario's, whose bits are kept as they are. Deterministic from the seed. Barbarian
// camps come only from a painted layer.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "biq/last_map.h"
#include "features/map_features.h"
#include "features/start_fairness.h"
#include "map/mirror_plan.h"

enum class FeatureSource { automatic, painted, none };

struct FeatureChoices {
    FeatureSource resources = FeatureSource::automatic;
    FeatureSource starts = FeatureSource::automatic;
    FeatureSource huts = FeatureSource::automatic;
    FeatureSource rivers = FeatureSource::automatic;  // none where the map comes from a game file (lastOptionsLike)
    std::optional<int32_t> startCount;  // automatic starts: this many (1-31) instead of the world size's
    // Symmetric placement on a map symmetric by this axis (map/mirror_plan.h): every kind is
    // placed on the source part alone, off the axes and never nearer its own image than the
    // world's distance between civilisations, and then mirrored (mirrored_features.h); the
    // number of starts is rounded down to a multiple of the parts. A painted layer is taken
    // from the source part too. None: placement on the whole map.
    std::optional<MirrorAxis> symmetry;
};
// What a painted layer gives when nothing else is said: every kind as painted, nothing added.
FeatureChoices everyKindPainted();
constexpr int32_t mostStartLocations = 31;  // the player slots a game has beside the barbarians

struct FeaturePlacementReport {
    int32_t startsWanted = 0;   // the world size's number of civilisations, or the number asked for
    int32_t startsPlaced = 0;
    int32_t closestStarts = -1;  // the smallest distance between two starts; -1 for fewer than two
    StartScores scores;          // of the starts placed
    int64_t resources = 0;       // tiles holding one
    int64_t huts = 0;
    int64_t camps = 0;
    int64_t riverTiles = 0;               // tiles whose river byte is not 0
    int64_t riversDrawn = 0;              // by automatic rivers, each from its source
    // Flood plains that automatic rivers could not reach; 0 where no river can rise at all,
    // which one warning says instead.
    int64_t floodPlainsWithoutRiver = 0;
    std::vector<std::string> warnings;  // each a sentence in the system's words
};

// Where the features go: the map as written (repaired, of an allowed size), its wrap and its
// continents (continents.h), the world size (0-4) and the seed.
struct FeatureGround {
    const LastMap& map;
    bool xWrap;
    const std::vector<int32_t>& continentOfTile;
    int32_t worldSize;
    uint32_t seed;
};

// Places the features the choices name. painted: the painted layer fitted to the map
// (painted_features.h), in record order, of the map's tile count, or null; the kinds chosen
// "painted" need it. Painted start locations are judged where the layer is fitted; the
// warnings here are about what was placed automatically or left out.
MapFeatures placeMapFeatures(const FeatureGround& ground, const FeatureChoices& choices, const MapFeatures* painted,
                             FeaturePlacementReport& report);
