#pragma once
// Terrain codes: the low nibble is the base terrain, the high nibble the overlay. The first
// and second editions number them 0 desert, 1 plains, 2 grassland, 3 tundra, 4 flood plain,
// 5 hills, 6 mountains, 7 forest, 8 jungle, 9 coast, 10 sea, 11 ocean. The last edition adds
// 9 marsh and 10 volcano and moves coast, sea and ocean to 11, 12 and 13.
#include <cstdint>

// Which of the two numberings a file's terrain code is in.
enum class TerrainNumbering : uint8_t { firstEdition, lastEdition };

// A last-edition code in the first edition's numbering, so that the palette shows it:
// each nibble 0-8 stays, marsh becomes jungle (8), volcano mountains (6), 11-13 become 9-11.
// Nibbles 14 and 15 name no terrain in either numbering and stay as they are.
uint8_t firstEditionCode(uint8_t lastEditionCode);

// A first-edition nibble in the last edition's numbering: 0-8 stay, coast, sea and ocean
// (9-11) become 11-13. Nibbles 12-15 name no terrain in the first edition and give 15, which
// names none in the last either.
uint8_t lastEditionNibble(uint8_t firstEditionNibble);
// Both nibbles of a first-edition code so.
uint8_t lastEditionCode(uint8_t firstEditionCode);
