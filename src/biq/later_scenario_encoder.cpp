#include "biq/later_scenario_encoder.h"
#include <array>
#include <cstdlib>
#include <cstring>
#include "bytes/byte_writer.h"
#include "biq/later_game_record.h"

const WorldSize worldSizes[5] = {
    {"Tiny", 60, 11, 4}, {"Small", 80, 11, 6}, {"Standard", 100, 12, 8}, {"Large", 130, 18, 12}, {"Huge", 160, 24, 16},
};

int32_t nearestWorldSize(int32_t width, int32_t height) {
    const int64_t area = int64_t(width) * height;
    int32_t best = 0;
    for (int32_t k = 1; k < 5; ++k) {
        const int64_t d = int64_t(worldSizes[k].dimension) * worldSizes[k].dimension;
        const int64_t b = int64_t(worldSizes[best].dimension) * worldSizes[best].dimension;
        if (std::llabs(d - area) < std::llabs(b - area)) best = k;
    }
    return best;
}

uint32_t seedOfMap(const LaterMap& map) {
    uint32_t hash = 2166136261u;
    auto mix = [&hash](uint8_t byte) { hash = (hash ^ byte) * 16777619u; };
    for (int32_t side : {map.width, map.height})
        for (int k = 0; k < 4; ++k) mix(uint8_t(uint32_t(side) >> (8 * k)));
    for (uint8_t code : map.codes) mix(code);
    return hash;
}

namespace {

constexpr int32_t resourceTypes = 26;  // the GOOD count of the default rules
constexpr int32_t playerSlots = 32;
constexpr int32_t tileRecordLength = 45;

int32_t integerRoot(int64_t n) {
    int64_t r = 0;
    while ((r + 1) * (r + 1) <= n) ++r;
    return int32_t(r);
}

void writeHeader(ByteWriter& w) {
    w.text("BICXVER#");
    w.int32(1);
    w.int32(720);
    w.int32(0);  // the editor sometimes leaves uninitialised memory here; it carries nothing
    w.int32(0);
    w.int32(12);  // version 12.8
    w.int32(8);
    w.repeat(0, 640 + 64);  // description and title, empty
}

void writeWorldCharacteristics(ByteWriter& w, int32_t worldSize) {
    w.head("WCHR", 52);
    for (int k = 0; k < 12; ++k) w.int32(1);  // climate, barbarians, landform, oceans, temperature, age
    w.int32(worldSize);
}

void writeWorldMap(ByteWriter& w, const LaterMap& map, const Continents& continents, const LaterScenarioLayout& l) {
    w.head("WMAP", 4 + 4 * resourceTypes + 164);
    w.int32(resourceTypes);
    for (int32_t k = 0; k < resourceTypes; ++k) w.int32(0);  // no tile holds a resource
    // The world block.
    w.int32(continents.landBodies);
    w.int32(map.height);
    w.int32(worldSizes[l.worldSize].distanceBetweenCivs);
    w.int32(worldSizes[l.worldSize].civs);
    w.int32(integerRoot(int64_t(map.tileCount())));
    w.int32(0);
    w.int32(map.width);
    for (int32_t k = 0; k < playerSlots; ++k) w.int32(-1);  // no start locations
    w.int32(int32_t(l.seed));
    w.int32((l.xWrap ? 1 : 0) | (l.polarIce ? 4 : 0));
}

// A tile record: the length 45, then data bytes; the image (6), sheet (7), continent (20)
// and terrain (34) vary, every other byte is the editor's constant for a terrain-only map.
constexpr uint8_t tileTemplate[4 + tileRecordLength] = {  // 49 bytes
    45,   0,    0,    0,                       // record length
    0,    0,    0xFF, 0xFF, 0xFF, 0xFF,        // river, border, resource -1
    0,    0,    0,    0,    0,    0,    0, 0,  // image, sheet, unknown, earlier editions' bytes, river crossing
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,        // barbarian tribe, city, colony -1
    0,    0,    6,    0xFF, 0xFF,              // continent, unknown 6, victory-point location -1
    0,    0,    0,    0,    0,    0,    0, 0,  // ruin, overlays
    0,    0,    0,    0,    0,    0,           // unknown, terrain, unknown, fog of war
    0,    0,    0,    0,    0,    0,           // bonuses, unknown
};
constexpr size_t imageAt = 4 + 6, sheetAt = 4 + 7, continentAt = 4 + 20, terrainAt = 4 + 34;

void writeTiles(std::vector<uint8_t>& out, const LaterMap& map, const std::vector<TileGraphics>& graphics,
                const Continents& continents) {
    ByteWriter w(out);
    w.text("TILE");
    w.int32(int32_t(map.tileCount()));
    size_t at = out.size();
    out.resize(at + sizeof tileTemplate * map.tileCount());
    for (size_t i = 0; i < map.tileCount(); ++i, at += sizeof tileTemplate) {
        uint8_t* record = &out[at];
        std::memcpy(record, tileTemplate, sizeof tileTemplate);
        record[imageAt] = graphics[i].image;
        record[sheetAt] = graphics[i].sheet;
        const uint16_t continent = uint16_t(continents.numberOfTile[i]);
        record[continentAt] = uint8_t(continent);
        record[continentAt + 1] = uint8_t(continent >> 8);
        record[terrainAt] = map.codes[i];
    }
}

// ---- The features of a playable map, stored over the terrain-only bytes above. ----
// TILE fields from the record's length field: river byte +4, resource +6 (int32), barbarian
// tribe +18 (int16, on camps), overlays +33 (u32), bonuses +43 (u32, the start bit on start
// tiles); WMAP: the count of each resource at +16 + 4i; SLOC: 16-byte records, owner type 0,
// owner 0, x, y, in tile order.
constexpr size_t resourceCountsAt = 736 + 64 + 16;  // WMAP follows the header and WCHR
constexpr size_t riverAt = 4, resourceAt = 6, tribeAt = 18, overlaysAt = 33, bonusesAt = 43;

void putInt(uint8_t* at, uint32_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) at[k] = uint8_t(value >> (8 * k));
}

void storeFeatures(std::vector<uint8_t>& out, size_t firstRecordAt, const MapFeatures& f) {
    std::array<uint32_t, resourceTypes> counts{};
    std::vector<bool> start;
    for (const StartLocation& s : f.starts) {
        if (s.tile >= start.size()) start.resize(s.tile + 1, false);
        start[s.tile] = true;
    }
    const size_t tiles = (out.size() - firstRecordAt) / sizeof tileTemplate;
    for (size_t i = 0; i < tiles; ++i) {
        uint8_t* record = &out[firstRecordAt + i * sizeof tileTemplate];
        if (i < f.rivers.size()) record[riverAt] = f.rivers[i];
        if (i < f.resources.size() && f.resources[i] >= 0 && f.resources[i] < resourceTypes) {
            putInt(record + resourceAt, uint32_t(f.resources[i]), 4);
            ++counts[size_t(f.resources[i])];
        }
        const uint32_t overlays = i < f.overlays.size() ? f.overlays[i] : 0;
        putInt(record + overlaysAt, overlays, 4);
        if (overlays & overlayBarbarianCamp) putInt(record + tribeAt, uint32_t(uint16_t(randomBarbarianTribe)), 2);
        uint32_t bonuses = i < f.bonuses.size() ? f.bonuses[i] : 0;
        if (i < start.size() && start[i]) bonuses |= bonusStartLocation;
        putInt(record + bonusesAt, bonuses, 4);
    }
    for (size_t k = 0; k < counts.size(); ++k) putInt(&out[resourceCountsAt + 4 * k], counts[k], 4);
}

void writeStartLocations(ByteWriter& w, const LaterMap& map, const MapFeatures& f) {
    w.text("SLOC");
    w.int32(int32_t(f.starts.size()));
    for (const StartLocation& s : f.starts) {
        w.int32(16);
        w.int32(0);  // any civilisation
        w.int32(0);
        w.int32(map.xOf(s.tile));
        w.int32(map.yOf(s.tile));
    }
}

}  // namespace

std::vector<uint8_t> encodeLaterScenario(const LaterMap& map, const std::vector<TileGraphics>& graphics,
                                         const Continents& continents, const LaterScenarioLayout& layout,
                                         const MapFeatures& features) {
    std::vector<uint8_t> out;
    out.reserve(8725 + 49 * map.tileCount() + 12 * continents.bodies.size() + 20 * features.starts.size());
    ByteWriter w(out);
    writeHeader(w);
    writeWorldCharacteristics(w, layout.worldSize);
    writeWorldMap(w, map, continents, layout);
    const size_t firstRecordAt = out.size() + 8;
    writeTiles(out, map, graphics, continents);
    if (!features.empty()) storeFeatures(out, firstRecordAt, features);
    w.text("CONT");
    w.int32(int32_t(continents.bodies.size()));
    for (const ContinentBody& body : continents.bodies) {
        w.int32(8);
        w.int32(body.landClass);
        w.int32(body.tiles);
    }
    writeStartLocations(w, map, features);
    for (const char* empty : {"CITY", "UNIT", "CLNY"}) {
        w.text(empty);
        w.int32(0);
    }
    appendLaterGameSection(out);
    return out;
}
