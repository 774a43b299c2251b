#pragma once
// A game file's map and world as the last-edition writer takes them, so that a loaded
// scenario or saved game is written as it is rather than as the view's colours show it.
#include "biq/last_map.h"
#include "biq/last_scenario_options.h"
#include "features/map_features.h"
#include "gamefiles/last_edition_scenario.h"
#include "gamefiles/scenario_world.h"
#include "gamefiles/tile_code_grid.h"

// The grid's width x height map, each tile's terrain as the game's own files write it
// (gameTerrainCode: a code of no game file becomes the one of the terrain the game treats
// it as, which is what the export's colour of it converts to). A tile the grid lacks (a
// file cut short) or whose code names no terrain becomes ocean, as in the export. The tile
// of record i is the grid's pair at (2 (i mod (w/2)), i div (w/2)), where the readers put it.
LastMap lastMapOfTiles(const TileCodeGrid& grid);

// The options that write a file's world settings again: its world size where the file holds
// one of the five (0 tiny .. 4 huge; the writer then takes that size's distance between
// civilisations and their number), its x-wrap and polar ice where it holds the flags. What
// the file lacks keeps the value in `defaults`. A y-wrap is not kept: the writer writes none.
// No rivers are drawn: a map that comes with a game file has the rivers its maker gave it
// (kept where it holds them, optionsKeepingFeatures) or none, and --rivers auto still asks.
LastEditionOptions lastOptionsLike(const ScenarioWorld& world, LastEditionOptions defaults = {});

// What a last-edition scenario holds beside its terrain (last_edition_scenario.h) as the
// writer takes it: its start locations, goody huts, barbarian camps and river bytes, and its
// resources only when it numbers them in the default rules' list (a file with rules of its
// own names others by those numbers; an index outside the list is none), and its bonus
// grassland bits when it holds any feature (the writer then adds none). Its other bonus bits and the overlays other than huts and camps (roads,
// mines and the like) are left out.
MapFeatures mapFeaturesOfFile(const LastEditionScenario& file);
// Whether the file numbers its resources in the default rules' list of 26.
bool usesDefaultResources(const LastEditionScenario& file);

// The options that write a loaded last-edition scenario's features again over `options`:
// its start locations, goody huts, barbarian camps and rivers, and its resources when it
// uses the default rules, taken as painted (and moved to the nearest tile that allows them
// where the terrain as written does not); a kind it has none of is placed as `options`
// says. The file's features must be of the map's size (a file whose are not keeps none).
LastEditionOptions optionsKeepingFeatures(const LastEditionScenario& file, LastEditionOptions options);
