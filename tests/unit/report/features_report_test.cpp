// The words of a written map's report, from facts: each sentence singular and plural, and the
// two front ends' forms (the window leaves out what names a command-line flag).
#include <gtest/gtest.h>
#include "report/features_report.h"

namespace {

TEST(ReportWords, ARefusalNamesItsCureInEachFrontsWords) {
    // Any reason at all: the cure is a fact of the report, not a text to find in the reason.
    const struct {
        // The cure is set apart from the reason, and the two expected texts are the whole sentence
        // for each front. Where the only cure is a flag, as for withoutStrict, the window gives
        // the bare reason.
        RefusalCure cure;
        const char* commandLine;
        const char* window;
    } cases[] = {
        {RefusalCure::none, "the reason", "the reason"},
        {RefusalCure::withoutStrict, "the reason; without --strict they are repaired", "the reason"},
        {RefusalCure::repairFeatures, "the reason; --repair-features moves each to the nearest tile that allows it",
         "the reason; tick \"Move misplaced features\" to move each to the nearest tile that allows it"},
    };
    for (const auto& c : cases) {
        LastScenarioReport report;
        report.refusal = "the reason";
        report.cure = c.cure;
        // The same report is put into words twice; the front is an argument of the wording and not
        // part of the report.
        EXPECT_EQ(refusalText(report, Front::commandLine), c.commandLine);
        EXPECT_EQ(refusalText(report, Front::window), c.window);
    }
}

TEST(ReportWords, RepairCountsSayOneTileAndManyTiles) {
    RepairReport repairs;
    // A fresh report has no repairs and gives one sentence that is the same in both fronts.
    EXPECT_EQ(repairCountsText(repairs, Front::commandLine), "No tile needed a repair.\n");
    EXPECT_EQ(repairCountsText(repairs, Front::window), "No tile needed a repair.\n");
    // The list gets a single entry while the totals below say 7 and 1. The printed numbers
    // therefore come from tilesChanged, not from the length of the list, and a caller that fills a
    // report by hand has to set both.
    repairs.repairs.push_back({RepairKind::waterMadeCoast, 2, 0, 0xDD, 0xBB});
    repairs.tilesChanged[size_t(RepairKind::waterMadeCoast)] = 7;
    // The total of 1 is there for the singular, "1 tile", beside the plural of the line above it.
    repairs.tilesChanged[size_t(RepairKind::flatTerrainChanged)] = 1;
    const char* const kinds = "  7 tiles: sea or ocean beside land made coast\n"
                              "  1 tile: flat land made grassland\n";
    // The fronts differ in the heading alone: the command line adds the command that lists each
    // tile. The lines by kind are shared.
    EXPECT_EQ(repairCountsText(repairs, Front::commandLine),
              std::string("Repaired, so that the game can draw every junction (tilewerk check --edition last lists "
                          "each tile):\n") + kinds);
    EXPECT_EQ(repairCountsText(repairs, Front::window),
              std::string("Repaired, so that the game can draw every junction:\n") + kinds);
}

TEST(ReportWords, WarningsAgreeInNumber) {
    const struct {
        // A line is built first and worded for a front later by reportLineText, which adds
        // "tilewerk: warning: " on the command line. Builders that take a front themselves do so
        // because their sentence differs too, such as the closing pointer to another command.
        FeaturesReportLine line;
        // A null pointer means that the row does not check that front. It is used where the line
        // was built for the other front, or where the wording is already covered by a neighbouring
        // row.
        const char* commandLine;
        const char* window;
    } cases[] = {
        {strayLayerPixelsLine(1, 4, 5, "f.bmp", Front::commandLine),
         "tilewerk: warning: f.bmp: 1 pixel is of no features colour and means nothing, the first at (4, 5); see "
         "tilewerk palette --features", nullptr},
        {strayLayerPixelsLine(2, 9, 3, "f.bmp", Front::window), nullptr,
         "f.bmp: 2 pixels are of no features colour and mean nothing, the first at (9, 3)"},
        {itemsNotShownLine(1, "a.biq", "a-features.bmp"),
         "tilewerk: warning: a.biq: 1 item shares a tile with another (a resource with a goody hut or camp, or a hut "
         "with a camp); a-features.bmp shows one item a tile",
         "a.biq: 1 item shares a tile with another (a resource with a goody hut or camp, or a hut with a camp); "
         "a-features.bmp shows one item a tile"},
        {itemsNotShownLine(3, "a.biq", "a-features.bmp"), nullptr,
         "a.biq: 3 items share a tile with another (a resource with a goody hut or camp, or a hut with a camp); "
         "a-features.bmp shows one item a tile"},
        {ownResourceRulesLine(21, "own.biq", "own-features.bmp"),
         "tilewerk: warning: own.biq: the file numbers its resources in rules of its own (21 kinds, not the default "
         "rules' 26); own-features.bmp leaves them out", nullptr},
        {ownResourceRulesLine(21, "own.biq", ""), nullptr,
         "own.biq: the file numbers its resources in rules of its own (21 kinds, not the default rules' 26); they "
         "are left out"},
        {*unmatchedPixelsLine(1, 50, "m.bmp", Front::commandLine),
         "tilewerk: warning: m.bmp: 1 of 50 sampled pixels matches no terrain colour and is written as ocean; see "
         "tilewerk check m.bmp", nullptr},
        {*unmatchedPixelsLine(5, 128, "m.bmp", Front::window), nullptr,
         "m.bmp: 5 of 128 sampled pixels match no terrain colour and are written as ocean"},
    };
    for (const auto& c : cases) {
        // Checked for every row, since the flag is what decides on the warning prefix.
        EXPECT_TRUE(c.line.warning) << c.line.text;
        if (c.commandLine) {
            EXPECT_EQ(reportLineText(c.line, Front::commandLine), c.commandLine);
        }
        if (c.window) {
            EXPECT_EQ(reportLineText(c.line, Front::window), c.window);
        }
    }
}

// On the command line a few stray pixels are no warning (a hundredth of the sampled ones and
// less); the window's summary says any.
TEST(ReportWords, UnmatchedPixelsWarnAboveAHundredthOnTheCommandLine) {
    // 1 of 100 is exactly a hundredth and stays silent on the command line, while 2 of 100 warns.
    // The window has no such threshold, so there the same single pixel gives a line.
    EXPECT_FALSE(unmatchedPixelsLine(1, 100, "m.bmp", Front::commandLine));
    EXPECT_TRUE(unmatchedPixelsLine(2, 100, "m.bmp", Front::commandLine));
    EXPECT_TRUE(unmatchedPixelsLine(1, 100, "m.bmp", Front::window));
    for (const Front front : {Front::commandLine, Front::window}) {
        // No unmatched pixel gives no line in either front, and neither does an empty sample of 0
        // of 0. Callers must test the optional before they use it.
        EXPECT_FALSE(unmatchedPixelsLine(0, 100, "m.bmp", front));
        EXPECT_FALSE(unmatchedPixelsLine(0, 0, "m.bmp", front));
    }
}

// The painted layer's warnings, one and many.
TEST(ReportWords, PaintedWarningsSayOneAndMany) {
    LastEditionOptions options;
    // The options say that a painted layer was given and that the starts come from it; the report
    // below holds what became of that layer.
    options.painted = MapFeatures{};
    options.features.starts = FeatureSource::painted;
    for (const bool many : {false, true}) {
        LastScenarioReport r;
        r.worldSize = 1;
        PaintedFeaturesReport& p = r.paintedFeatures;
        // Each count is 1 in the first round and more in the second, so that every noun and verb
        // is seen in both numbers. The values that must not change the wording, such as the 6
        // civilisations and the distance 10, stay fixed.
        p.riverEdgesLeftOut = many ? 2 : 1;
        p.starts = many ? 2 : 1;
        p.civs = 6;
        p.civDistance = 10;
        p.startsTooClose = many ? 2 : 1;
        // These are tile numbers, not pixels. On a map 16 pixels wide a row has 8 tiles, each two
        // pixels across, so tiles 0 and 1 are printed as (0, 0) and (2, 0).
        p.closestStarts = std::array<size_t, 2>{0, 1};
        p.closestDistance = 1;
        // This count belongs to the map's features and not to the painted layer, so its warning
        // names m.bmp where the others name f.bmp.
        r.features.floodPlainsWithoutRiver = many ? 3 : 1;
        std::vector<std::string> said;
        // The 16 is the map's width in pixels, needed to turn tile numbers into pixels. Lines that
        // are no warnings are passed over here.
        for (const FeaturesReportLine& line : featuresReportLines(r, options, "f.bmp", 16, "m.bmp"))
            if (line.warning) said.push_back(reportLineText(line, Front::window));
        const std::vector<std::string> expected =
            many ? std::vector<std::string>{
                       "f.bmp: 2 river edges lie beside water or at the map's side and are left out: rivers run "
                       "between land tiles and end where they reach water",
                       "f.bmp: 2 start locations, fewer than the 6 civilisations of world size 1 Small",
                       "f.bmp: 2 start locations lie closer to another than the world size's distance 10; the "
                       "closest, at pixels (0, 0) and (2, 0), are 1 apart",
                       "m.bmp: 3 flood plain tiles are left without a river beside: no river from hills, mountains "
                       "or volcano reaches them"}
                 : std::vector<std::string>{
                       "f.bmp: 1 river edge lies beside water or at the map's side and is left out: rivers run "
                       "between land tiles and end where they reach water",
                       "f.bmp: 1 start location, fewer than the 6 civilisations of world size 1 Small",
                       "f.bmp: 1 start location lies closer to another than the world size's distance 10; the "
                       "closest, at pixels (0, 0) and (2, 0), are 1 apart",
                       "m.bmp: 1 flood plain tile is left without a river beside: no river from hills, mountains "
                       "or volcano reaches it"};
        // Whole lists are compared, so the order of the warnings counts as well as their words,
        // and an extra one fails the test.
        EXPECT_EQ(said, expected);
    }
}

// A 6 x 2 map (three tiles a row) of a file cut after two tiles: 4 pixels without a tile;
// one code of no terrain on one tile, another on the other.
TEST(ReportWords, AnExportsUnusualTilesInTheWindowAreTheCommandLinesWords) {
    TileCodeGrid codes;
    // The grid supplies the size and how far the file got: 6 x 2 pixels make 6 tiles, and the two
    // putPair calls are the "2 of the 6 tiles" in the expected text.
    codes.renew(6, 2);
    codes.putPair(0, 0, {0xCC, TerrainNumbering::lastEdition});
    codes.putPair(2, 0, {0xF1, TerrainNumbering::lastEdition});
    // Marks the file as cut short, which the words "it ends early" rest on.
    codes.noteFileEnded();
    ExportedTerrain exported;
    // The counts are set by hand and taken as they are; they are not worked out from the grid. 1
    // and 3 give the singular and the plural.
    exported.codesOfNoTerrain = {{0xCC, 1}, {0xF1, 3}};
    exported.pixelsWithoutTile = 4;
    std::vector<std::string> window, commandLine;
    for (const FeaturesReportLine& line : exportedTerrainLines("odd.biq", exported, codes)) {
        window.push_back(reportLineText(line, Front::window));
        commandLine.push_back(reportLineText(line, Front::commandLine));
    }
    EXPECT_EQ(window, (std::vector<std::string>{
                          "odd.biq: 1 tile has the terrain code 0xCC, which names no terrain; exported as ocean",
                          "odd.biq: 3 tiles have the terrain code 0xF1, which names no terrain; exported as ocean",
                          "odd.biq: 4 pixels have no tile in the file (it ends early after 2 of the 6 tiles of its "
                          "6x2 map); exported as ocean"}));
    // Stops the test here if lines are missing, as the next check reads the first element.
    ASSERT_EQ(commandLine.size(), 3u);
    EXPECT_EQ(commandLine[0], "tilewerk: warning: " + window[0]);
}

}  // namespace
