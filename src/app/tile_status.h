#pragma once
// The words of the side panel's status line for the map pixel under the mouse: the tile it
// belongs to, named as "tilewerk check" names tiles ("tile (x, y), sampled at pixel (x, y)":
// the pair of pixels (2k, y) and (2k + 1, y) is the tile (2k + y mod 2, y)), its terrain and,
// for a last-edition scenario, what lies on it: resource, goody hut, barbarian camp, start
// location (numbered 1, 2, ... in tile order, with its score) and the river edges.
#include <cstdint>
#include <string>
#include "map/loaded_game_map.h"
#include "map/surface.h"

// One line per fact, joined by '\n'; empty outside the picture. terrain: the picture on show;
// map: the game file it was rebuilt from (its codes name the terrain, its features what lies
// on it), or null for a bitmap, whose terrain is the colour of the tile's sampled pixel. A
// map whose size is not the picture's is taken as none.
std::string tileStatusText(const Surface& terrain, const LoadedGameMap* map, int32_t x, int32_t y);
