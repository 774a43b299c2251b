// The reference file written by the game's own editor, rebuilt from nothing but its terrain
// bytes (and the random choices, replayed from it): byte for byte the same except the fields
// that carry more than terrain. Skipped where the samples are absent.
#include <gtest/gtest.h>
#include <cstring>
#include <filesystem>
#include <map>
#include "real_map_records.h"
#include "biq/continents.h"
#include "biq/graphics_choosers.h"
#include "biq/last_scenario_encoder.h"
#include "biq/world_sizes.h"
#include "biq/map_repairs.h"
#include "test_support.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct Section {
    std::string tag;
    size_t start;  // offset of the tag
    size_t end;
    std::vector<size_t> records;  // offset of each record's length field
};

// Header (736 bytes) then sections of tag, count and length-prefixed records.
std::vector<Section> sectionsOf(const Bytes& b) {
    std::vector<Section> sections{{"header", 0, 736, {}}};
    size_t at = 736;
    while (at + 8 <= b.size()) {
        Section s{std::string(reinterpret_cast<const char*>(&b[at]), 4), at, 0, {}};
        const int32_t count = real_maps::int32At(b, at + 4);
        at += 8;
        for (int32_t k = 0; k < count && at + 4 <= b.size(); ++k) {
            s.records.push_back(at);
            at += 4 + size_t(real_maps::int32At(b, at));
        }
        s.end = at;
        sections.push_back(s);
    }
    return sections;
}

// The fields that carry more than terrain: (section, offset from the section's tag or, for
// TILE, from each record's length field, width). A whole section is width 0.
struct Carried {
    const char* section;
    size_t offset;
    size_t width;
    const char* what;
};
const Carried carried[] = {
    {"header", 16, 4, "header word 16 (debug-heap fill in this file)"},
    {"WMAP", 16, 4 * 26, "resource counts"},
    {"WMAP", 148, 4 * 32, "start tile of each player slot"},
    {"TILE", 4, 1, "river connections"},
    {"TILE", 6, 4, "resource"},
    {"TILE", 33, 4, "overlays (huts)"},
    {"TILE", 43, 4, "bonuses (bonus grassland, player start)"},
    {"SLOC", 0, 0, "start locations"},
    {"UNIT", 0, 0, "the unit"},
    {"GAME", 12 + 7298, 252, "padding after the \"Unknown\" string"},
};

TEST(LastScenarioRebuild, ReferenceFileFromItsOwnTerrain) {
    const std::filesystem::path path = std::filesystem::path(TILEWERK_SAMPLES_DIR) / "custom-map-with-units.biq";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no sample at " << path.string();
    const Bytes original = testing_support::readBytes(path.string());
    const auto real = real_maps::readRealMap(original);
    ASSERT_TRUE(real);

    LastMap map{real->width, real->height, real->codes};
    EXPECT_TRUE(repairsNeeded(map, real->xWrap).empty()) << "the editor's own map needs no repair";
    ReplayGraphicsChooser replay(real->stored);
    const auto graphics = computeTerrainGraphics(real->bases, map.width, map.height, real->xWrap, replay);
    const Continents continents = findContinents(real->bases, map.width, map.height, real->xWrap);
    WorldSettings world;
    world.worldSize = nearestWorldSize(map.width, map.height);
    world.seed = uint32_t(real_maps::int32At(original, 1076));  // the editor's map seed
    const Bytes rebuilt = encodeLastScenario(map, graphics, continents, world);

    const std::vector<Section> ours = sectionsOf(rebuilt), theirs = sectionsOf(original);
    ASSERT_EQ(ours.size(), theirs.size());
    std::map<const Carried*, int64_t> differing;
    for (size_t k = 0; k < ours.size(); ++k) {
        const Section &a = ours[k], &b = theirs[k];
        ASSERT_EQ(a.tag, b.tag);
        const Carried* whole = nullptr;
        for (const Carried& c : carried)
            if (a.tag == c.section && c.width == 0) whole = &c;
        if (whole) {
            differing[whole] += !(a.end - a.start == b.end - b.start &&
                                  std::memcmp(&rebuilt[a.start], &original[b.start], a.end - a.start) == 0);
            continue;
        }
        ASSERT_EQ(a.end - a.start, b.end - b.start) << a.tag;
        // Offsets within the section are relative to the tag, except a TILE field's, which
        // repeats in each record.
        auto fieldAt = [&](size_t offset) -> const Carried* {
            const size_t relative = offset - a.start;
            for (const Carried& c : carried) {
                if (a.tag != c.section || c.width == 0) continue;
                if (a.tag == "TILE") {
                    if (relative >= 8 && (relative - 8) % 49 >= c.offset && (relative - 8) % 49 < c.offset + c.width)
                        return &c;
                } else if (relative >= c.offset && relative < c.offset + c.width) {
                    return &c;
                }
            }
            return nullptr;
        };
        int64_t unexplained = 0;
        for (size_t i = a.start; i < a.end; ++i) {
            const size_t j = b.start + (i - a.start);
            if (rebuilt[i] == original[j]) continue;
            if (const Carried* c = fieldAt(i)) {
                ++differing[c];
            } else if (unexplained++ < 5) {
                ADD_FAILURE() << a.tag << " +" << (i - a.start) << ": ours " << int(rebuilt[i]) << ", the editor's "
                              << int(original[j]);
            }
        }
        EXPECT_EQ(unexplained, 0) << a.tag;
    }
    // Each listed field does differ in this file; a field that never did would not belong here.
    for (const Carried& c : carried) EXPECT_GT(differing[&c], 0) << c.section << ": " << c.what;
}

}  // namespace
