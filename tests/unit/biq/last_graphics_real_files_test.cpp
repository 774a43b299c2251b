// The terrain-art rule and the continent numbering recomputed on every tile of every real
// sample, of every edition, against the bytes the game and its editor stored there. The
// random choices (which of several sheets, which of two digits) are replayed from the file;
// everything else must follow from the rule. Skipped where the samples are absent.
#include <gtest/gtest.h>
#include <filesystem>
#include "real_map_records.h"
#include "biq/continents.h"
#include "biq/graphics_choosers.h"
#include "test_support.h"

namespace {

struct Sample {
    const char* name;
    int32_t width, height;
    bool xWrap;
    size_t bodies;  // CONT records (docs/formats.md, "Sample files"); 0 for a save
};

// Sizes and body counts as docs/formats.md, "Sample files", gives them; wrap as the files' flags say.
const Sample samples[] = {
    {"custom-map-with-units.biq", 100, 100, true, 21},
    {"last-edition-mesoamerica.biq", 60, 120, false, 12},
    {"second-edition-world.bix", 256, 256, true, 239},
    {"ringworld-large-v2.bic", 140, 140, true, 13},
    {"conquests-60x60.sav", 60, 60, true, 0},
};

class RealSample : public ::testing::TestWithParam<Sample> {};

std::optional<real_maps::RealMap> load(const Sample& s) {
    const std::filesystem::path path = std::filesystem::path(TILEWERK_SAMPLES_DIR) / s.name;
    if (!std::filesystem::exists(path)) return std::nullopt;
    return real_maps::readRealMap(testing_support::readBytes(path.string()));
}

TEST_P(RealSample, GraphicsBytesFollowTheRuleOnEveryTile) {
    const Sample& s = GetParam();
    if (!std::filesystem::exists(std::filesystem::path(TILEWERK_SAMPLES_DIR) / s.name))
        GTEST_SKIP() << "no sample " << s.name << " in " << TILEWERK_SAMPLES_DIR;
    const auto map = load(s);
    ASSERT_TRUE(map);
    ASSERT_EQ(map->width, s.width);
    ASSERT_EQ(map->height, s.height);
    ASSERT_EQ(map->xWrap, s.xWrap);
    ReplayGraphicsChooser replay(map->stored);
    const std::vector<TileGraphics> computed = computeTerrainGraphics(map->bases, map->width, map->height, map->xWrap, replay);
    EXPECT_EQ(replay.disagreements(), 0);
    int64_t mismatches = 0;
    for (size_t i = 0; i < computed.size(); ++i) {
        const bool same = computed[i].image == map->stored[i].image && computed[i].sheet == map->stored[i].sheet;
        if (!same && mismatches++ < 5)
            ADD_FAILURE() << "tile " << i << ": stored " << int(map->stored[i].image) << "/" << int(map->stored[i].sheet)
                          << ", rule " << int(computed[i].image) << "/" << int(computed[i].sheet);
    }
    EXPECT_EQ(mismatches, 0) << "of " << computed.size() << " tiles";
}

TEST_P(RealSample, ContinentsNumberedAsTheEditorNumbers) {
    const Sample& s = GetParam();
    if (s.bodies == 0) GTEST_SKIP() << "a saved game keeps no continent numbers in its tiles";
    if (!std::filesystem::exists(std::filesystem::path(TILEWERK_SAMPLES_DIR) / s.name))
        GTEST_SKIP() << "no sample " << s.name << " in " << TILEWERK_SAMPLES_DIR;
    const auto map = load(s);
    ASSERT_TRUE(map);
    const Continents found = findContinents(map->bases, map->width, map->height, map->xWrap);
    EXPECT_EQ(found.bodies.size(), s.bodies);
    int64_t mismatches = 0;
    for (size_t i = 0; i < found.numberOfTile.size(); ++i) mismatches += found.numberOfTile[i] != map->continents[i];
    EXPECT_EQ(mismatches, 0) << "of " << found.numberOfTile.size() << " tiles";
}

INSTANTIATE_TEST_SUITE_P(, RealSample, ::testing::ValuesIn(samples), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

}  // namespace
