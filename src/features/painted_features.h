#pragma once
// The features of a features layer made fit for the map they go with (its terrain after the
// repairs). Painted items stay as painted: a resource on terrain that does not allow it, a
// goody hut or barbarian camp on water, and a start location where no city may stand (water,
// mountains, marsh, volcano), are errors; with repairs asked for each such item moves to the
// nearest tile that allows it. Painted start locations are kept however few or close they
// are, with warnings, and however many up to mostPaintedStarts (above the most civilisations
// a map plays, mostStartLocations, with a warning); a layer with more is refused before any
// other work. Painted river edges become rivers between land tiles, by both rules of
// river_layout.h.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "biq/last_map.h"
#include "features/map_features.h"

enum class PaintedItemKind : uint8_t { resource, goodyHut, barbarianCamp, start };
constexpr size_t paintedItemKindCount = 4;

// A layer of misplaced items lists one per tile, megabytes that are paged in afresh for every
// map: the two bytes come first so that they share the resource's word, 32 bytes in all
// rather than 40.
struct MisplacedItem {
    PaintedItemKind kind;
    uint8_t terrainCode;  // the terrain of the tile it was painted on
    int32_t resource;     // the resource, for a resource
    size_t tile;          // where it was painted
    // With repairs: the tile it was moved to; none when no tile of the map allows it (it is
    // left out).
    std::optional<size_t> movedTo;
};

// More painted starts than any map could use are a slip (the start colour painted over an
// area, say), and each one is measured against those near it: a layer with more than this
// many is refused.
constexpr size_t mostPaintedStarts = 1024;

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
    size_t paintedStarts = 0;  // on as many tiles, before any was moved
    size_t starts = 0;         // written
    int32_t civs = 0;
    int32_t civDistance = 0;
    size_t startsTooClose = 0;  // starts with another one closer than civDistance
    std::optional<std::array<size_t, 2>> closestStarts;
    int32_t closestDistance = 0;

    bool tooManyStarts() const { return paintedStarts > mostPaintedStarts; }
    bool refuses() const { return tooManyStarts() || (!repaired && !misplaced.empty()); }
};

struct PaintedFeaturesResult {
    MapFeatures features;
    PaintedFeaturesReport report;
};

// painted: as the layer reader gives it (features_layer.h), for a map of the same size.
PaintedFeaturesResult placePaintedFeatures(const MapFeatures& painted, const LastMap& map,
                                           const PaintedFeaturesRules& rules);

// "Whales" or "a goody hut" and so on.
std::string paintedItemName(const MisplacedItem& item);
// "more resource" and "more resources", "more goody hut" and so on, for a count of those
// not named one by one.
struct PaintedKindWords {
    const char* one;
    const char* many;
};
PaintedKindWords paintedKindMoreWords(PaintedItemKind kind);
// The pixel of the map's bitmap a tile's item is painted in (the left of its pair), "(x, y)".
std::string tilePixelText(int32_t mapWidth, size_t tile);
// The one-line reason a map is refused for its misplaced items: the first ten, each with its
// pixel and the terrain it lies on, and how many more there are. What moves them is the
// front end's to say (RefusalCure::repairFeatures).
std::string misplacedItemsRefusal(const PaintedFeaturesReport& report, const LastMap& map);
// The reason a map is refused for its painted features: too many starts, else the misplaced
// items.
std::string paintedFeaturesRefusal(const PaintedFeaturesReport& report, const LastMap& map);
