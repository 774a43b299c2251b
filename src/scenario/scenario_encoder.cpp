#include "scenario/scenario_encoder.h"
#include "map/terrain_classes.h"
#include "scenario/byte_writer.h"

namespace {

void writeHeader(ByteWriter& w) {
    w.text("BIC VER#");
    w.int32(1);
    w.int32(720);
    w.int32(0);
    w.int32(0);
    w.int32(2);
    w.int32(5);
    w.repeat(0, 640 + 64);  // the two text fields, written empty
}

void writeWorldCharacteristics(ByteWriter& w, int32_t sizeIndex) {
    w.head("WCHR", 52);
    for (int i = 0; i < 12; ++i) w.int32(1);
    w.int32(sizeIndex);
}

void writeWorldMap(ByteWriter& w, const MapSize& size) {
    w.head("WMAP", 256);
    for (int32_t v : {22, 0, 16, 1000, 0, 0, 4575010, 18096016, 4585752, 3}) w.int32(v);
    w.text("TINY");  // the same four letters for every size
    w.repeat(0, 28);
    for (int32_t v : {100, 1, 8, 100, 0}) w.int32(v);
    w.int16(-1);
    w.int16(-1);
    w.int32(size.side);  // height
    w.int32(size.sizeValueA);
    w.int32(size.sizeValueB);
    w.int32(70);
    w.int32(0);
    w.int32(size.side);  // width
    w.repeat(0xFF, 128);
    w.int32(0);
    w.int32(5);
}

void writeTile(ByteWriter& w, TerrainPair pair) {
    w.int32(22);
    w.int16(0);
    w.int16(-1);
    w.int16(-1);
    w.byte(0);
    w.byte(pair.terrainClass);
    w.repeat(0, 3);
    w.byte(pair.terrainCode);
    w.repeat(0, 2);
    w.repeat(0xFF, 6);
    w.repeat(0, 2);
}

}  // namespace

std::vector<uint8_t> encodeScenario(int32_t sizeIndex, const Surface& terrain) {
    const MapSize* size = mapSizeAt(sizeIndex);
    if (!size) return {};
    std::vector<uint8_t> bytes;
    bytes.reserve(scenarioFixedBytes + tileRecordBytes * size_t(size->tileCount));
    ByteWriter w(bytes);
    writeHeader(w);
    writeWorldCharacteristics(w, sizeIndex);
    writeWorldMap(w, *size);
    w.text("TILE");
    w.int32(size->tileCount);
    for (int32_t y = 0; y < size->side; ++y) {
        for (int32_t x = 0; x < size->side; x += 2) writeTile(w, classifyColour(getSurfacePixel(terrain, x, y)));
    }
    w.head("CONT", 8);
    w.int32(0);
    w.int32(size->tileCount);
    return bytes;
}
