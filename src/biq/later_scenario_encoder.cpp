#include "biq/later_scenario_encoder.h"
#include <algorithm>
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

// How many tiles hold each resource.
std::array<int32_t, resourceTypes> resourceCounts(const MapFeatures& features) {
    std::array<int32_t, resourceTypes> counts{};
    for (int32_t r : features.resources)
        if (r >= 0 && r < resourceTypes) ++counts[size_t(r)];
    return counts;
}

void writeWorldMap(ByteWriter& w, const LaterMap& map, const Continents& continents, const LaterScenarioLayout& l,
                   const MapFeatures& features) {
    w.head("WMAP", 4 + 4 * resourceTypes + 164);
    w.int32(resourceTypes);
    for (int32_t count : resourceCounts(features)) w.int32(count);
    // The world block.
    w.int32(continents.landBodies);
    w.int32(map.height);
    w.int32(worldSizes[l.worldSize].distanceBetweenCivs);
    w.int32(worldSizes[l.worldSize].civs);
    w.int32(integerRoot(int64_t(map.tileCount())));
    w.int32(0);
    w.int32(map.width);
    // The game fills one slot per player when a game starts; the editor's own files may
    // leave them all -1 beside their SLOC records.
    for (int32_t k = 0; k < playerSlots; ++k) w.int32(-1);
    w.int32(int32_t(l.seed));
    w.int32((l.xWrap ? 1 : 0) | (l.polarIce ? 4 : 0));
}

// A tile record: the length 45, then data bytes; the image (6), sheet (7), continent (20)
// and terrain (34) vary, and on a playable map the river byte (0), resource (2), barbarian
// tribe (14), overlays (29) and bonuses (39); every other byte is the editor's constant.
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
constexpr size_t riverAt = 4 + 0, resourceAt = 4 + 2, tribeAt = 4 + 14, overlaysAt = 4 + 29, bonusesAt = 4 + 39;
constexpr size_t imageAt = 4 + 6, sheetAt = 4 + 7, continentAt = 4 + 20, terrainAt = 4 + 34;

void put32(uint8_t* at, uint32_t value) {
    for (int k = 0; k < 4; ++k) at[k] = uint8_t(value >> (8 * k));
}

// The bonus bits of each tile: as given, with the start bit on exactly the start tiles.
std::vector<uint32_t> bonusesOf(const MapFeatures& features, size_t tiles) {
    std::vector<uint32_t> bonuses = features.bonuses;
    if (features.starts.empty() && bonuses.empty()) return bonuses;
    bonuses.resize(tiles, 0);
    for (uint32_t& b : bonuses) b &= ~bonusStartLocation;
    for (const StartLocation& s : features.starts)
        if (s.tile < tiles) bonuses[s.tile] |= bonusStartLocation;
    return bonuses;
}

void writeFeatures(uint8_t* record, const MapFeatures& f, const std::vector<uint32_t>& bonuses, size_t i) {
    if (i < f.rivers.size()) record[riverAt] = f.rivers[i];
    // Only the default rules' resources, which the counts count: a map-only file carries no
    // list of its own for another index to name.
    if (i < f.resources.size() && f.resources[i] >= 0 && f.resources[i] < resourceTypes)
        put32(record + resourceAt, uint32_t(f.resources[i]));
    if (i < f.overlays.size()) {
        put32(record + overlaysAt, f.overlays[i]);
        if (f.overlays[i] & overlayBarbarianCamp) {  // a camp's tribe: any, chosen by the game
            record[tribeAt] = uint8_t(uint16_t(randomBarbarianTribe));
            record[tribeAt + 1] = uint8_t(uint16_t(randomBarbarianTribe) >> 8);
        }
    }
    if (i < bonuses.size()) put32(record + bonusesAt, bonuses[i]);
}

void writeTiles(std::vector<uint8_t>& out, const LaterMap& map, const std::vector<TileGraphics>& graphics,
                const Continents& continents, const MapFeatures& features) {
    const std::vector<uint32_t> bonuses = bonusesOf(features, map.tileCount());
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
        writeFeatures(record, features, bonuses, i);
    }
}

// Owner type 0 and owner 0: any civilisation may start there. Sorted by tile index, as the
// editor writes them.
void writeStartLocations(ByteWriter& w, const LaterMap& map, const MapFeatures& features) {
    std::vector<size_t> tiles;
    for (const StartLocation& s : features.starts)
        if (s.tile < map.tileCount()) tiles.push_back(s.tile);
    std::sort(tiles.begin(), tiles.end());
    tiles.erase(std::unique(tiles.begin(), tiles.end()), tiles.end());
    w.text("SLOC");
    w.int32(int32_t(tiles.size()));
    for (size_t tile : tiles) {
        w.int32(16);
        w.int32(0);
        w.int32(0);
        w.int32(map.xOf(tile));
        w.int32(map.yOf(tile));
    }
}

}  // namespace

std::vector<uint8_t> encodeLaterScenario(const LaterMap& map, const std::vector<TileGraphics>& graphics,
                                         const Continents& continents, const LaterScenarioLayout& layout) {
    return encodeLaterScenario(map, graphics, continents, layout, MapFeatures{});
}

std::vector<uint8_t> encodeLaterScenario(const LaterMap& map, const std::vector<TileGraphics>& graphics,
                                         const Continents& continents, const LaterScenarioLayout& layout,
                                         const MapFeatures& features) {
    std::vector<uint8_t> out;
    out.reserve(8725 + 49 * map.tileCount() + 12 * continents.bodies.size() + 20 * features.starts.size());
    ByteWriter w(out);
    writeHeader(w);
    writeWorldCharacteristics(w, layout.worldSize);
    writeWorldMap(w, map, continents, layout, features);
    writeTiles(out, map, graphics, continents, features);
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
