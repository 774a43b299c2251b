// Where the saved-game reader's walk goes after each kind of section: the probe placed
// exactly at the documented next window is found, the probe placed 2 bytes earlier is not.
#include <gtest/gtest.h>
#include "saved_game_test_support.h"

using namespace game_files;

namespace {

constexpr size_t P = 2;  // every section under test starts after 2 filler bytes

// The section at P, then the probe at the given offset, overwriting whatever lay there.
Bytes withProbeAt(const Bytes& section, size_t probeAt) {
    Bytes file = GameFileBuilder().fill(P).raw(section).fillTo(probeAt).bytes();
    file.resize(probeAt);
    const Bytes probe = probeSection();
    file.insert(file.end(), probe.begin(), probe.end());
    return file;
}

Bytes section(const std::string& tag, int64_t length, const Bytes& data) {
    return GameFileBuilder().section(tag, length, data).bytes();
}
Bytes filler(size_t n) {
    return Bytes(n, unusedByte);
}

struct WalkRow {
    const char* name;
    Bytes section;
    size_t nextWindow;  // from the section's tag
};

TEST(SavedGameWalk, NextWindowAfterEachSection) {
    const WalkRow rows[] = {
        {"GAME: L bytes", section("GAME", 10, filler(10)), 8 + 10},
        {"CNSL: L bytes", section("CNSL", 6, filler(6)), 8 + 6},
        {"CTZN: L bytes, odd", section("CTZN", 3, filler(3)), 8 + 3},
        {"LEAD: 8 bytes whatever L is", section("LEAD", 100, leadData(1, 2)), 16},
        {"LEAD of length 0", section("LEAD", 0, leadData(1, 2)), 16},
        {"WRLD of length 164", section("WRLD", 164, worldData(60)), 8 + 164},
        {"WRLD of another length", section("WRLD", 20, filler(20)), 8 + 20},
        {"TILE of length 28", section("TILE", 28, tileData(0x11)), 36},
        {"TILE of length 40: 118 bytes", section("TILE", 40, filler(118)), 126},
        {"TILE of length 0: 118 bytes", section("TILE", 0, filler(118)), 126},
        {"UNIT shorter than 304", section("UNIT", 20, unitData(20, 1, 2, 3, 4)), 8 + 20},
        {"UNIT longer than 304", section("UNIT", 400, unitData(400, 1, 2, 3, 4)), 8 + 400},
        {"CITY of length 136: 540 bytes", citySection(1, 2, 3, "Ur", 4), 548},
        {"CITY of another length: nothing", section("CITY", 120, filler(120)), 8},
    };
    for (const WalkRow& row : rows) {
        EXPECT_TRUE(decodeSave(withProbeAt(row.section, P + row.nextWindow)).probeFound()) << row.name << ": probe at the next window";
        EXPECT_FALSE(decodeSave(withProbeAt(row.section, P + row.nextWindow - 2)).probeFound()) << row.name << ": probe 2 bytes before";
    }
}

// Each of the eight tags with its last letter changed, in a section that would have hidden the
// probe had it been taken as that tag.
TEST(SavedGameWalk, ThreeLettersOfATagMatchNothing) {
    const Bytes probe = probeSection();
    Bytes cityData = probe;
    cityData.resize(540, unusedByte);
    const std::pair<const char*, Bytes> sections[] = {
        {"GAMQ", probe}, {"CNSQ", probe}, {"CTZQ", probe}, {"WRLQ", probe},
        {"TILQ", probe}, {"UNIQ", probe}, {"LEAQ", probe}, {"CITQ", cityData},
    };
    for (const auto& [tag, data] : sections) {
        const int64_t length = std::string(tag) == "CITQ" ? 136 : int64_t(data.size());
        const DecodedSave d = decodeSave(GameFileBuilder().section(tag, length, data).fill(120).bytes());
        ASSERT_EQ(d.leaders.size(), 1u) << tag;
        EXPECT_TRUE(d.probeFound()) << tag;
        EXPECT_TRUE(d.units.empty()) << tag;
        EXPECT_TRUE(d.cities.empty()) << tag;
    }
}

TEST(SavedGameWalk, TagsAreFoundOnlyAtTheOffsetsTheWalkVisits) {
    EXPECT_TRUE(decodeSave(GameFileBuilder().fill(2).raw(probeSection()).bytes()).probeFound());
    EXPECT_FALSE(decodeSave(GameFileBuilder().fill(1).raw(probeSection()).fill(1).bytes()).probeFound());
    // An odd length moves the walk to odd offsets.
    EXPECT_TRUE(decodeSave(GameFileBuilder().section("GAME", 1, filler(1)).raw(probeSection()).bytes()).probeFound());
    // Bytes passed over are not searched: a probe inside a GAME section.
    EXPECT_FALSE(decodeSave(GameFileBuilder().section("GAME", 16, probeSection()).bytes()).probeFound());
}

}  // namespace
