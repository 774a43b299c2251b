// libFuzzer harness of the last-edition writer: random painted maps (or, for the rewrite of a
// file another tool made, random terrain bytes) through the build that convert runs, with the
// writer's promises as assertions, judged by tables of the harness's own (last_file_judge.h,
// written from the game's files, not from the writer):
//   - every tile holds one of the sixteen codes of the game's files, and every junction can be
//     drawn by some sheet; each tile's image and sheet follow the rule;
//   - the continent numbers and CONT records are those of the map's bodies;
//   - the file holds the painted terrain with the reported repairs applied in order, each a
//     change the rules allow, and --strict refuses exactly the maps that needed one;
//   - the readers read it back: the tile-code grid holds every tile's code, and the view
//     shows each tile in the slot of its terrain.
// Input: byte 0 the width (16 + 2 (b mod 25)), byte 1 the height (likewise), byte 2 flags
// (bit 0 x-wrap, bit 1 polar ice, bit 2 terrain bytes instead of colours, bit 3 also build
// under --strict); then, for colours, runs of one colour (bits 5-7 the run's length - 1, bits
// 0-4 the colour, mod 19), or, for terrain bytes, one byte per tile; both repeat to the end of
// the map. Replay with `replay_last_writer FILE...`; every crash found is kept in
// tests/fuzz/corpus/last_writer/, which CTest replays.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include "../unit/biq/last_file_judge.h"
#include "biq/last_scenario_build.h"
#include "gamefiles/edition_dispatch.h"
#include "gamefiles/tile_code_reading.h"
#include "map/terrain_palette.h"

namespace {

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "last_writer: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

void check(bool holds, const std::string& what) {
    if (!holds) fail(what);
}

// The colours a map is painted in, and the code each one is written as: the sixteen slots'
// built-in colours (the two marker slots and a colour of no terrain are ocean), marsh, volcano.
struct PaintColour {
    ColourRef colour;
    uint8_t code;
};
const PaintColour paintColours[19] = {
    {0x41DFE7, 0x00}, {0x4AA6CE, 0x11}, {0x298E84, 0x22}, {0xE7E7D6, 0x33}, {0xB5EFEF, 0x40},
    {0x2163AB, 0x52}, {0x103052, 0x62}, {0x1F8350, 0x71}, {0x29795A, 0x72}, {0x96FA96, 0x73},
    {0x3D653D, 0x82}, {0x847910, 0xCC}, {0x9C9E18, 0xBB}, {0x524100, 0xDD}, {0xF503F5, 0xDD},
    {0x0118B8, 0xDD}, {0x809070, 0x92}, {0x2060FF, 0xA2}, {0x123456, 0xDD},
};

// The slot the view shows a game code in: marsh as jungle, volcano as mountains.
int viewSlot(uint8_t code) {
    switch (code) {
        case 0x00: return 0;
        case 0x11: return 1;
        case 0x22: return 2;
        case 0x33: return 3;
        case 0x40: return 4;
        case 0x52: return 5;
        case 0x62: return 6;
        case 0x71: return 7;
        case 0x72: return 8;
        case 0x73: return 9;
        case 0x82: return 10;
        case 0x92: return 10;
        case 0xA2: return 6;
        case 0xCC: return 11;
        case 0xBB: return 12;
        default: return 13;
    }
}

// A change the rules allow, by kind: a code of no game file to the game's code of its terrain;
// sea or ocean to coast; forest over plains or tundra to forest over grassland; flat desert,
// plains or tundra to grassland.
bool allowedRepair(RepairKind kind, uint8_t before, uint8_t after) {
    switch (kind) {
        case RepairKind::codeMadeGameCode:
            return !last_judge::isGameCode(before) && after == last_judge::gameCodeNamedBy(before);
        case RepairKind::waterMadeCoast: return (before == 0xCC || before == 0xDD) && after == 0xBB;
        case RepairKind::overlayBaseChanged: return (before == 0x71 || before == 0x73) && after == 0x72;
        case RepairKind::flatTerrainChanged: return (before == 0x00 || before == 0x11 || before == 0x33) && after == 0x22;
    }
    return false;
}

struct FuzzMap {
    int32_t width, height;
    LastEditionOptions options;
    bool terrainBytes;
    bool strictToo;
    Surface painted;
    LastMap codes;              // for terrain bytes
    std::vector<uint8_t> given;  // each tile's code as painted or given, record order
};

FuzzMap mapOf(const uint8_t* data, size_t size) {
    FuzzMap m;
    m.width = 16 + 2 * int32_t(data[0] % 25);
    m.height = 16 + 2 * int32_t(data[1] % 25);
    m.options.xWrap = (data[2] & 1) != 0;
    m.options.polarIce = (data[2] & 2) != 0;
    m.terrainBytes = (data[2] & 4) != 0;
    m.strictToo = (data[2] & 8) != 0;
    const uint8_t* body = data + 3;
    const size_t bodySize = size - 3;
    const size_t tiles = size_t(m.width / 2) * size_t(m.height);
    if (m.terrainBytes) {
        for (size_t i = 0; i < tiles; ++i) m.given.push_back(bodySize ? body[i % bodySize] : 0);
        m.codes = LastMap{m.width, m.height, m.given};
        return m;
    }
    m.painted = Surface{m.width, m.height, std::vector<ColourRef>(size_t(m.width) * size_t(m.height))};
    size_t at = 0, left = 0;
    const PaintColour* colour = &paintColours[0];
    for (size_t i = 0; i < tiles; ++i) {
        if (left == 0 && bodySize) {
            const uint8_t run = body[at++ % bodySize];
            left = size_t(run >> 5) + 1;
            colour = &paintColours[(run & 31) % 19];
        }
        if (left) --left;
        const int32_t y = int32_t(i / size_t(m.width / 2)), x = 2 * int32_t(i % size_t(m.width / 2));
        m.painted.pixels[size_t(y) * size_t(m.width) + size_t(x)] = colour->colour;
        // The odd pixel of a pair is never sampled: any colour.
        m.painted.pixels[size_t(y) * size_t(m.width) + size_t(x) + 1] = paintColours[(i * 7) % 19].colour;
        m.given.push_back(colour->code);
    }
    return m;
}

LastScenarioBuild build(const FuzzMap& m, const LastEditionOptions& options) {
    return m.terrainBytes ? buildLastScenario(m.codes, options) : buildLastScenario(m.painted, options);
}

void checkRepairs(const FuzzMap& m, const RepairReport& report, const last_judge::Map& written) {
    std::vector<uint8_t> replayed = m.given;
    std::array<int64_t, repairKindCount> perKind{};
    for (const TileRepair& r : report.repairs) {
        check(r.x >= 0 && r.x < m.width && r.y >= 0 && r.y < m.height && (r.x + r.y) % 2 == 0, "a repair off the tiles");
        uint8_t& tile = replayed[written.indexOf(r.x, r.y)];
        check(tile == r.before, "a repair that does not start from the tile as it was");
        check(allowedRepair(r.kind, r.before, r.after),
              std::string(repairKindName(r.kind)) + ": " + std::to_string(r.before) + " -> " + std::to_string(r.after));
        tile = r.after;
        ++perKind[size_t(r.kind)];
    }
    check(replayed == written.codes, "the file is not the given map with the reported repairs");
    check(perKind == report.tilesChanged, "the counts of each kind are not the repairs listed");
}

void checkReadBack(const std::vector<uint8_t>& bytes, const last_judge::Map& written) {
    const TileCodeGrid grid = readTileCodes(bytes.data(), bytes.size(), FileKind::scenario);
    check(grid.width() == written.width && grid.height() == written.height, "the grid has another size");
    check(grid.tileCount() == written.codes.size(), "the grid holds another number of tiles");
    Surface terrain, display;
    int32_t mapSizeIndex = -1;
    decodeScenarioByEdition(bytes.data(), bytes.size(), {terrain, display, builtInPalette()}, mapSizeIndex);
    check(terrain.width == written.width && terrain.height == written.height, "the view has another size");
    for (size_t i = 0; i < written.codes.size(); ++i) {
        // The rebuild lays each record's pair at pixels 2 (i mod w/2) and one more.
        const int32_t y = written.yOf(i), x = 2 * int32_t(i % size_t(written.width / 2));
        const std::optional<FileTerrainCode> code = grid.at(x, y);
        check(code && code->code == written.codes[i] && code->numbering == TerrainNumbering::lastEdition,
              "the grid reads another code at " + last_judge::tileName(written, i));
        check(getSurfacePixel(terrain, x, y) == builtInPalette()[size_t(viewSlot(written.codes[i]))],
              "the view shows another terrain at " + last_judge::tileName(written, i));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const FuzzMap m = mapOf(data, size);
    const LastScenarioBuild built = build(m, m.options);
    check(!built.bytes.empty(), "refused: " + built.report.refusal);

    const std::string fault = last_judge::writtenFileFault(built.bytes);
    check(fault.empty(), fault);
    const std::optional<last_judge::WrittenFile> file = last_judge::readWrittenFile(built.bytes);
    check(file && file->map.width == m.width && file->map.height == m.height, "the file has another size");
    check(file->map.xWrap == m.options.xWrap, "the file has another wrap");
    checkRepairs(m, built.report.repairs, file->map);
    checkReadBack(built.bytes, file->map);

    if (m.strictToo) {
        LastEditionOptions strict = m.options;
        strict.strict = true;
        const LastScenarioBuild refused = build(m, strict);
        check(refused.bytes.empty() == !built.report.repairs.empty(), "--strict refuses exactly the maps that need repairs");
        if (!refused.bytes.empty()) check(refused.bytes == built.bytes, "--strict writes another file");
    }
    return 0;
}
