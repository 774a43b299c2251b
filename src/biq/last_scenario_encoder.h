#pragma once
// The bytes of a map-only last-edition scenario, laid out as the game's editor lays it out:
//   header 736, WCHR 64, WMAP 284, TILE 8 + 49 per tile, CONT 8 + 12 per body,
//   SLOC 8 + 20 per start location, CITY, UNIT, CLNY empty (8 each), GAME 7,593:
//   8,725 + 49 n + 12 C + 20 S bytes for n tiles, C bodies and S start locations.
// The features of a playable map (map_features.h) go into the tile records (river byte,
// resource, barbarian tribe of a camp, overlays, bonuses with the start bit on exactly the
// start tiles), the WMAP resource counts and the SLOC records; the WMAP start slots stay -1.
#include <cstdint>
#include <optional>
#include <vector>
#include "biq/continents.h"
#include "biq/last_map.h"
#include "features/map_features.h"
#include "biq/terrain_graphics.h"

struct WorldSettings {
    int32_t worldSize = 2;
    bool xWrap = true;
    bool polarIce = true;
    uint32_t seed = 0;  // stored in WMAP; the game's editor keeps its map generator's seed there
};

// The whole file. map must be of an allowed size and free of undrawable junctions; graphics
// and continents are those computed for it. The features' per-tile lists are empty or of the
// map's tile count, their resources the default rules' (0-25; any other index is written as
// none), their starts tiles of the map.
std::vector<uint8_t> encodeLastScenario(const LastMap& map, const std::vector<TileGraphics>& graphics,
                                         const Continents& continents, const WorldSettings& world,
                                         const MapFeatures& features);
// A map of terrain only: no resources, rivers, huts or start locations.
std::vector<uint8_t> encodeLastScenario(const LastMap& map, const std::vector<TileGraphics>& graphics,
                                         const Continents& continents, const WorldSettings& world);

// A seed for a map that has none given: FNV-1a over the size and the terrain codes, so the
// same map always gives the same file.
uint32_t seedOfMap(const LastMap& map);
