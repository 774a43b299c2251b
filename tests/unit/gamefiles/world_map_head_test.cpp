// A "WMAP" head is believed only when its record holds its world block: the R resource
// entries at 16 and then the 164 bytes of the block, so a length of at least 4 + 4R + 164.
// The map reader and the world facts of "tilewerk info" take the same heads: a head too short
// for its block is passed over by both, and a whole one after it counts.
#include <gtest/gtest.h>
#include "gamefiles/later_version_scenario_decoder.h"
#include "gamefiles/scenario_world.h"
#include "later_edition_builder.h"
#include "map/terrain_palette.h"

using namespace game_files;

namespace {

// "WMAP", count 1, the length field, R at 12, and as its record's last int32 the flags.
Bytes wmapHead(int64_t resources, uint32_t length, uint32_t flags) {
    Bytes b(12 + size_t(length), unusedByte);
    putText(b, 0, "WMAP");
    putInt32(b, 4, 1);
    putInt32(b, 8, length);
    if (length >= 4) putInt32(b, 12, resources);
    if (length >= 8) putInt32(b, 12 + size_t(length) - 4, flags);
    return b;
}

TEST(WorldMapHead, OneTooShortForItsWorldBlockIsPassedOverByBothReaders) {
    const struct { const char* what; int64_t resources; uint32_t length; bool taken; } heads[] = {
        {"26 resources in 164 bytes", 26, 164, false},
        {"26 resources, one byte short of 272", 26, 271, false},
        {"26 resources in 272 bytes", 26, 272, true},
        {"no resources, one byte short of 168", 0, 167, false},
        {"no resources in 168 bytes", 0, 168, true},
        {"a negative resource count", -1, 272, false},
        {"a resource count whose 4R wraps in 32 bits", int64_t(1) << 30, 272, false},
        {"a length below the block alone", 0, 100, false},
    };
    // The whole WMAP after the head: 40 x 20, x-wrap and polar ice.
    Bytes whole = laterWmap(40, 20, 26);
    putInt32(whole, whole.size() - 4, 5);
    for (const auto& h : heads) {
        SCOPED_TRACE(h.what);
        Bytes head = wmapHead(h.resources, h.length, 2);  // y-wrap only
        // A head that is taken names 60 x 30: the map reader shows which one it believed.
        if (h.taken) {
            putInt32(head, 16 + 4 * size_t(h.resources) + 4, 30);
            putInt32(head, 16 + 4 * size_t(h.resources) + 24, 60);
        }
        const Bytes start = GameFileBuilder().raw(scenarioHeader("BICX", 12, 8)).raw(laterWchr(2)).raw(head).bytes();
        const Bytes tiles = laterTileSection(1, {record45(0x22)});
        // The world facts take the first WMAP they believe.
        const Bytes both = GameFileBuilder().raw(start).raw(whole).raw(tiles).bytes();
        const ScenarioWorld world = readScenarioWorld(both.data(), both.size());
        ASSERT_TRUE(world.flags);
        EXPECT_EQ(*world.flags, h.taken ? 2u : 5u);
        // The map reader takes the last: with the head alone, a map only where it believes it.
        const Bytes alone = GameFileBuilder().raw(start).raw(tiles).bytes();
        Surface terrain, display;
        int32_t sizeIndex = -1;
        const SurfaceSize shown = decodeLaterVersionScenario(alone.data(), alone.size(), {terrain, display, builtInPalette()}, sizeIndex);
        EXPECT_EQ(shown.width, h.taken ? 60 : 0);
        EXPECT_EQ(shown.height, h.taken ? 30 : 0);
    }
}

}  // namespace
