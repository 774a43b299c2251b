/*
 * Words one pixel of the picture as text. tileStatusText rounds the pixel to its tile, then takes
 * the terrain from the picture's colour when there is no map, or from the map's codes when there
 * is one. Only in the second case, and with features of the picture's size, does featuresText add
 * its lines; those start with a line break, so the terrain line carries none.
 */
#include "app/tile_status.h"
#include <algorithm>
#include <cstdio>
#include "features/default_rules.h"
#include "biq/last_terrain_codes.h"
#include "features/map_features.h"
#include "features/start_score.h"
#include "layouts/world_block.h"
#include "map/terrain.h"

namespace {

std::string positionText(int32_t x, int32_t y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// A bitmap's tile is what its sampled pixel's colour is written as; a colour of no terrain
// is written as ocean, and said so, as the check says it.
std::string paintedTerrainText(ColourRef colour) {
    if (const std::optional<uint8_t> code = lastTerrainCodeOf(colour)) return terrainName(terrainOf(*code));
    char text[64];
    std::snprintf(text, sizeof text, "#%02X%02X%02X: no terrain (written as ocean)", redOf(colour), greenOf(colour),
                  blueOf(colour));
    return text;
}

const char* kindWord(ResourceKind kind) {
    switch (kind) {
    case ResourceKind::bonus: return "bonus";
    case ResourceKind::luxury: return "luxury";
    case ResourceKind::strategic: return "strategic";
    }
    return "";
}

// What a last-edition scenario holds on record `tile`, a line each.
std::string featuresText(const LastEditionScenario& map, size_t tile) {
    std::string text;
    // A resource number can be named only when the file has as many resource types as the default
    // rules; otherwise the number itself is shown.
    const bool defaultRules = map.resourceTypes == defaultResourceTypes;
    // The lists may be shorter than the tile count: a record past the end counts as holding
    // nothing.
    if (tile < map.resources.size() && map.resources[tile] != noResource) {
        const int32_t r = map.resources[tile];
        if (defaultRules && r >= 0 && r < defaultResourceTypes) {
            const DefaultResource& resource = defaultResources[size_t(r)];
            text += std::string("\nResource: ") + resource.name + " (" + kindWord(resource.kind) + ")";
        } else {
            text += "\nResource: number " + std::to_string(r) + " of the file's own rules";
        }
    }
    const uint32_t overlays = tile < map.overlays.size() ? map.overlays[tile] : 0;
    if (overlays & overlayGoodyHut) text += "\nGoody hut";
    if (overlays & overlayBarbarianCamp) text += "\nBarbarian camp";
    // The search needs startTiles in ascending order, and the place found gives the number: in 12,
    // 40, 90 tile 40 is start location 2.
    const auto start = std::lower_bound(map.startTiles.begin(), map.startTiles.end(), tile);
    if (start != map.startTiles.end() && *start == tile) {
        // Scored as the check scores it: terrain alone where the file numbers its resources
        // in rules of its own.
        const TileGrid grid(map.width, map.height, (map.flags & world_block::xWrapFlag) != 0);
        const std::vector<int32_t> noResources;
        const StartGround ground(grid, map.codes, map.rivers, map.bonuses);
        const StartTerms terms = startTerms(ground, defaultRules ? map.resources : noResources, tile);
        text += "\nStart location " + std::to_string(start - map.startTiles.begin() + 1) + ": score " +
                std::to_string(terms.score());
    }
    const uint8_t river = tile < map.rivers.size() ? map.rivers[tile] : 0;
    const struct {
        uint8_t bit;
        const char* name;
    } edges[] = {{riverEdgeNE, "NE"}, {riverEdgeSE, "SE"}, {riverEdgeSW, "SW"}, {riverEdgeNW, "NW"}};
    std::string riverEdges;
    for (const auto& edge : edges) {
        if (!(river & edge.bit)) continue;
        riverEdges += (riverEdges.empty() ? "" : ", ") + std::string(edge.name);
    }
    if (!riverEdges.empty()) text += "\nRiver edges: " + riverEdges;
    return text;
}

}  // namespace

std::string tileStatusText(const Surface& terrain, const LoadedGameMap* map, int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= terrain.width || y >= terrain.height) return "";
    // Without the map the terrain comes from the colours, so its codes are never read with
    // coordinates of another size.
    if (map && (map->codes.width() != terrain.width || map->codes.height() != terrain.height)) map = nullptr;
    // Both pixels of a tile give the even one: (7, 3) is sampled at (6, 3) and belongs to tile (7,
    // 3), while (7, 4) belongs to tile (6, 4).
    const int32_t sampledX = x - x % 2;
    std::string text = "Tile " + positionText(sampledX + y % 2, y) + ", pixel " + positionText(sampledX, y) + "\n";
    if (!map) return text + paintedTerrainText(getSurfacePixel(terrain, sampledX, y));
    const std::optional<FileTerrainCode> code = map->codes.at(sampledX, y);
    text += code ? terrainName(terrainOf(code->code, code->numbering)) : "no tile in the file";
    const std::optional<LastEditionScenario>& features = map->features;
    if (!features || features->width != terrain.width || features->height != terrain.height) return text;
    // Half a width of tiles per row: on a picture 100 wide, pixel (7, 3) is record 3 * 50 + 3 =
    // 153.
    return text + featuresText(*features, size_t(y) * size_t(terrain.width / 2) + size_t(x / 2));
}
