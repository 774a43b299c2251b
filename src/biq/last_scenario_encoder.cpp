#include "biq/last_scenario_encoder.h"
#include <algorithm>
#include <array>
#include <cstring>
#include "bytes/byte_writer.h"
#include "biq/last_game_record.h"
#include "biq/world_sizes.h"
#include "layouts/last_edition.h"
#include "layouts/scenario_sections.h"
#include "layouts/world_block.h"

uint32_t seedOfMap(const LastMap& map) {
    uint32_t hash = 2166136261u;
    auto mix = [&hash](uint8_t byte) { hash = (hash ^ byte) * 16777619u; };
    for (int32_t side : {map.width, map.height})
        for (int k = 0; k < 4; ++k) mix(uint8_t(uint32_t(side) >> (8 * k)));
    for (uint8_t code : map.codes) mix(code);
    return hash;
}

namespace {

namespace le = last_edition;

constexpr int32_t resourceTypes = le::resourceTypes;  // the GOOD count of the default rules

int32_t integerRoot(int64_t n) {
    int64_t r = 0;
    while ((r + 1) * (r + 1) <= n) ++r;
    return int32_t(r);
}

void writeHeader(ByteWriter& w) {
    w.text("BICXVER#");
    w.int32(1);  // one record
    w.int32(sections::headerLength);
    w.int32(0);  // the editor sometimes leaves uninitialised memory here; it carries nothing
    w.int32(0);
    w.int32(le::majorVersion);
    w.int32(le::minorVersion);
    w.repeat(0, sections::descriptionBytes + sections::titleBytes);  // empty
}

void writeWorldCharacteristics(ByteWriter& w, int32_t worldSize) {
    w.head("WCHR", sections::wchrLength);
    // Selected and actual climate, barbarians, landform, ocean coverage, temperature, age.
    for (int k = 0; k < sections::worldCharacteristics; ++k) w.int32(1);
    w.int32(worldSize);  // at sections::mapSizeIndexAt
}

// How many tiles hold each resource.
std::array<int32_t, resourceTypes> resourceCounts(const MapFeatures& features) {
    std::array<int32_t, resourceTypes> counts{};
    for (int32_t r : features.resources)
        if (r >= 0 && r < resourceTypes) ++counts[size_t(r)];
    return counts;
}

void writeWorldMap(ByteWriter& w, const LastMap& map, const Continents& continents, const WorldSettings& world,
                   const MapFeatures& features) {
    w.head("WMAP", le::wmapLength);
    w.int32(resourceTypes);
    for (int32_t count : resourceCounts(features)) w.int32(count);
    world_block::WorldBlock block;
    block.landBodies = continents.landBodies;
    block.height = map.height;
    block.distanceBetweenCivs = worldSizes[world.worldSize].distanceBetweenCivs;
    block.civs = worldSizes[world.worldSize].civs;
    block.rootOfTiles = integerRoot(int64_t(map.tileCount()));
    block.width = map.width;
    // The start tiles stay -1: the game fills one slot per player when a game starts; the
    // editor's own files may leave them all -1 beside their SLOC records.
    block.seed = int32_t(world.seed);
    block.flags = (world.xWrap ? world_block::xWrapFlag : 0) | (world.polarIce ? world_block::polarIceFlag : 0);
    world_block::appendWorldBlock(w, block);
}

// A tile record (offsets of last_edition.h): the image, sheet, continent and terrain vary,
// and on a playable map the river byte, resource, barbarian tribe, overlays and bonuses.
// Every other byte is the editor's constant: no resource, tribe, city, colony or
// victory-point location (-1 each), the unknown byte 6, and 0 for the rest.
constexpr std::array<uint8_t, le::tileRecordBytes> tileTemplate = [] {
    std::array<uint8_t, le::tileRecordBytes> t{};
    t[0] = uint8_t(le::tileLength);
    for (size_t k = 0; k < 4; ++k) t[le::resourceAt + k] = 0xFF;
    for (size_t at : {le::barbarianTribeAt, le::cityAt, le::colonyAt, le::victoryPointAt}) t[at] = t[at + 1] = 0xFF;
    t[le::unknownSixAt] = 6;
    return t;
}();

using bytes::storeU16;
using bytes::storeU32;

// The bonus bits are written on every tile where the features have any or some start: as
// given, with the start bit on exactly the start tiles. Read from the features tile by tile
// rather than copied whole, which on the largest maps costs fresh memory.
bool writesBonuses(const MapFeatures& f) { return !f.starts.empty() || !f.bonuses.empty(); }
uint32_t bonusesOf(const MapFeatures& f, size_t i) {
    return (i < f.bonuses.size() ? f.bonuses[i] : 0) & ~bonusStartLocation;
}

void writeFeatures(uint8_t* record, const MapFeatures& f, bool withBonuses, size_t i) {
    if (i < f.rivers.size()) record[le::riverAt] = f.rivers[i];
    // Only the default rules' resources, which the counts count: a map-only file carries no
    // list of its own for another index to name.
    if (i < f.resources.size() && f.resources[i] >= 0 && f.resources[i] < resourceTypes)
        storeU32(record + le::resourceAt, uint32_t(f.resources[i]));
    if (i < f.overlays.size()) {
        storeU32(record + le::overlaysAt, f.overlays[i]);
        // A camp's tribe: any, chosen by the game.
        if (f.overlays[i] & overlayBarbarianCamp) storeU16(record + le::barbarianTribeAt, uint16_t(randomBarbarianTribe));
    }
    if (withBonuses) storeU32(record + le::bonusesAt, bonusesOf(f, i));
}

void writeTiles(std::vector<uint8_t>& out, const LastMap& map, const std::vector<TileGraphics>& graphics,
                const Continents& continents, const MapFeatures& features) {
    const bool withBonuses = writesBonuses(features);
    ByteWriter w(out);
    w.text("TILE");
    w.int32(int32_t(map.tileCount()));
    const size_t first = out.size();
    size_t at = first;
    out.resize(at + le::tileRecordBytes * map.tileCount());
    for (size_t i = 0; i < map.tileCount(); ++i, at += le::tileRecordBytes) {
        uint8_t* record = &out[at];
        std::memcpy(record, tileTemplate.data(), le::tileRecordBytes);
        record[le::imageAt] = graphics[i].image;
        record[le::sheetAt] = graphics[i].sheet;
        storeU16(record + le::continentAt, uint16_t(continents.numberOfTile[i]));
        record[le::terrainAt] = map.codes[i];
        writeFeatures(record, features, withBonuses, i);
    }
    for (const StartLocation& s : features.starts)
        if (s.tile < map.tileCount())
            storeU32(&out[first + s.tile * le::tileRecordBytes] + le::bonusesAt, bonusesOf(features, s.tile) | bonusStartLocation);
}

// Owner type 0 and owner 0: any civilisation may start there. Sorted by tile index, as the
// editor writes them.
void writeStartLocations(ByteWriter& w, const LastMap& map, const MapFeatures& features) {
    std::vector<size_t> tiles;
    for (const StartLocation& s : features.starts)
        if (s.tile < map.tileCount()) tiles.push_back(s.tile);
    std::sort(tiles.begin(), tiles.end());
    tiles.erase(std::unique(tiles.begin(), tiles.end()), tiles.end());
    w.text("SLOC");
    w.int32(int32_t(tiles.size()));
    for (size_t tile : tiles) {
        w.int32(int32_t(le::slocLength));
        w.int32(0);  // owner type and owner
        w.int32(0);
        w.int32(map.xOf(tile));
        w.int32(map.yOf(tile));
    }
}

}  // namespace

std::vector<uint8_t> encodeLastScenario(const LastMap& map, const std::vector<TileGraphics>& graphics,
                                         const Continents& continents, const WorldSettings& world) {
    return encodeLastScenario(map, graphics, continents, world, MapFeatures{});
}

std::vector<uint8_t> encodeLastScenario(const LastMap& map, const std::vector<TileGraphics>& graphics,
                                         const Continents& continents, const WorldSettings& world,
                                         const MapFeatures& features) {
    std::vector<uint8_t> out;
    out.reserve(le::fixedBytes + le::tileRecordBytes * map.tileCount() + le::contRecordBytes * continents.bodies.size() +
                le::slocRecordBytes * features.starts.size());
    ByteWriter w(out);
    writeHeader(w);
    writeWorldCharacteristics(w, world.worldSize);
    writeWorldMap(w, map, continents, world, features);
    writeTiles(out, map, graphics, continents, features);
    w.text("CONT");
    w.int32(int32_t(continents.bodies.size()));
    for (const ContinentBody& body : continents.bodies) {
        w.int32(sections::contLength);
        w.int32(body.landClass);
        w.int32(body.tiles);
    }
    writeStartLocations(w, map, features);
    for (const char* empty : {"CITY", "UNIT", "CLNY"}) {
        w.text(empty);
        w.int32(0);
    }
    appendLastGameSection(out);
    return out;
}
