// Telling the editions apart by their headers, and the walk each reader takes.
#include <gtest/gtest.h>
#include "gamefiles/game_edition.h"
#include "later_edition_builder.h"

using namespace game_files;

namespace {

// Edition and walk are checked separately because neither settles the other. Major versions 2 to 4
// give the first edition, 11 the second and 12 the last, while 7 is unknown. Yet "BIC " 3 and
// "BICX" 2, both first edition, take the later walk, and an unknown edition can take either.
TEST(ScenarioEdition, ComesFromTheTagAndTheMajorVersion) {
    const struct {
        Bytes file;
        Edition edition;
        ScenarioWalk walk;
    } cases[] = {
        {scenarioHeader("BIC ", 2, 5), Edition::first, ScenarioWalk::firstEdition},
        {scenarioHeader("BIC ", 3, 8), Edition::first, ScenarioWalk::laterVersions},
        {scenarioHeader("BIC ", 4, 1), Edition::first, ScenarioWalk::laterVersions},
        {scenarioHeader("BICX", 11, 18), Edition::second, ScenarioWalk::laterVersions},
        {scenarioHeader("BICX", 12, 7), Edition::last, ScenarioWalk::laterVersions},
        {scenarioHeader("BICQ", 12, 8), Edition::last, ScenarioWalk::laterVersions},
        {scenarioHeader("BICX", 2), Edition::first, ScenarioWalk::laterVersions},  // only "BIC " 2.x is the first walk
        {scenarioHeader("BIC ", 7), Edition::unknown, ScenarioWalk::laterVersions},
        {scenarioHeader("BICY", 12), Edition::unknown, ScenarioWalk::firstEdition},
        {GameFileBuilder().text("BICXVERX").fill(720).bytes(), Edition::unknown, ScenarioWalk::firstEdition},
        {GameFileBuilder().text("BICXVER#").fill(16).bytes(), Edition::unknown, ScenarioWalk::firstEdition},  // no major
        {laterWchr(1), Edition::unknown, ScenarioWalk::firstEdition},
        {Bytes{}, Edition::unknown, ScenarioWalk::firstEdition},
    };
    for (const auto& c : cases) {
        // The min keeps the iterator inside files shorter than 8 bytes: the empty one gives an
        // empty string. The size in the trace helps tell apart rows that begin with the same
        // bytes.
        SCOPED_TRACE(std::string(c.file.begin(), c.file.begin() + std::min<size_t>(8, c.file.size())) + " " +
                     std::to_string(c.file.size()));
        // For the empty row data() may be null, so both functions have to test the size before
        // they read a byte.
        EXPECT_EQ(scenarioEdition(c.file.data(), c.file.size()), c.edition);
        EXPECT_EQ(scenarioWalk(c.file.data(), c.file.size()), c.walk);
    }
}

// Only "BICQ" with major 12 takes the last edition's walk; "BICX" with 12 is the last edition too
// but keeps the first walk. Each damaged save alters one thing in a good head, so that one thing
// decides the row.
TEST(SavedGameEdition, ComesFromTheScenarioTheSaveCarries) {
    Bytes longBic = lastEditionSaveHead();
    // The section's data starts at 38, and 38 + 0xFFFFFFF0 wraps to 22 in 32 bits, an offset that
    // would look valid.
    putInt32(longBic, 34, 0xFFFFFFF0);  // the "BIC " section's length reaches past the file
    Bytes notCiv3 = lastEditionSaveHead();
    putText(notCiv3, 0, "CIV2");
    Bytes noBic = lastEditionSaveHead();
    putText(noBic, 30, "BIC!");
    Bytes noMajor = lastEditionSaveHead();
    // The carried header starts at 562 and its major version takes bytes 24 to 27 of it, so 26
    // bytes leave half the number.
    noMajor.resize(562 + 26);  // the carried header ends inside its major version
    const struct {
        Bytes file;
        Edition edition;
        SavedGameWalk walk;
    } cases[] = {
        {lastEditionSaveHead("BICQ", 12), Edition::last, SavedGameWalk::lastEdition},
        {lastEditionSaveHead("BICX", 12), Edition::last, SavedGameWalk::firstEdition},
        {lastEditionSaveHead("BICQ", 11), Edition::second, SavedGameWalk::firstEdition},
        {lastEditionSaveHead("BIC ", 2), Edition::first, SavedGameWalk::firstEdition},
        {noMajor, Edition::unknown, SavedGameWalk::firstEdition},
        {longBic, Edition::unknown, SavedGameWalk::firstEdition},
        {notCiv3, Edition::unknown, SavedGameWalk::firstEdition},
        {noBic, Edition::unknown, SavedGameWalk::firstEdition},
        {scenarioHeader("BICQ", 12), Edition::unknown, SavedGameWalk::firstEdition},
        {Bytes{}, Edition::unknown, SavedGameWalk::firstEdition},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(savedGameEdition(cases[i].file.data(), cases[i].file.size()), cases[i].edition);
        EXPECT_EQ(savedGameWalk(cases[i].file.data(), cases[i].file.size()), cases[i].walk);
    }
}

// EXPECT_STREQ compares the characters, where EXPECT_EQ on C strings would compare pointers.
TEST(EditionName, IsTheWordTheCommandLineReports) {
    EXPECT_STREQ(editionName(Edition::first), "first");
    EXPECT_STREQ(editionName(Edition::second), "second");
    EXPECT_STREQ(editionName(Edition::last), "last");
    EXPECT_STREQ(editionName(Edition::unknown), "unknown");
}

}  // namespace
