// The records a saved game gives: leaders and the selector's items, units, cities, and what
// is left of them when a section is short or cut off.
#include <gtest/gtest.h>
#include <climits>
#include "saved_game_test_support.h"

using namespace game_files;

namespace {

using Leaders = std::vector<LeaderEntry>;
using Units = std::vector<UnitRecord>;
using Cities = std::vector<CityRecord>;
using Items = std::vector<std::string>;

TEST(SavedGameRecords, EveryLeaderIsKeptAndNumbersBelow32AreListedInFileOrder) {
    GameFileBuilder b;
    const LeaderEntry leads[] = {{3, 1}, {4, 32}, {5, -1}, {6, 0}, {7, 1}, {8, 31}, {9, INT32_MIN}};
    for (const LeaderEntry& l : leads) b.section("LEAD", 8, leadData(l.ownerId, l.playerNumber));
    const DecodedSave d = decodeSave(b.bytes());
    EXPECT_EQ(d.leaders, Leaders(std::begin(leads), std::end(leads)));
    EXPECT_EQ(d.players, (Items{"1", "0", "1", "31"}));
}

TEST(SavedGameRecords, UnitFieldsComeFromTheFirst304BytesOfData) {
    GameFileBuilder b;
    b.section("UNIT", 304, unitData(304, 10, -3, 4, 17));
    // Longer than 304: the rest is passed over and not searched (a probe lies in it).
    Bytes longer = unitData(400, 1, 2, 3, 4);
    const Bytes probe = probeSection();
    std::copy(probe.begin(), probe.end(), longer.begin() + 320);
    b.section("UNIT", 400, longer);
    // Shorter: x and y are there, owner (at 20) and unitType (at 32) are not, and the bytes
    // that follow the section are not taken for them.
    b.section("UNIT", 20, unitData(20, 5, 6, 7, 8));
    b.fill(40, 0x11);
    const DecodedSave d = decodeSave(b.bytes());
    EXPECT_EQ(d.units, (Units{{10, -3, 4, 17}, {1, 2, 3, 4}, {5, 6, 0, 0}}));
    EXPECT_FALSE(d.probeFound());
}

// The offsets of a city, counted from its tag at P: x at P + 12, y at P + 14, owner at P + 16,
// the name at P + 384, the population at P + 544; the next window at P + 548.
TEST(SavedGameRecords, CityOfLength136ReadsTheBytesAfterItsSection) {
    constexpr size_t P = 6;
    Bytes file = GameFileBuilder().fill(P).text("CITY").int32(136).fill(540).raw(probeSection()).bytes();
    putUint16(file, P + 12, 300);
    putUint16(file, P + 14, 65535);
    file[P + 16] = 200;
    putText(file, P + 384, std::string("Tenochtitlan") + '\0' + "junk");
    putInt32(file, P + 544, 12345);
    putText(file, P + 200, "LEAD");  // inside the 540 bytes: not searched
    const DecodedSave d = decodeSave(file);
    EXPECT_EQ(d.cities, (Cities{{300, 65535, 200, "Tenochtitlan", 12345}}));
    ASSERT_EQ(d.leaders.size(), 1u);
    EXPECT_TRUE(d.probeFound());
}

TEST(SavedGameRecords, CityNameEndsAfter160BytesWithoutAZero) {
    const std::string longName(160, 'N');
    const DecodedSave d = decodeSave(GameFileBuilder().raw(citySection(1, 2, 3, longName, 0x01020304)).bytes());
    ASSERT_EQ(d.cities.size(), 1u);
    EXPECT_EQ(d.cities[0].name, longName);
    EXPECT_EQ(d.cities[0].population, 0x01020304);
}

TEST(SavedGameRecords, CityOfAnotherLengthGivesNoRecord) {
    for (int64_t length : {0, 120, 135, 137, -1}) {
        EXPECT_TRUE(decodeSave(GameFileBuilder().section("CITY", length, cityBytes(1, 2, 3, "X", 4)).bytes()).cities.empty()) << length;
    }
}

// Fields whose bytes the file did not supply are zero; a name ends at the last byte there.
TEST(SavedGameRecords, SectionsCutOffByTheEndOfTheFileStillGiveTheirRecords) {
    const DecodedSave lead = decodeSave(GameFileBuilder().section("LEAD", 8, leadData(9, 2)).cut(2).bytes());
    EXPECT_EQ(lead.leaders, (Leaders{{9, 0}}));
    EXPECT_EQ(lead.players, Items{"0"});

    const DecodedSave unit = decodeSave(GameFileBuilder().section("UNIT", 304, unitData(304, 5, 6, 7, 8)).cut(304 - 10).bytes());
    EXPECT_EQ(unit.units, (Units{{5, 0, 0, 0}}));

    const DecodedSave city = decodeSave(GameFileBuilder().raw(citySection(11, 12, 13, "Abcdef", 99)).cut(540 - 380).bytes());
    EXPECT_EQ(city.cities, (Cities{{11, 12, 13, "Abcd", 0}}));

    // The length field itself cut off: no section, no record.
    const Bytes heads[] = {GameFileBuilder().text("LEAD").fill(2).bytes(), GameFileBuilder().text("UNIT").fill(3).bytes(),
                           GameFileBuilder().text("CITY").fill(1).bytes()};
    for (const Bytes& head : heads) {
        const DecodedSave d = decodeSave(head);
        EXPECT_TRUE(d.leaders.empty() && d.units.empty() && d.cities.empty() && d.players.empty());
    }
}

TEST(SavedGameRecords, HugeAndNegativeLengthsPassOverWhatIsThere) {
    for (int64_t length : {int64_t(0xFFFFFFFF), int64_t(0x80000000), int64_t(0x7FFFFFFF)}) {
        for (const char* tag : {"GAME", "CNSL", "CTZN", "WRLD"}) {
            const DecodedSave d = decodeSave(GameFileBuilder().section(tag, length, probeSection()).fill(64).bytes());
            EXPECT_FALSE(d.probeFound()) << tag << " " << length;
            EXPECT_EQ(d.mapSizeIndex, -1);
        }
        const DecodedSave unit = decodeSave(GameFileBuilder().section("UNIT", length, unitData(36, 1, 2, 3, 4)).raw(probeSection()).bytes());
        EXPECT_EQ(unit.units, (Units{{1, 2, 3, 4}}));
        EXPECT_FALSE(unit.probeFound());
        // LEAD reads 8 bytes whatever its length says, so the probe after them is found.
        const DecodedSave lead = decodeSave(GameFileBuilder().section("LEAD", length, leadData(1, 40)).raw(probeSection()).bytes());
        EXPECT_EQ(lead.leaders.size(), 2u);
        EXPECT_TRUE(lead.probeFound());
    }
}

TEST(SavedGameRecords, EmptyFileGivesNothing) {
    const DecodedSave d = decodeSave({}, 4);
    EXPECT_TRUE(d.leaders.empty() && d.units.empty() && d.cities.empty() && d.players.empty());
    EXPECT_EQ(d.mapSizeIndex, 4);
    EXPECT_EQ(d.copy.width, 0);
}

}  // namespace
