// libFuzzer harness of a features layer painted beside a terrain map, through what
// `convert MAP.bmp --features LAYER.bmp [--repair-features] -o X.biq` runs: the layer bitmap
// read (features_layer.h), its items fitted to the repaired terrain and, when asked, moved
// (painted_features.h), the features placed beside them, the file encoded. Judged by the
// harness's own model of what was painted and by tables written from docs/formats.md
// (rules_as_measured.h, last_file_judge.h), never by the placement's own predicates:
//   - without repairs, a layer with an item its tile does not allow (a resource on terrain
//     that does not take it, a hut, camp or start on water) is refused, and a map that is
//     written holds every chosen item exactly where it was painted;
//   - with repairs, every item that fits stays where painted, each item said to be misplaced
//     lies where its terrain refuses it, the items of each kind written are those painted
//     less those said to be left out, and an item is left out only when no free tile of the
//     map would take it;
//   - whatever was written: each resource on terrain that allows it, huts, camps and starts
//     on land, one item at most per tile, tribe 75 on exactly the camps, the start bit on
//     exactly the SLOC tiles, river edges only on land; the terrain that of the same map built
//     without a layer, and the whole file sound by last_file_judge.h.
// Input: byte 0 the width (16 + 2 (b mod 25)), byte 1 the height (likewise): at most 64 x 64,
// so that a repair that searches the whole map for each item stays quick enough to find;
// byte 2 flags (bit 0 x-wrap, bit 1 --repair-features, bits 2-3 huts and bits 4-5 starts:
// 0 and 3 painted, 1 auto, 2 none; bit 6 resources auto instead of painted, bit 7 rivers
// none instead of painted); byte 3 the length T of the terrain part that follows. The
// terrain part: runs of one code (bits 4-7 the run's length - 1, bits 0-3 one of the sixteen
// codes of the game's files); the rest, the layer: one byte per tile (bits 0-4 the item:
// 0-25 a resource, 26 a goody hut, 27 a barbarian camp, 28-31 none; bit 5 a start; bit 6 a
// river along the NE edge, bit 7 along the SE edge). Both parts repeat to the end of the
// map. Replay with `replay_painted_features FILE...`; every finding is kept in
// tests/fuzz/corpus/painted_features/, which CTest replays.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include "../unit/biq/last_file_judge.h"
#include "../unit/biq/rules_as_measured.h"
#include "features/features_layer.h"
#include "features/features_palette.h"
#include "biq/last_scenario_build.h"

namespace {

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "painted_features: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

void check(bool holds, const std::string& what) {
    if (!holds) fail(what);
}

constexpr int32_t hutItem = 26, campItem = 27, noItem = -1;
// More painted starts than this may refuse a map for them alone: no game plays so many.
constexpr size_t startsNoGamePlays = 1024;

// What the harness painted, per tile in record order.
struct Painted {
    std::vector<int32_t> item;  // a resource 0-25, hutItem, campItem or noItem
    std::vector<bool> start;
    size_t starts = 0;
};

struct FuzzCase {
    int32_t width = 0, height = 0;
    LastMap map;
    Surface layer;
    Painted painted;
    LastEditionOptions options;
};

FeatureSource sourceOf(uint32_t bits) {
    return bits == 1 ? FeatureSource::automatic : bits == 2 ? FeatureSource::none : FeatureSource::painted;
}

FuzzCase caseOf(const uint8_t* data, size_t size) {
    FuzzCase c;
    c.width = 16 + 2 * int32_t(data[0] % 25);
    c.height = 16 + 2 * int32_t(data[1] % 25);
    const uint8_t flags = data[2];
    c.options.xWrap = (flags & 1) != 0;
    c.options.repairFeatures = (flags & 2) != 0;
    c.options.features.huts = sourceOf((flags >> 2) & 3);
    c.options.features.starts = sourceOf((flags >> 4) & 3);
    c.options.features.resources = (flags & 64) ? FeatureSource::automatic : FeatureSource::painted;
    c.options.features.rivers = (flags & 128) ? FeatureSource::none : FeatureSource::painted;
    const uint8_t* body = data + 4;
    const size_t bodySize = size - 4;
    const size_t terrainSize = std::min<size_t>(data[3], bodySize);
    const uint8_t* terrain = body;
    const uint8_t* layer = body + terrainSize;
    const size_t layerSize = bodySize - terrainSize;

    const size_t tiles = size_t(c.width / 2) * size_t(c.height);
    c.map = LastMap{c.width, c.height, std::vector<uint8_t>(tiles, last_judge::gameCodes[0])};
    size_t at = 0, left = 0;
    uint8_t code = last_judge::gameCodes[0];
    for (size_t i = 0; i < tiles && terrainSize > 0; ++i) {
        if (left == 0) {
            const uint8_t run = terrain[at++ % terrainSize];
            left = size_t(run >> 4) + 1;
            code = last_judge::gameCodes[run & 15];
        }
        --left;
        c.map.codes[i] = code;
    }

    c.layer = Surface{c.width, c.height, std::vector<ColourRef>(size_t(c.width) * size_t(c.height), featuresBackground)};
    c.painted.item.assign(tiles, noItem);
    c.painted.start.assign(tiles, false);
    for (size_t i = 0; i < tiles && layerSize > 0; ++i) {
        const uint8_t b = layer[i % layerSize];
        const int32_t item = b & 31;
        StartAndRiver right;
        right.start = (b & 32) != 0;
        right.edges = uint8_t(((b & 64) ? riverEdgeNE : 0) | ((b & 128) ? riverEdgeSE : 0));
        // Tile i is the pixel pair at (2 (i mod w/2), i div w/2): the item left, the rest right.
        const size_t row = i / size_t(c.width / 2), pixel = row * size_t(c.width) + 2 * (i % size_t(c.width / 2));
        if (item < featureItemCount) {
            c.layer.pixels[pixel] = featureItemColour(item);
            c.painted.item[i] = item;
        }
        if (right.start || right.edges) c.layer.pixels[pixel + 1] = startAndRiverColour(right);
        c.painted.start[i] = right.start;
        c.painted.starts += right.start;
    }
    return c;
}

bool isResource(int32_t item) { return item >= 0 && item < 26; }

// Which of the painted items the choices take: resources and huts when painted, camps always.
bool chosen(const LastEditionOptions& o, int32_t item) {
    if (isResource(item)) return o.features.resources == FeatureSource::painted;
    if (item == hutItem) return o.features.huts == FeatureSource::painted;
    return item == campItem;
}

// Whether the terrain takes the item: a resource by the default rules' table, a hut or camp on land.
bool takes(uint8_t code, int32_t item) {
    return isResource(item) ? measured::allowed(item, code) : measured::isLand(code);
}

struct Written {
    last_judge::WrittenFile file;
    std::vector<int32_t> item;  // as Painted::item
    std::vector<bool> start;
};

Written readBack(const std::vector<uint8_t>& bytes) {
    const std::string fault = last_judge::writtenFileFault(bytes);
    check(fault.empty(), fault);
    std::optional<last_judge::WrittenFile> file = last_judge::readWrittenFile(bytes);
    check(file.has_value(), "the file cannot be read back");
    Written w{std::move(*file), {}, {}};
    const size_t tiles = w.file.map.codes.size();
    w.item.assign(tiles, noItem);
    w.start.assign(tiles, false);
    for (size_t i = 0; i < tiles; ++i) {
        const std::string at = last_judge::tileName(w.file.map, i);
        const int32_t resource = w.file.resources[i];
        const bool hut = (w.file.overlays[i] & 0x20) != 0, camp = (w.file.overlays[i] & 0x80) != 0;
        check(resource == -1 || isResource(resource), "a resource of no default rule at " + at);
        check(int(resource >= 0) + int(hut) + int(camp) <= 1, "more than one item at " + at);
        check((w.file.tribes[i] == 75) == camp && (camp || w.file.tribes[i] == -1), "a camp's tribe amiss at " + at);
        w.item[i] = resource >= 0 ? resource : hut ? hutItem : camp ? campItem : noItem;
        const uint8_t code = w.file.map.codes[i];
        if (w.item[i] != noItem) check(takes(code, w.item[i]), "an item its terrain does not take at " + at);
        // Corner bits may fall on water where a river bends past it; edges lie between land only.
        check((w.file.rivers[i] & riverEdgeBits) == 0 || measured::isLand(code), "a river edge on water at " + at);
    }
    for (const last_judge::WrittenStart& s : w.file.starts) {
        check(s.x >= 0 && s.x < w.file.map.width && s.y >= 0 && s.y < w.file.map.height && (s.x + s.y) % 2 == 0,
              "a start location off the tiles");
        const size_t tile = w.file.map.indexOf(s.x, s.y);
        check(!w.start[tile], "two start locations on one tile");
        check(measured::isLand(w.file.map.codes[tile]), "a start on water at " + last_judge::tileName(w.file.map, tile));
        w.start[tile] = true;
    }
    for (size_t i = 0; i < tiles; ++i)
        check(((w.file.bonuses[i] & 0x08) != 0) == w.start[i], "the start bit is not on exactly the SLOC tiles");
    return w;
}

// Whether a free tile of the written map would take the item, as a left-out one claims none does.
bool anyFreeTileTakes(const Written& w, int32_t item, bool start) {
    for (size_t i = 0; i < w.item.size(); ++i) {
        const uint8_t code = w.file.map.codes[i];
        if (start ? !w.start[i] && measured::cityMayStand(code) : w.item[i] == noItem && takes(code, item)) return true;
    }
    return false;
}

int32_t itemOf(const MisplacedItem& m) {
    switch (m.kind) {
        case PaintedItemKind::resource: return m.resource;
        case PaintedItemKind::goodyHut: return hutItem;
        case PaintedItemKind::barbarianCamp: return campItem;
        case PaintedItemKind::start: return noItem;
    }
    return noItem;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    FuzzCase c = caseOf(data, size);
    const FeaturesLayerReading reading = readFeaturesLayer(c.layer, {});
    check(reading.strayPixels == 0, "a painted colour read as none");
    c.options.painted = reading.painted;
    const LastScenarioBuild built = buildLastScenario(c.map, c.options);

    // The ground the items are judged on: the same map repaired, built without a layer.
    LastEditionOptions bare;
    bare.xWrap = c.options.xWrap;
    bare.terrainOnly = true;
    const LastScenarioBuild plain = buildLastScenario(c.map, bare);
    check(!plain.bytes.empty(), "the terrain alone refused: " + plain.report.refusal);
    const std::vector<uint8_t>& ground = plain.map.codes;
    const size_t tiles = ground.size();
    const LastEditionOptions& o = c.options;
    const bool startsPainted = o.features.starts == FeatureSource::painted;

    size_t misplaced = 0;
    bool startWhereNoCity = false;
    for (size_t i = 0; i < tiles; ++i) {
        const int32_t item = c.painted.item[i];
        if (item != noItem && chosen(o, item) && !takes(ground[i], item)) ++misplaced;
        if (startsPainted && c.painted.start[i]) {
            misplaced += !measured::isLand(ground[i]);
            startWhereNoCity = startWhereNoCity || !measured::cityMayStand(ground[i]);
        }
    }

    if (built.bytes.empty()) {
        // A start where no city may stand may refuse the map too, and so many painted starts
        // that no game could use them.
        const bool mayRefuse = (!o.repairFeatures && (misplaced > 0 || (startsPainted && startWhereNoCity))) ||
                               (startsPainted && c.painted.starts > startsNoGamePlays);
        check(mayRefuse, "refused: " + built.report.refusal);
        return 0;
    }
    check(o.repairFeatures || misplaced == 0, "written without repairs with " + std::to_string(misplaced) +
                                                  " painted items where their terrain does not take them");
    const Written w = readBack(built.bytes);
    check(w.file.map.codes == ground, "the terrain is not that of the map built without a layer");
    check(w.file.map.xWrap == o.xWrap, "the file has another wrap");

    const PaintedFeaturesReport& report = built.report.paintedFeatures;
    std::array<size_t, 28> leftOut{};
    size_t startsLeftOut = 0;
    for (const MisplacedItem& m : report.misplaced) {
        check(m.tile < tiles, "a misplaced item off the map");
        const int32_t item = itemOf(m);
        if (m.kind == PaintedItemKind::start) {
            check(c.painted.start[m.tile] && !measured::cityMayStand(ground[m.tile]), "a start said misplaced that fits");
        } else {
            check(c.painted.item[m.tile] == item && !takes(ground[m.tile], item), "an item said misplaced that fits");
        }
        if (m.movedTo) {
            check(*m.movedTo < tiles && *m.movedTo != m.tile, "an item moved off the map or nowhere");
            if (m.kind == PaintedItemKind::start) check(w.start[*m.movedTo], "a start moved to a tile without one");
        } else if (m.kind == PaintedItemKind::start) {
            ++startsLeftOut;
        } else {
            ++leftOut[size_t(item)];
        }
    }
    check(report.misplaced.size() >= misplaced, "fewer items said misplaced than lie where their terrain refuses them");

    // Items that fit stay where painted; without repairs nothing moves at all.
    std::array<size_t, 28> paintedCount{}, writtenCount{};
    for (size_t i = 0; i < tiles; ++i) {
        const int32_t item = c.painted.item[i];
        if (item != noItem && chosen(o, item)) {
            ++paintedCount[size_t(item)];
            if (takes(ground[i], item)) check(w.item[i] == item, "a painted item that fits is not where painted");
        }
        if (w.item[i] != noItem) ++writtenCount[size_t(w.item[i])];
        if (startsPainted && c.painted.start[i] && measured::cityMayStand(ground[i]))
            check(w.start[i], "a painted start that fits is not where painted");
    }
    // The items of each chosen kind written: those painted less those left out (nothing
    // automatic places a kind that is painted, nor goes where a painted item lies). A left-out
    // item had no free tile to go to, and the automatic kinds only take more tiles afterwards.
    for (int32_t item = 0; item < featureItemCount; ++item) {
        if (!chosen(o, item)) continue;
        check(writtenCount[size_t(item)] == paintedCount[size_t(item)] - leftOut[size_t(item)],
              "written items of kind " + std::to_string(item) + " are not those painted less those left out");
        if (leftOut[size_t(item)] > 0)
            check(!anyFreeTileTakes(w, item, false), "an item left out though a free tile takes it");
    }
    if (startsPainted) {
        check(w.file.starts.size() == c.painted.starts - startsLeftOut, "written starts are not those painted less those left out");
        if (startsLeftOut > 0) check(!anyFreeTileTakes(w, noItem, true), "a start left out though a free tile takes it");
    }
    return 0;
}
