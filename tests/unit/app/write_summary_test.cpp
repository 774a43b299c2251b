// The summary the window shows after writing a last-edition scenario.
#include <gtest/gtest.h>
#include "app/write_summary.h"

namespace {

LastScenarioReport smallWorld() {
    LastScenarioReport r;
    r.written = true;
    r.width = 100;
    r.height = 60;
    r.worldSize = 1;
    r.continents = 7;
    r.landBodies = 3;
    r.sampledPixels = 3000;
    r.repairs.repairs.push_back({RepairKind::waterMadeCoast, 2, 0, 0xDD, 0xBB});
    r.repairs.tilesChanged[size_t(RepairKind::waterMadeCoast)] = 12;
    r.repairs.tilesChanged[size_t(RepairKind::flatTerrainChanged)] = 1;
    r.features.startsPlaced = 8;
    r.features.scores = {38, 59};
    r.features.closestStarts = 13;
    r.features.resources = 188;
    r.features.huts = 25;
    r.features.camps = 2;
    r.features.riverTiles = 267;
    r.features.riversDrawn = 14;
    return r;
}

// A write from the map m.bmp with the layer f.bmp, whose items of one kind were taken as
// painted.
WrittenFrom fromLayer(FeatureSource FeatureChoices::*paintedKind) {
    WrittenFrom from;
    from.options.painted = MapFeatures{};
    from.options.features.*paintedKind = FeatureSource::painted;
    from.map = "m.bmp";
    from.layer = "f.bmp";
    return from;
}

TEST(WriteSummary, SizeContinentsRepairsByKindAndTheFeatures) {
    EXPECT_EQ(lastEditionWriteSummary("island (Tilewerk).biq", smallWorld(), WrittenFrom{}),
              "Wrote island (Tilewerk).biq, a scenario of the last edition.\n\n"
              "Size: 100 x 60, 3000 tiles, world size Small\n"
              "Continents: 7, of which 3 land\n"
              "Repaired, so that the game can draw every junction:\n"
              "  12 tiles: sea or ocean beside land made coast\n"
              "  1 tile: flat land made grassland\n"
              "Features: 188 resources, 8 start locations (score 38 weakest, 59 strongest: 64 %; at least 13 apart), "
              "25 goody huts, 2 barbarian camps, rivers on 267 tiles (14 rivers drawn)\n");
}

// The warnings together after the figures: the notes of the features read, what became of
// the painted items and rivers, the stray pixels.
TEST(WriteSummary, WarningsFollowTheFigures) {
    LastScenarioReport r;
    r.width = 16;
    r.height = 16;
    r.continents = 1;
    r.unmatchedPixels = 5;
    r.sampledPixels = 128;
    r.features.riversDrawn = 1;
    r.features.riverTiles = 1;
    r.paintedFeatures.misplaced.push_back({PaintedItemKind::goodyHut, 0xDD, 0, 5, size_t(6)});
    r.paintedFeatures.riverEdgesLeftOut = 2;
    r.features.floodPlainsWithoutRiver = 3;
    r.features.warnings.push_back("no start locations written: what the game does with a map without them is not known");
    WrittenFrom from;
    from.options.painted = MapFeatures{};
    from.options.features.rivers = FeatureSource::automatic;
    from.map = "a.bmp";
    from.layer = "a-features.bmp";
    from.notes.push_back({true, "a note of the features read", "a-features.bmp"});
    const std::string text = lastEditionWriteSummary("a.biq", r, from);
    EXPECT_NE(text.find("\nNo tile needed a repair.\n"
                        "Moved a goody hut from pixel (10, 0) (ocean) to pixel (12, 0)\n"
                        "Features: 0 resources, 0 start locations, 0 goody huts, 0 barbarian camps, rivers on 1 tile "
                        "(1 river drawn)\n\n"
                        "a-features.bmp: a note of the features read\n"
                        "a.bmp: no start locations written: what the game does with a map without them is not known\n"
                        "a-features.bmp: 2 river edges lie beside water or at the map's side and are left out: rivers "
                        "run between land tiles and end where they reach water\n"
                        "a.bmp: 3 flood plain tiles are left without a river beside: no river from hills, mountains "
                        "or volcano reaches them\n"
                        "a.bmp: 5 of 128 sampled pixels match no terrain colour and are written as ocean\n"),
              std::string::npos)
        << text;
}

// The window warns of more painted starts than a map plays, as the command line does.
TEST(WriteSummary, MoreThan31PaintedStartsAreWarnedOf) {
    for (const size_t count : {size_t(31), size_t(32)}) {
        LastScenarioReport r = smallWorld();
        r.paintedFeatures.paintedStarts = count;
        r.paintedFeatures.starts = count;
        const std::string text = lastEditionWriteSummary("m.biq", r, fromLayer(&FeatureChoices::starts));
        EXPECT_EQ(text.find("\nf.bmp: 32 start locations are painted, more than the 31 civilisations a map plays\n") !=
                      std::string::npos,
                  count == 32)
            << text;
    }
}

// The window says what the command line says of the same write, less its "tilewerk: warning: "
// and what names a flag: every line of convert's report is in the summary.
TEST(WriteSummary, TheCommandLinesWordsForTheSameFacts) {
    LastScenarioReport r = smallWorld();
    r.paintedFeatures.misplaced.push_back({PaintedItemKind::start, 0xDD, 0, 5, std::nullopt});
    r.paintedFeatures.starts = 1;
    r.paintedFeatures.civs = 6;
    r.features.floodPlainsWithoutRiver = 1;
    r.features.warnings.push_back("a warning of the placement");
    const WrittenFrom from = fromLayer(&FeatureChoices::starts);
    const std::string summary = lastEditionWriteSummary("m.biq", r, from);
    const std::string prefix = "tilewerk: warning: ";
    size_t warnings = 0;
    for (const FeaturesReportLine& line : featuresReportLines(r, from.options, from.layer, r.width, from.map)) {
        std::string said = reportLineText(line, Front::commandLine);
        if (line.warning) {
            ASSERT_EQ(said.rfind(prefix, 0), 0u) << said;
            said.erase(0, prefix.size());
            ++warnings;
        }
        EXPECT_NE(summary.find("\n" + said + "\n"), std::string::npos) << said << "\n--\n" << summary;
    }
    EXPECT_EQ(warnings, 4u);  // the placement's, the start left out, too few starts, the flood plain
    // The repairs in the command line's words, less the pointer to its check command.
    std::string repairs = repairCountsText(r.repairs, Front::commandLine);
    const std::string pointer = " (tilewerk check --edition last lists each tile)";
    repairs.erase(repairs.find(pointer), pointer.size());
    EXPECT_NE(summary.find(repairs), std::string::npos) << summary;
}

// The painted items that were misplaced: those moved and those left out told apart, each
// item on a line of its own.
LastScenarioReport withMisplaced(size_t moved, size_t leftOut) {
    LastScenarioReport r;
    r.written = true;
    r.width = 16;
    r.height = 16;
    r.continents = 1;
    r.paintedFeatures.repaired = true;
    // Taken in turns while both last, so that neither the order nor the first item decides.
    for (size_t k = 0; moved + leftOut > 0; ++k) {
        const bool move = leftOut == 0 || (moved > 0 && k % 2 == 0);
        (move ? moved : leftOut) -= 1;
        r.paintedFeatures.misplaced.push_back({PaintedItemKind::goodyHut, 0xDD, 0, k,
                                               move ? std::optional<size_t>(100 + k) : std::nullopt});
    }
    return r;
}

// The summary's lines that begin with start, and those that end with end.
size_t linesBeginning(const std::string& text, const std::string& start) {
    size_t n = 0;
    for (size_t at = text.find("\n" + start); at != std::string::npos; at = text.find("\n" + start, at + 1)) ++n;
    return n;
}
size_t linesEnding(const std::string& text, const std::string& end) {
    size_t n = 0;
    for (size_t at = text.find(end + "\n"); at != std::string::npos; at = text.find(end + "\n", at + 1)) ++n;
    return n;
}

TEST(WriteSummaryPaintedItems, MovedAndLeftOutEachWithTheirOwnLines) {
    const struct {
        size_t moved, leftOut;
    } cases[] = {{3, 2}, {1, 4}, {5, 0}, {0, 1}};
    for (const auto& c : cases) {
        const LastScenarioReport r = withMisplaced(c.moved, c.leftOut);
        size_t moved = 0;
        for (const MisplacedItem& m : r.paintedFeatures.misplaced) moved += m.movedTo.has_value();
        ASSERT_EQ(moved, c.moved) << "the fixture's own count";
        const std::string text = lastEditionWriteSummary("a.biq", r, fromLayer(&FeatureChoices::huts));
        SCOPED_TRACE(text);
        // Each moved item on a line of its own, naming where it went; each left-out one as a
        // warning about the layer.
        EXPECT_EQ(linesBeginning(text, "Moved "), c.moved);
        EXPECT_EQ(linesEnding(text, "is left out: no tile of the map allows it"), c.leftOut);
        EXPECT_EQ(linesBeginning(text, "f.bmp: "), c.leftOut);
    }
}

}  // namespace
