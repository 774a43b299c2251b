#include "scenario/scenario_writer.h"
#include <array>
#include <cstring>
#include "bytes/byte_writer.h"
#include "layouts/first_edition.h"
#include "map/map_size.h"
#include "map/surface.h"
#include "map/terrain_classes.h"
#include "platform/platform.h"

namespace {

namespace fe = first_edition;

void writeHeader(ByteWriter& w) {
    w.text("BIC VER#");
    w.int32(1);  // one record
    w.int32(sections::headerLength);
    w.int32(0);  // two fields that carry nothing
    w.int32(0);
    w.int32(fe::majorVersion);
    w.int32(fe::minorVersion);
    w.repeat(0, sections::descriptionBytes + sections::titleBytes);  // written empty
}

void writeWorldCharacteristics(ByteWriter& w, int32_t sizeIndex) {
    w.head("WCHR", sections::wchrLength);
    // Selected and actual climate, barbarians, landform, ocean coverage, temperature, age.
    for (int i = 0; i < sections::worldCharacteristics; ++i) w.int32(1);
    w.int32(sizeIndex);  // at sections::mapSizeIndexAt, where the reader takes it
}

// The 22 resource counts as the game's own 2.5 files hold them: fixed values, the same for
// every map, that the game does not take as counts. Counts 9-16 spell "TINY" and zeros
// whatever the map's size.
void writeResourceCounts(ByteWriter& w) {
    for (int32_t v : {0, 16, 1000, 0, 0, 4575010, 18096016, 4585752, 3}) w.int32(v);  // counts 0-8
    w.text("TINY");
    w.repeat(0, 28);
    for (int32_t v : {100, 1, 8, 100, 0}) w.int32(v);  // counts 17-21
}

void writeWorldMap(ByteWriter& w, const MapSize& size) {
    w.head("WMAP", fe::wmapLength);
    w.int32(fe::resourceTypes);
    writeResourceCounts(w);
    world_block::WorldBlock block;
    block.landBodies = -1;  // as the game's 2.5 files hold it
    block.height = size.side;
    block.distanceBetweenCivs = size.sizeValueA;
    block.civs = size.sizeValueB;
    block.rootOfTiles = 70;  // the root for 100 x 100, written for every size
    block.width = size.side;
    block.seed = 0;
    block.flags = world_block::xWrapFlag | world_block::polarIceFlag;
    world_block::appendWorldBlock(w, block);
}

// A tile record: only the sheet (terrainClass) and terrain (terrainCode) bytes vary from
// tile to tile. The rest is the same on every tile: no river, border, image, overlay or
// bonus; no resource, barbarian tribe, city or colony (-1); continent 0, the one "CONT"
// record.
constexpr std::array<uint8_t, fe::tileRecordBytes> tileTemplate = [] {
    std::array<uint8_t, fe::tileRecordBytes> t{};
    t[0] = fe::tileLengthOfVersion2;
    for (size_t k = 0; k < 4; ++k) t[fe::resourceAt + k] = 0xFF;
    for (size_t at : {fe::barbarianTribeAt, fe::cityAt, fe::colonyAt}) t[at] = t[at + 1] = 0xFF;
    return t;
}();

void writeTiles(std::vector<uint8_t>& bytes, const MapSize& size, const Surface& terrain) {
    size_t at = bytes.size();
    bytes.resize(at + fe::tileRecordBytes * size_t(size.tileCount));
    // Maps are painted in large areas of one colour: remember the last classification.
    ColourRef lastColour = invalidColour;
    TerrainPair lastPair = classifyColour(lastColour);
    for (int32_t y = 0; y < size.side; ++y) {
        for (int32_t x = 0; x < size.side; x += 2) {
            const ColourRef colour = getSurfacePixel(terrain, x, y);
            if (colour != lastColour) {
                lastColour = colour;
                lastPair = classifyColour(colour);
            }
            std::memcpy(&bytes[at], tileTemplate.data(), fe::tileRecordBytes);
            bytes[at + fe::sheetAt] = lastPair.terrainClass;
            bytes[at + fe::terrainAt] = lastPair.terrainCode;
            at += fe::tileRecordBytes;
        }
    }
}

// One body, of class 0 (water), holding every tile: the body each tile's continent names.
void writeContinents(ByteWriter& w, const MapSize& size) {
    w.head("CONT", sections::contLength);
    w.int32(0);
    w.int32(size.tileCount);
}

}  // namespace

std::vector<uint8_t> encodeScenario(int32_t sizeIndex, const Surface& terrain) {
    const MapSize* size = mapSizeAt(sizeIndex);
    if (!size) return {};
    std::vector<uint8_t> bytes;
    bytes.reserve(fe::fixedBytes + fe::tileRecordBytes * size_t(size->tileCount));
    ByteWriter w(bytes);
    writeHeader(w);
    writeWorldCharacteristics(w, sizeIndex);
    writeWorldMap(w, *size);
    w.text("TILE");
    w.int32(size->tileCount);
    writeTiles(bytes, *size, terrain);
    writeContinents(w, *size);
    return bytes;
}

bool writeScenario(const std::string& path) {
    std::string whyNot;
    return writeScenario(path, whyNot);
}

bool writeScenario(const std::string& path, std::string& whyNot) {
    if (!mapSizeAt(mapSizeIndex)) {
        whyNot = "no map of one of the six sizes is loaded";
        return false;
    }
    return platform::replaceFile(path, encodeScenario(mapSizeIndex, terrainSurface), whyNot);
}
