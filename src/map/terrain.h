#pragma once
// The terrains of the game, and how a tile's terrain byte names them (docs/formats.md,
// "Terrain numbering"). The high nibble is the terrain the game treats the tile as; the low
// nibble only the base that the terrain art draws. The game's own files put each terrain over
// one base (flood plain over desert, hills over grassland ...), but a file from another tool
// may pair them otherwise (flood plain over grassland, 0x42): such a tile is still the
// terrain its high nibble names, and the readers, the writer, the placement and the reports
// all take it so.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include "map/terrain_numbering.h"

// In the last edition's numbering, which is a superset of the earlier one's: the value of
// each terrain is its nibble in a last-edition terrain byte.
enum class Terrain : uint8_t {
    desert, plains, grassland, tundra, floodPlain, hills, mountains, forest, jungle,
    marsh, volcano, coast, sea, ocean
};
constexpr size_t terrainCount = 14;

// Code -> terrain. The terrain of a nibble in its numbering (a first-edition 9, 10, 11 is
// coast, sea, ocean); none for a nibble that names no terrain (14 and 15 in the last edition,
// 12-15 in the first).
// Inline: the placement and the repairs ask it of every tile many times over.
inline std::optional<Terrain> terrainOfNibble(uint8_t nibble, TerrainNumbering numbering = TerrainNumbering::lastEdition) {
    const uint8_t last = numbering == TerrainNumbering::firstEdition ? lastEditionNibble(nibble) : nibble;
    if (last >= terrainCount) return std::nullopt;
    return Terrain(last);
}
// The terrain the game treats a tile of this code as: its high nibble's.
inline std::optional<Terrain> terrainOf(uint8_t code, TerrainNumbering numbering = TerrainNumbering::lastEdition) {
    return terrainOfNibble(uint8_t(code >> 4), numbering);
}
// The base the terrain art draws under it: its low nibble's.
inline std::optional<Terrain> baseTerrainOf(uint8_t code, TerrainNumbering numbering = TerrainNumbering::lastEdition) {
    return terrainOfNibble(uint8_t(code & 0x0F), numbering);
}

// Land is every terrain up to volcano, water coast, sea and ocean; no terrain is neither.
constexpr bool isLand(std::optional<Terrain> t) { return t && *t <= Terrain::volcano; }
constexpr bool isWater(std::optional<Terrain> t) { return t && *t >= Terrain::coast; }
// The land terrains that the art draws as a base: desert, plains, grassland, tundra.
constexpr bool isLandBase(std::optional<Terrain> t) { return t && *t <= Terrain::tundra; }

// The base nibble itself, as the terrain-art rules and the continents take a map's bases.
constexpr uint8_t baseNibbleOf(uint8_t code) { return uint8_t(code & 0x0F); }

// "desert" ... "ocean"; "unknown terrain" for none.
const char* terrainName(std::optional<Terrain> terrain);

// Terrain -> the game's code: the code the game's own files give a terrain. A plain terrain
// over itself, flood plain over desert, hills, mountains, jungle, marsh and volcano over
// grassland, forest over `base` when that is plains or tundra and over grassland otherwise.
constexpr uint8_t gameCodeOf(Terrain terrain, std::optional<Terrain> base = std::nullopt) {
    const auto code = [](Terrain over, Terrain under) { return uint8_t(uint8_t(over) << 4 | uint8_t(under)); };
    switch (terrain) {
        case Terrain::floodPlain: return code(terrain, Terrain::desert);
        case Terrain::forest:
            return code(terrain, base == Terrain::plains || base == Terrain::tundra ? *base : Terrain::grassland);
        case Terrain::hills:
        case Terrain::mountains:
        case Terrain::jungle:
        case Terrain::marsh:
        case Terrain::volcano: return code(terrain, Terrain::grassland);
        default: return code(terrain, terrain);
    }
}

// Both at once: a file's code as the one the game's files give the terrain it names, its
// base kept only for a forest; none for a code whose high nibble names no terrain.
std::optional<uint8_t> gameTerrainCode(uint8_t code, TerrainNumbering numbering = TerrainNumbering::lastEdition);

// The sixteen codes the game's own files hold (across 145,000 tiles of 18 files made by the
// game's editor and by map makers, no other occurs): the codes gameTerrainCode gives.
extern const std::array<uint8_t, 16> gameTerrainCodes;
// Whether a last-edition code is one of them.
bool isGameTerrainCode(uint8_t code);
