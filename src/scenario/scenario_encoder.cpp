/*
 * Builds a complete scenario file in memory from a map size row and a terrain surface. The section
 * writers append to one shared byte vector, so the order of calls in encodeScenario is the order
 * in the file. The lengths are literals that must agree with what each writer emits after them.
 */
#include "scenario/scenario_encoder.h"
#include <array>
#include <cstring>
#include "map/terrain_classes.h"
#include "bytes/byte_writer.h"

namespace {

// 720 counts the bytes after itself: four int32 values (16) and the 704 bytes of text fields.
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

// 52 is thirteen int32 values: the twelve ones and the size row.
void writeWorldCharacteristics(ByteWriter& w, int32_t sizeIndex) {
    w.head("WCHR", 52);
    for (int i = 0; i < 12; ++i) w.int32(1);
    w.int32(sizeIndex);
}

// The fields below must add up to 256 bytes: 92 up to the two int16 values, 4 for those, 24 for
// the six int32 values from height to width, then 128 and 8.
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

// A tile record: 22 (the bytes that follow), 0, -1, -1, 0, then terrainClass at 11 and
// terrainCode at 15; only those two bytes vary from tile to tile.
constexpr std::array<uint8_t, tileRecordBytes> tileTemplate{
    22, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0};
constexpr size_t terrainClassAt = 11;
constexpr size_t terrainCodeAt = 15;

// Grows the vector once and fills it in place, so tileCount must cover side rows of side / 2
// samples: side 100 needs 5000 records.
void writeTiles(std::vector<uint8_t>& bytes, const MapSize& size, const Surface& terrain) {
    size_t at = bytes.size();
    bytes.resize(at + tileRecordBytes * size_t(size.tileCount));
    // Maps are painted in large areas of one colour: remember the last classification.
    ColourRef lastColour = invalidColour;
    // Classified up front so that the pair already fits lastColour if the first pixel equals it.
    TerrainPair lastPair = classifyColour(lastColour);
    for (int32_t y = 0; y < size.side; ++y) {
        for (int32_t x = 0; x < size.side; x += 2) {
            const ColourRef colour = getSurfacePixel(terrain, x, y);
            if (colour != lastColour) {
                lastColour = colour;
                lastPair = classifyColour(colour);
            }
            std::memcpy(&bytes[at], tileTemplate.data(), tileRecordBytes);
            bytes[at + terrainClassAt] = lastPair.terrainClass;
            bytes[at + terrainCodeAt] = lastPair.terrainCode;
            at += tileRecordBytes;
        }
    }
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
    // Writes to the vector directly, not through w; the CONT section must then follow at the new
    // end.
    writeTiles(bytes, *size, terrain);
    w.head("CONT", 8);
    w.int32(0);
    w.int32(size->tileCount);
    return bytes;
}
