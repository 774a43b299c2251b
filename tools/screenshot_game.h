#pragma once
// The saved game the screenshots show: the terrain of a sample map, as the writer would
// classify it, with the units and cities of two players on its land.
#include <cstdint>
#include <vector>
#include "image/image.h"
#include "map/terrain_classes.h"
#include "../tests/gui/saved_game_builder.h"

namespace screenshots {

struct Placed {
    int32_t x, y;
};

// Player 1 (owner value 3) and player 2 (owner value 5).
constexpr Placed firstPlayersUnits[] = {{30, 40}, {34, 44}, {50, 30}, {50, 30}, {62, 56}};
constexpr Placed firstPlayersCities[] = {{50, 30}, {40, 60}};
constexpr Placed secondPlayersUnits[] = {{70, 44}, {72, 46}, {24, 36}};
constexpr Placed secondPlayersCities[] = {{70, 44}};
// The tile whose labels the screenshot shows: two units of player 1 and a city.
constexpr Placed labelledTile{50, 30};

inline std::vector<uint8_t> gameOnMap(const Image& map) {
    gui_testing::SavedGameBuilder game;
    game.leader(3, 1).leader(5, 2);
    game.world(map.width, [&map](int32_t x, int32_t y) {
        return classifyColour(map.pixels[size_t(y) * size_t(map.width) + size_t(x)]).terrainCode;
    });
    int32_t type = 1;
    for (const Placed& p : firstPlayersUnits) game.unit(p.x, p.y, 3, type++);
    for (const Placed& p : secondPlayersUnits) game.unit(p.x, p.y, 5, type++);
    game.city(uint16_t(firstPlayersCities[0].x), uint16_t(firstPlayersCities[0].y), 3, "Westhaven", 7);
    game.city(uint16_t(firstPlayersCities[1].x), uint16_t(firstPlayersCities[1].y), 3, "Lowmoor", 3);
    game.city(uint16_t(secondPlayersCities[0].x), uint16_t(secondPlayersCities[0].y), 5, "Eastcliff", 5);
    return game.bytes();
}

}  // namespace screenshots
