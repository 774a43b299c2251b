#pragma once
// The last edition's scenario file (version 12.8, "BICX"): what its writer writes and its
// reader takes. See docs/formats.md, "Last-edition file as written", "Header and WCHR (last
// edition)", "WMAP (last edition)" and "TILE records (last edition)".
#include <cstddef>
#include <cstdint>
#include "layouts/scenario_sections.h"
#include "layouts/world_block.h"

namespace last_edition {

constexpr int32_t majorVersion = 12;
constexpr int32_t minorVersion = 8;

// "WMAP" with the 26 resource types of the game's default rules, which a map-only file
// uses since it carries no rules of its own: a record of 272 bytes.
constexpr int32_t resourceTypes = 26;
constexpr int32_t wmapLength = sections::wmapLength(resourceTypes);
constexpr size_t wmapBytes = sections::headBytes + size_t(wmapLength);  // 284

// A tile record: an int32 length of 45 and 45 bytes. Offsets count from the length field.
constexpr uint32_t tileLength = 45;
constexpr size_t tileRecordBytes = 4 + tileLength;  // 49
constexpr size_t riverAt = 4;
constexpr size_t borderAt = 5;
constexpr size_t resourceAt = 6;  // int32, an index into the rules' resources, -1 for none
constexpr size_t imageAt = 10;
constexpr size_t sheetAt = 11;
constexpr size_t earlierOverlaysAt = 14;  // the earlier editions' bytes, 0 here
constexpr size_t earlierTerrainAt = 15;
constexpr size_t earlierBonusesAt = 16;
constexpr size_t riverCrossingAt = 17;
constexpr size_t barbarianTribeAt = 18;  // int16, -1 for none
constexpr size_t cityAt = 20;            // int16, -1 for none
constexpr size_t colonyAt = 22;          // int16, -1 for none
constexpr size_t continentAt = 24;       // int16, the index of a "CONT" record
constexpr size_t unknownSixAt = 26;      // 6 in every last-edition file
constexpr size_t victoryPointAt = 27;    // int16, 0 for a victory-point location, -1 none
constexpr size_t ruinAt = 29;            // int32
constexpr size_t overlaysAt = 33;        // u32: road, railroad, mine, ... goody hut, camp
constexpr size_t terrainAt = 38;         // the terrain code, last-edition numbering
constexpr size_t fogOfWarAt = 41;        // int16
constexpr size_t bonusesAt = 43;         // u32: bonus grassland, start location, ...
static_assert(bonusesAt + 4 + 2 == tileRecordBytes, "two unused bytes end the record");

// Bits of the overlays and bonuses fields (docs/formats.md, "Tile fields of a playable map").
constexpr uint32_t overlayGoodyHut = 0x20;
constexpr uint32_t overlayBarbarianCamp = 0x80;
constexpr uint32_t bonusGrassland = 0x01;
constexpr uint32_t bonusStartLocation = 0x08;

// A "SLOC" record: an int32 length of 16, then four int32: owner type, owner, x, y.
// Offsets count from the length field.
constexpr uint32_t slocLength = 16;
constexpr size_t slocRecordBytes = 4 + slocLength;
constexpr size_t slocOwnerTypeAt = 4;
constexpr size_t slocOwnerAt = 8;
constexpr size_t slocXAt = 12;
constexpr size_t slocYAt = 16;

// "GAME": count 1 and one record of 7,581 bytes, the same in every map-only file.
constexpr int32_t gameLength = 7581;

// A written file: the header, "WCHR", "WMAP", the heads of "TILE", "CONT", "SLOC" and the
// empty "CITY", "UNIT", "CLNY" (tag and count 0 each), and "GAME"; then 49 bytes a tile,
// 12 a continent and 20 a start location.
constexpr size_t emptySectionBytes = 8;
constexpr size_t fixedBytes = sections::headerBytes + sections::wchrBytes + wmapBytes + 3 * emptySectionBytes +
                              3 * emptySectionBytes + sections::headBytes + size_t(gameLength);
constexpr size_t contRecordBytes = 4 + size_t(sections::contLength);
static_assert(fixedBytes == 8725 && contRecordBytes == 12 && slocRecordBytes == 20, "8,725 + 49 n + 12 C + 20 S");

}  // namespace last_edition
