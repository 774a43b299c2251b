#pragma once
// Automatic start locations: on land where a city may stand, at least the world size's
// distance between civilisations apart where the land allows, else as far apart as it
// allows. Not within 4 rows of the top or bottom of a map taller than 40 rows, nor with a
// volcano in the city radius, where the landmass has other places. One at a time, among the
// places far enough apart from those taken, by these rules in turn (spacing first, then food,
// then fresh water, then the rest):
//   1. on the landmass with the most land for each start if it gets one more (so an island
//      per player gives each island one, and landmasses get starts in proportion to their
//      land where a city may stand);
//   2. a place whose city has a food surplus at size 3 (start_score.h);
//   3. a place on better ground than forest, jungle or tundra;
//   4. the best place by the start score of its radius on the terrain and rivers alone
//      (start_score.h), a place with little land in its radius last; every place in the best
//      fifth of the map counts as good as the best, so that the starts come out alike rather
//      than one far ahead;
//   5. a place on a river or by a lake;
//   6. the one farthest from the starts already taken.
// Where that leaves two starts closer than the distance, it is run again a few times with
// other tie-breaks, and the run whose closest two are farthest apart is kept. Should even that
// come out closer than a greedy farthest-point search over the places reaches (from the first
// in tile order), the rules run again with that spacing as the distance, and where they still
// come out closer, the search's own starts are taken: no map is spaced worse than it surely
// allows. Deterministic from the seed, which breaks the remaining ties.
#include <cstddef>
#include <cstdint>
#include <vector>
#include "features/start_score.h"
#include "map/tile_grid.h"

struct StartChoice {
    std::vector<size_t> tiles;  // sorted by tile index
    int32_t closest = -1;       // the smallest distance between two of them; -1 for fewer than two
};

// The land where a city may stand, and how much of it a start needs for the map to have room
// for it: three times its city radius.
int64_t cityLandTiles(const std::vector<uint8_t>& codes);
constexpr int64_t landPerStart = 3 * 21;

// count start locations (no more than there are tiles where a city may stand). rivers: each
// tile's river byte, drawn before the starts so that they can look for fresh water (empty:
// none). landmassOf:
// each tile's continent number (continents.h), in record order. closed: per tile, true
// where no start may go, such as a painted resource or hut (empty: none closed).
StartChoice placeStarts(const TileGrid& grid, const std::vector<uint8_t>& codes, const std::vector<uint8_t>& rivers,
                        const std::vector<int32_t>& landmassOf, const std::vector<bool>& closed, int32_t count,
                        int32_t distance, uint32_t seed);
// The same over a ground already built (its bonus bits play no part): the one the scores read
// after, rather than a second search for its lakes.
StartChoice placeStarts(const StartGround& ground, const std::vector<int32_t>& landmassOf, const std::vector<bool>& closed,
                        int32_t count, int32_t distance, uint32_t seed);
