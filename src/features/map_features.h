#pragma once
// What makes a last-edition map playable, beside its terrain: each tile's resource, river
// byte, overlays (goody hut, barbarian camp) and bonus bits, and the start locations. The
// writer stores them in the TILE records, the WMAP resource counts and the SLOC section;
// see docs/formats.md, "Playable maps".
#include <cstddef>
#include <cstdint>
#include <vector>
#include "layouts/last_edition.h"

// TILE record fields (offsets from the record's length field, layouts/last_edition.h).
constexpr int32_t noResource = -1;            // +6, int32: index into the rules' resource list
constexpr uint32_t overlayGoodyHut = last_edition::overlayGoodyHut;  // +33, u32
constexpr uint32_t overlayBarbarianCamp = last_edition::overlayBarbarianCamp;
constexpr int16_t randomBarbarianTribe = 75;  // +18, int16, on every camp tile (else -1)
constexpr uint32_t bonusGrassland = last_edition::bonusGrassland;  // +43, u32
constexpr uint32_t bonusStartLocation = last_edition::bonusStartLocation;

// River byte (+4): edge bits, each stored on both tiles of the edge, and corner bits that
// follow from the edges (docs/formats.md, "Rivers").
constexpr uint8_t riverCornerN = 0x01, riverEdgeNE = 0x02, riverCornerE = 0x04, riverEdgeSE = 0x08;
constexpr uint8_t riverCornerS = 0x10, riverEdgeSW = 0x20, riverCornerW = 0x40, riverEdgeNW = 0x80;

// A start location for any civilisation (SLOC owner type 0, owner 0).
struct StartLocation {
    size_t tile;  // record index
};

struct MapFeatures {
    // Per tile, in record order; empty vectors mean "none on any tile".
    std::vector<int32_t> resources;  // noResource or a resource index
    std::vector<uint8_t> rivers;
    std::vector<uint32_t> overlays;
    std::vector<uint32_t> bonuses;
    std::vector<StartLocation> starts;  // sorted by tile index; the start bit is set on exactly these
    int32_t resourceTypes = 26;         // the resource list the indices refer to (the default rules')

    bool empty() const {
        return resources.empty() && rivers.empty() && overlays.empty() && bonuses.empty() && starts.empty();
    }
};
