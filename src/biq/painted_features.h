#pragma once
// The features of a features layer made fit for the map they go with (its terrain after the
// repairs). Painted items stay as painted: a resource on terrain that does not allow it, and
// a goody hut, barbarian camp or start location on water, are errors; with repairs asked for
// each such item moves to the nearest tile that allows it. Painted start locations are kept
// however few or close they are, with warnings. Painted river edges become rivers between
// land tiles, by both rules of river_layout.h.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "biq/later_map.h"
#include "biq/map_features.h"

enum class PaintedItemKind { resource, goodyHut, barbarianCamp, start };

struct MisplacedItem {
    PaintedItemKind kind;
    int32_t resource;     // the resource, for a resource
    size_t tile;          // where it was painted
    uint8_t terrainCode;  // that tile's terrain
    // With repairs: the tile it was moved to; none when no tile of the map allows it (it is
    // left out).
    std::optional<size_t> movedTo;
};

struct PaintedFeaturesRules {
    bool xWrap = true;
    bool repair = false;      // move misplaced items instead of refusing them
    bool layRivers = true;    // false: the painted river edges are not used
    int32_t civs = 8;         // the world size's number of civilisations
    int32_t civDistance = 12;  // and its distance between them
};

struct PaintedFeaturesReport {
    std::vector<MisplacedItem> misplaced;  // in tile order; they refuse the map unless repaired
    bool repaired = false;
    size_t riverEdges = 0;
    size_t riverEdgesLeftOut = 0;  // beside water or off the map's side
    std::vector<size_t> startsWhereNoCityMayStand;  // on mountains, marsh or volcano
    size_t starts = 0;
    int32_t civs = 0;
    int32_t civDistance = 0;
    size_t startsTooClose = 0;  // starts with another one closer than civDistance
    std::optional<std::array<size_t, 2>> closestStarts;
    int32_t closestDistance = 0;

    bool refuses() const { return !repaired && !misplaced.empty(); }
};

struct PaintedFeaturesResult {
    MapFeatures features;
    PaintedFeaturesReport report;
};

// painted: as the layer reader gives it (features_layer.h), for a map of the same size.
PaintedFeaturesResult placePaintedFeatures(const MapFeatures& painted, const LaterMap& map,
                                           const PaintedFeaturesRules& rules);

// "Whales" or "a goody hut" and so on.
std::string paintedItemName(const MisplacedItem& item);
// The pixel of the map's bitmap a tile's item is painted in (the left of its pair), "(x, y)".
std::string tilePixelText(int32_t mapWidth, size_t tile);
// The one-line reason a map is refused for its misplaced items: the first ten, each with its
// pixel and the terrain it lies on, and how many more there are. What moves them is the
// front end's to say (RefusalCure::repairFeatures).
std::string misplacedItemsRefusal(const PaintedFeaturesReport& report, const LaterMap& map);
