#pragma once
// The features layer, a bitmap of the map's size in the colours of features_palette.h, read
// into the features of a map as painted and drawn from the features of a map. Tile i (record
// order) is the pixel pair (2 (i mod (w/2)), i div (w/2)) and the pixel right of it, as in the
// terrain bitmap: the left pixel its item, the right pixel its start and river edges.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>
#include "features/map_features.h"
#include "image/image.h"
#include "image/colour.h"
#include "map/surface.h"

struct FeaturesLayerReading {
    // As painted: a resource or an overlay (goody hut, barbarian camp) per tile, the river
    // edge bits painted on each tile (an edge may be painted on either of its tiles, or both;
    // no corner bits), the start locations in tile order. No bonus bits.
    MapFeatures painted;
    // Pixels whose colour means nothing and is neither the background nor one of the
    // quiet colours given (the terrain colours): a slip of the brush, most likely.
    int64_t strayPixels = 0;
    int32_t firstStrayX = -1;
    int32_t firstStrayY = -1;
};

// The layer must have the map's even width and height. A colour of the other pixel's kind
// (an item in a right pixel, a river in a left one) means nothing, quietly: a brush two pixels
// wide leaves one beside each mark.
FeaturesLayerReading readFeaturesLayer(const Surface& layer, const std::vector<ColourRef>& quietColours);
// A layer painted for a width x height map, as both front ends read one: the colours of the
// terrain palette in use mean nothing on it, quietly, since features may be painted over a
// copy of the map. None when the layer has another size than its map.
std::optional<FeaturesLayerReading> readFeaturesLayerOfMap(const Surface& layer, int32_t width, int32_t height);

struct FeaturesLayerDrawing {
    Image image;
    // Tiles whose left pixel could show one item only: a resource beside a hut or camp, or a
    // hut beside a camp (the resource, then the hut, is shown); resources outside the default
    // rules' 26 are not shown either.
    size_t itemsNotShown = 0;
};

// The layer of a width x height map; features vectors shorter than the map leave the tiles
// past them empty. None when the image cannot be made.
std::optional<FeaturesLayerDrawing> drawFeaturesLayer(const MapFeatures& features, int32_t width, int32_t height);
