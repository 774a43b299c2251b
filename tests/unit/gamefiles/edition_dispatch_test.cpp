// Which reader a file goes to: a first-edition file (and any file without a later header)
// keeps the first edition's walk exactly; a later header takes the later one.
#include <gtest/gtest.h>
#include "game_file_test_support.h"
#include "gamefiles/game_records.h"
#include "gamefiles/saved_game_reader.h"
#include "gamefiles/scenario_reader.h"
#include "later_edition_builder.h"
#include "platform/headless_record.h"
#include "map/map_size.h"

using namespace game_files;

namespace {

class EditionDispatchTest : public GameFileTest {};

// A "WCHR" at an odd offset, and one of count 2 at an even offset: the first edition's walk
// sees only the second, the later walk only the first.
TEST_F(EditionDispatchTest, ScenarioHeaderChoosesTheWalk) {
    const struct {
        Bytes head;
        int32_t mapSizeIndex;
        Edition edition;
    } cases[] = {
        {scenarioHeader("BIC ", 2, 5), 6, Edition::first},
        {Bytes(728, unusedByte), 6, Edition::unknown},
        {scenarioHeader("BIC ", 3, 8), 4, Edition::first},
        {scenarioHeader("BICX", 11, 18), 4, Edition::second},
        {scenarioHeader("BICX", 12, 7), 4, Edition::last},
        {scenarioHeader("BICQ", 12, 8), 4, Edition::last},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(editionName(c.edition) + std::string(" ") + std::to_string(c.mapSizeIndex));
        testing_support::resetProgramState();
        const Bytes file = GameFileBuilder().raw(c.head).fill(1).raw(laterWchr(4)).fill(1).raw(laterWchr(6, 2)).bytes();
        const GameFileFacts facts = readScenarioBytes(file).facts;
        EXPECT_EQ(mapSizeIndex, c.mapSizeIndex);
        EXPECT_EQ(facts.edition, c.edition);
        EXPECT_FALSE(facts.compressed);
        EXPECT_EQ(headlessRecord().repaintRequests, 1);
    }
}

// A leader at an odd offset, and a "LEAD" of length 8 at an even one: the first edition's
// walk takes only the second, the last edition's only the first.
TEST_F(EditionDispatchTest, CarriedScenarioHeaderChoosesTheSavedGameWalk) {
    const struct {
        Bytes head;
        LeaderEntry leader;
        Edition edition;
    } cases[] = {
        {lastEditionSaveHead("BICQ", 12), {1, 2}, Edition::last},
        {lastEditionSaveHead("BICQ", 11), {3, 4}, Edition::second},
        {lastEditionSaveHead("BICX", 12), {3, 4}, Edition::last},
        {lastEditionSaveHead("BIC ", 2), {3, 4}, Edition::first},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        testing_support::resetProgramState();
        const Bytes file = GameFileBuilder().raw(c.head).fill(1).raw(lastLead(1, 2)).fill(1).section("LEAD", 8, leadData(3, 4)).bytes();
        ASSERT_EQ(c.head.size() % 2, 0u);
        const GameFileFacts facts = readSavedGameBytes(file).facts;
        ASSERT_EQ(leaderList.size(), 1u);
        EXPECT_EQ(leaderList[0].ownerId, c.leader.ownerId);
        EXPECT_EQ(leaderList[0].playerNumber, c.leader.playerNumber);
        EXPECT_EQ(facts.edition, c.edition);
    }
}

// A file that starts like a compressed one but holds no stream that ends is read as it is.
TEST_F(EditionDispatchTest, DamagedStreamIsReadAsItIs) {
    const Bytes file = GameFileBuilder().raw({0x00, 0x06}).raw(wchrBlock(5)).bytes();
    const GameFileFacts facts = readScenarioBytes(file).facts;
    EXPECT_FALSE(facts.compressed);
    EXPECT_EQ(mapSizeIndex, 5);  // the first edition's walk found the WCHR at offset 2
}

}  // namespace
