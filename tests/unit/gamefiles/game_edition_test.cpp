// Telling the editions apart by their headers, and the layout each reader expects.
#include <gtest/gtest.h>
#include "gamefiles/game_edition.h"
#include "later_edition_builder.h"

using namespace game_files;

namespace {

// Edition and layout are checked side by side because neither follows from the other. "BICX" with
// major 2 is the first edition yet takes the later layout, and "BIC " with major 7 has no known
// edition yet takes it too. A header with an unknown tag, or one that ends before its major
// version, falls back to the first edition's layout.
TEST(ScenarioEdition, ComesFromTheTagAndTheMajorVersion) {
    const struct {
        Bytes file;
        Edition edition;
        ScenarioLayout layout;
    } cases[] = {
        {scenarioHeader("BIC ", 2, 5), Edition::first, ScenarioLayout::firstEdition},
        {scenarioHeader("BIC ", 3, 8), Edition::first, ScenarioLayout::laterVersions},
        {scenarioHeader("BIC ", 4, 1), Edition::first, ScenarioLayout::laterVersions},
        {scenarioHeader("BICX", 11, 18), Edition::second, ScenarioLayout::laterVersions},
        {scenarioHeader("BICX", 12, 7), Edition::last, ScenarioLayout::laterVersions},
        {scenarioHeader("BICQ", 12, 8), Edition::last, ScenarioLayout::laterVersions},
        {scenarioHeader("BICX", 2), Edition::first, ScenarioLayout::laterVersions},  // only "BIC " 2.x is the first layout
        {scenarioHeader("BIC ", 7), Edition::unknown, ScenarioLayout::laterVersions},
        {scenarioHeader("BICY", 12), Edition::unknown, ScenarioLayout::firstEdition},
        {GameFileBuilder().text("BICXVERX").fill(720).bytes(), Edition::unknown, ScenarioLayout::firstEdition},
        {GameFileBuilder().text("BICXVER#").fill(16).bytes(), Edition::unknown, ScenarioLayout::firstEdition},  // no major
        {laterWchr(1), Edition::unknown, ScenarioLayout::firstEdition},
        {Bytes{}, Edition::unknown, ScenarioLayout::firstEdition},
    };
    for (const auto& c : cases) {
        // The label is at most the first 8 bytes plus the size. The minimum keeps the end iterator
        // inside the empty file, where begin() + 8 would be undefined.
        SCOPED_TRACE(std::string(c.file.begin(), c.file.begin() + std::min<size_t>(8, c.file.size())) + " " +
                     std::to_string(c.file.size()));
        // For the empty row data() may be null, so the size of 0 is all that both calls can go by.
        EXPECT_EQ(scenarioEdition(c.file.data(), c.file.size()), c.edition);
        EXPECT_EQ(scenarioLayout(c.file.data(), c.file.size()), c.layout);
    }
}

// The last edition's layout needs both the carried tag "BICQ" and major 12: "BICX" 12 is still the
// last edition and "BICQ" 11 the second, but both keep the first edition's walk.
TEST(SavedGameEdition, ComesFromTheScenarioTheSaveCarries) {
    Bytes longBic = lastEditionSaveHead();
    // The length follows the tag at 30. Added in 32 bits to the data's start at 38, it would wrap
    // round to 22, back inside the file.
    putInt32(longBic, 34, 0xFFFFFFF0);  // the "BIC " section's length reaches past the file
    Bytes notCiv3 = lastEditionSaveHead();
    // Only the leading tag changes; the carried header stays whole, so it alone must not decide
    // the edition.
    putText(notCiv3, 0, "CIV2");
    Bytes noBic = lastEditionSaveHead();
    putText(noBic, 30, "BIC!");
    Bytes noMajor = lastEditionSaveHead();
    // Keeps 588 bytes: the 562 before the carried header and 26 of its own.
    noMajor.resize(562 + 26);  // the carried header ends inside its major version
    const struct {
        Bytes file;
        Edition edition;
        SavedGameLayout layout;
    } cases[] = {
        {lastEditionSaveHead("BICQ", 12), Edition::last, SavedGameLayout::lastEdition},
        {lastEditionSaveHead("BICX", 12), Edition::last, SavedGameLayout::firstEdition},
        {lastEditionSaveHead("BICQ", 11), Edition::second, SavedGameLayout::firstEdition},
        {lastEditionSaveHead("BIC ", 2), Edition::first, SavedGameLayout::firstEdition},
        {noMajor, Edition::unknown, SavedGameLayout::firstEdition},
        {longBic, Edition::unknown, SavedGameLayout::firstEdition},
        {notCiv3, Edition::unknown, SavedGameLayout::firstEdition},
        {noBic, Edition::unknown, SavedGameLayout::firstEdition},
        {scenarioHeader("BICQ", 12), Edition::unknown, SavedGameLayout::firstEdition},
        {Bytes{}, Edition::unknown, SavedGameLayout::firstEdition},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The row number is the label, as several rows begin with the same bytes; 5 is the
        // overlong length.
        SCOPED_TRACE(i);
        EXPECT_EQ(savedGameEdition(cases[i].file.data(), cases[i].file.size()), cases[i].edition);
        EXPECT_EQ(savedGameLayout(cases[i].file.data(), cases[i].file.size()), cases[i].layout);
    }
}

// EXPECT_STREQ compares characters, not pointers, so a change of spelling or case fails here.
TEST(EditionName, IsTheWordTheCommandLineReports) {
    EXPECT_STREQ(editionName(Edition::first), "first");
    EXPECT_STREQ(editionName(Edition::second), "second");
    EXPECT_STREQ(editionName(Edition::last), "last");
    EXPECT_STREQ(editionName(Edition::unknown), "unknown");
}

}  // namespace
