/*
 * Converts between a features bitmap and per-tile feature vectors. Reading walks the tiles in
 * record order, looks up each half of the pixel pair in the palette, and hands a colour its half
 * cannot use to one shared stray check. Drawing walks the same order, shows one item per tile and
 * counts those left out. Both use the same palette, so a shown item, a start or an edge set reads
 * back as it was drawn.
 */
#include "features/features_layer.h"
#include <algorithm>
#include <new>
#include "features/default_rules.h"
#include "features/features_palette.h"
#include "map/terrain_palette.h"

namespace {

template <typename T>
T valueAt(const std::vector<T>& values, size_t i, T none) {
    // The fallback stands in past the end, so each vector may have its own length, even zero.
    return i < values.size() ? values[i] : none;
}

// The left pixel's item of a tile, none for an empty tile; counts what it cannot show.
std::optional<int32_t> shownItem(const MapFeatures& f, size_t tile, size_t& notShown) {
    const int32_t resource = valueAt(f.resources, tile, noResource);
    const uint32_t overlays = valueAt(f.overlays, tile, uint32_t(0));
    const bool hut = (overlays & overlayGoodyHut) != 0, camp = (overlays & overlayBarbarianCamp) != 0;
    std::optional<int32_t> shown;
    // A resource number outside the palette falls through, so a hut or camp on the same tile is
    // still shown.
    if (resource >= 0 && resource < defaultResourceTypes) shown = resource;
    else if (hut) shown = itemGoodyHut;
    else if (camp) shown = itemBarbarianCamp;
    // Resource 3 with a hut makes 2 present and 1 shown, so 1 is added; resource 40 alone makes 1
    // present and none shown, also 1.
    const size_t present = size_t(resource != noResource) + size_t(hut) + size_t(camp);
    notShown += present - (shown ? 1 : 0);
    return shown;
}

}  // namespace

FeaturesLayerReading readFeaturesLayer(const Surface& layer, const std::vector<ColourRef>& quietColours) {
    FeaturesLayerReading out;
    MapFeatures& f = out.painted;
    // A 100 x 80 layer has 50 pairs in a row and 4000 tiles.
    const size_t pairs = size_t(layer.width / 2), tiles = pairs * size_t(layer.height);
    f.resources.assign(tiles, noResource);
    f.overlays.assign(tiles, 0);
    f.rivers.assign(tiles, 0);
    auto meansNothing = [&](ColourRef c, int32_t x, int32_t y) {
        if (c == featuresBackground || featureItemOfColour(c) || startAndRiverOfColour(c)) return;
        if (std::find(quietColours.begin(), quietColours.end(), c) != quietColours.end()) return;
        // Tests the count before this pixel is added, so only the first stray in tile order sets
        // the position, left pixel before right.
        if (out.strayPixels++ == 0) {
            out.firstStrayX = x;
            out.firstStrayY = y;
        }
    };
    for (size_t tile = 0; tile < tiles; ++tile) {
        // With a width of 100, tile 123 lies in row 2 at x = 46, twice the remainder 23.
        const int32_t y = int32_t(tile / pairs), x = int32_t(2 * (tile % pairs));
        const ColourRef left = layer.pixels[size_t(y) * size_t(layer.width) + size_t(x)];
        const ColourRef right = layer.pixels[size_t(y) * size_t(layer.width) + size_t(x) + 1];
        if (const std::optional<int32_t> item = featureItemOfColour(left)) {
            if (*item < defaultResourceTypes) f.resources[tile] = *item;
            else f.overlays[tile] = *item == itemGoodyHut ? overlayGoodyHut : overlayBarbarianCamp;
        } else {
            meansNothing(left, x, y);
        }
        if (const std::optional<StartAndRiver> mark = startAndRiverOfColour(right)) {
            f.rivers[tile] = mark->edges;
            if (mark->start) f.starts.push_back({tile});
        } else {
            meansNothing(right, x + 1, y);
        }
    }
    return out;
}

std::optional<FeaturesLayerDrawing> drawFeaturesLayer(const MapFeatures& features, int32_t width, int32_t height) {
    FeaturesLayerDrawing out;
    // Must come before the casts to size_t, which would turn a negative size into a huge one.
    if (width < 2 || height < 1) return std::nullopt;
    try {
        out.image = Image{width, height, std::vector<ColourRef>(size_t(width) * size_t(height), featuresBackground)};
        // One flag per tile saves searching the list of starts for every tile; starts past the map
        // are dropped.
        std::vector<bool> start(size_t(width / 2) * size_t(height), false);
        for (const StartLocation& s : features.starts)
            if (s.tile < start.size()) start[s.tile] = true;
        const size_t pairs = size_t(width / 2);
        for (size_t tile = 0; tile < start.size(); ++tile) {
            const size_t at = (tile / pairs) * size_t(width) + 2 * (tile % pairs);
            if (const std::optional<int32_t> item = shownItem(features, tile, out.itemsNotShown))
                out.image.pixels[at] = featureItemColour(*item);
            const uint8_t edges = uint8_t(valueAt(features.rivers, tile, uint8_t(0)) & riverEdgeBits);
            out.image.pixels[at + 1] = startAndRiverColour({start[tile], edges});
        }
    } catch (const std::bad_alloc&) {
        // Running out of memory gives the same empty result as a size that cannot be drawn.
        return std::nullopt;
    }
    return out;
}

std::optional<FeaturesLayerReading> readFeaturesLayerOfMap(const Surface& layer, int32_t width, int32_t height) {
    // The reading sizes its vectors by the layer, so with another size its tile numbers would not
    // be the map's.
    if (layer.width != width || layer.height != height) return std::nullopt;
    return readFeaturesLayer(layer, terrainColours());
}
