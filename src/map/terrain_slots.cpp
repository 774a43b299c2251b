#include "map/terrain_slots.h"

// Slots 0-13 are sampled 27 pixels apart; the marker slots at 403 and 431.
const std::array<TerrainSlot, 16> terrainSlots{{
    {"desert", 22, 34, 0x41DFE7, {2, 0x00}},
    {"plains", 22, 61, 0x4AA6CE, {1, 0x11}},
    {"grassland", 22, 88, 0x298E84, {5, 0x22}},
    {"tundra", 22, 115, 0xE7E7D6, {0, 0x33}},
    {"flood plain", 22, 142, 0xB5EFEF, {3, 0x40}},
    {"hills", 22, 169, 0x2163AB, {4, 0x52}},
    {"mountains", 22, 196, 0x103052, {5, 0x62}},
    {"forest/plains", 22, 223, 0x1F8350, {5, 0x71}},
    {"forest/grass", 22, 250, 0x29795A, {5, 0x72}},
    {"forest/tundra", 22, 277, 0x96FA96, {0, 0x73}},
    {"jungle", 22, 304, 0x3D653D, {5, 0x82}},
    {"sea", 22, 331, 0x847910, {6, 0xAA}},
    {"coast", 22, 358, 0x9C9E18, {7, 0x99}},
    {"ocean", 22, 385, 0x524100, {8, 0xBB}},
    {"unit marker", 22, 403, 0xF503F5, {0, 0}},
    {"city marker", 22, 431, 0x0118B8, {0, 0}},
}};
